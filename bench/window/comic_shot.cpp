// comic_shot ARCHIVE OUTPUT.png [one|two] [PAGE] [WIDTHxHEIGHT]: opens the
// archive in the main window, enters comic mode at the page given (1-based;
// default 1) with one or two pages side by side, waits until the pages
// show and saves a picture of the window, for looking at the reader.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "ComicMode.h"
#include "OpenForms.h"

namespace {

// Every box is printed, so a failure shows; nothing is asked.
struct ShotDialogs : DialogService {
  void messageBox(QWidget*, const QString& text, const QString& caption, Icon) override {
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
  }
  bool question(QWidget*, const QString&, const QString&) override { return false; }
  bool inputBox(const QString&, const QString&, QString&, bool, int) override { return false; }
  QString openFileName(QWidget*, const QString&, const QStringList&, const QString&) override { return {}; }
  bool browseFolder(QWidget*, const QString&, const QString&, QString&) override { return false; }
  ReplaceAnswer askReplace(QWidget*, const ReplaceQuestion&) override { return ReplaceAnswer::Cancel; }
  int execDialog(QDialog&) override { return 0; }
  bool shellOpen(const QString&) override { return false; }
};

void Wait(int Milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < Milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ARCHIVE OUTPUT.png [one|two] [PAGE] [WIDTHxHEIGHT]\n", argv[0]);
    return 64;
  }
  QApplication app(argc, argv);
  ShotDialogs dialogs;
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
  if (argc > 4) reader.GoTo(std::atoi(argv[4]) - 1);
  QElapsedTimer timer;
  timer.start();
  const auto shown = [&] {
    for (int page = reader.CurrentPage(); page < std::min(reader.CurrentPage() + 2, reader.PageCount()); ++page)
      if (reader.State(page) != ComicReader::PageState::Ready && reader.State(page) != ComicReader::PageState::Failed)
        return false;
    return true;
  };
  while (!shown() && timer.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  Wait(300);
  std::printf("%s, shown after %lld ms\n", reader.CounterText().toUtf8().constData(),
              static_cast<long long>(timer.elapsed()));
  const QPixmap picture = form.screen()->grabWindow(form.winId());
  return picture.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
