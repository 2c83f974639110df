// comic_shot ARCHIVE OUTPUT.png [one|two|width] [PAGE] [WIDTHxHEIGHT]: opens
// the archive in the main window, enters comic mode at the page given
// (1-based; default 1) with one page fitted to the window, two side by side,
// or one fitted to the width, waits until the pages
// show and saves a picture of the window, for looking at the reader.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "ComicMode.h"
#include "OpenForms.h"
#include "../common/bench_dialogs.h"

namespace {


void Wait(int Milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < Milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ARCHIVE OUTPUT.png [one|two|width] [PAGE] [WIDTHxHEIGHT]\n", argv[0]);
    return 64;
  }
  QApplication app(argc, argv);
  BenchDialogs dialogs;
  TOpenForm form(dialogs);
  int width = 0, height = 0;
  if (argc > 5 && std::sscanf(argv[5], "%dx%d", &width, &height) == 2) form.resize(width, height);
  form.show();
  Wait(200);
  form.OpenArchive(QString::fromLocal8Bit(argv[1]));
  ComicMode& comic = *form.Comic();
  if (!comic.ReadAction()->isEnabled()) {
    std::fprintf(stderr, "Read as Comic is not offered for %s\n", argv[1]);
    return 1;
  }
  comic.ReadAction()->trigger();
  ComicReader& reader = *comic.Reader();
  reader.SetTwoPages(argc > 3 && std::strcmp(argv[3], "two") == 0);
  reader.SetFit(argc > 3 && std::strcmp(argv[3], "width") == 0 ? PageFit::Width : PageFit::Page);
  if (argc > 4) reader.GoTo(std::atoi(argv[4]) - 1);
  QElapsedTimer timer;
  timer.start();
  const auto settled = [&](int Page) {
    const ComicReader::PageState state = reader.State(Page);
    return state == ComicReader::PageState::Ready || state == ComicReader::PageState::Failed;
  };
  const auto waitFor = [&](int Page) {
    while (!settled(Page) && timer.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.elapsed();
  };
  const int first = reader.CurrentPage();
  const int shownCount = reader.TwoPages() && first > 0 && first + 1 < reader.PageCount() ? 2 : 1;
  const qint64 shownAfter = waitFor(first + shownCount - 1);
  qint64 aheadAfter = -1;
  const int ahead = first + shownCount;
  if (ahead < reader.PageCount()) aheadAfter = waitFor(ahead);
  QApplication::processEvents();
  // Painting the spread on screen, scaled from the decoded pages.
  timer.restart();
  reader.Canvas()->repaint();
  const qint64 paint = timer.elapsed();
  std::printf("%s: shown after %lld ms, the next page read ahead after %lld ms, one paint %lld ms\n",
              reader.CounterText().toUtf8().constData(), static_cast<long long>(shownAfter),
              static_cast<long long>(aheadAfter), static_cast<long long>(paint));
  Wait(300);
  const QPixmap picture = form.screen()->grabWindow(form.winId());
  return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
