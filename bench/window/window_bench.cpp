// Runs one command of the main window on a real archive, the way a user
// would (the menu command, the destination dialog answered at once), and
// prints its wall time and the process's peak memory, so the window can be
// compared with quillfen-cli on the same archive (run-window-bench does).
// Meanwhile a second thread clicks the File menu every 50 ms, as a user
// would, and times how long the window takes to open it.
//   window_bench open|test|extract ARCHIVE [DESTINATION]
// Prints: "<seconds> <peak resident MiB> <rows listed> <95th percentile of
// the menu's answer in ms> <clicks answered>".
//   window_bench shot ARCHIVE OUTPUT.png [WIDTHxHEIGHT]
// Opens the archive and saves a picture of the window (at its first-run
// size, or the size given), for looking at the layout.
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <memory>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "FileListModel.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "../common/bench_dialogs.h"

namespace {


double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

using Clock = std::chrono::steady_clock;

// Clicks the window's File menu from a thread of its own while a command
// runs, and keeps how long each click took to open the menu: the press is
// posted to the menu bar as the display would deliver it, and the answer is
// the menu's aboutToShow. The menu is closed again before the next click.
class MenuClicker {
 public:
  explicit MenuClicker(QMainWindow& Window) : FBar(*Window.menuBar()), FFile(*FBar.actions().first()) {
    FConnection = QObject::connect(FFile.menu(), &QMenu::aboutToShow, [this] {
      FShownAt = Clock::now().time_since_epoch().count();
      FShown = true;
    });
    FWorker = std::thread([this] { Click(); });
  }
  ~MenuClicker() {
    Stop();
    QObject::disconnect(FConnection);
  }

  void Stop() {
    FStop = true;
    if (FWorker.joinable()) FWorker.join();
  }
  // The 95th percentile in ms, and the count of clicks answered.
  std::pair<double, size_t> Percentile95() const {
    std::vector<double> sorted = FLatencies;
    if (sorted.empty()) return {0.0, 0};
    std::sort(sorted.begin(), sorted.end());
    const size_t at = std::min(sorted.size() - 1, (sorted.size() * 95 + 99) / 100 - 1);
    return {sorted[at], sorted.size()};
  }

 private:
  void Click() {
    while (!FStop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (FStop) break;
      FShown = false;
      const QPoint at = FBar.actionGeometry(&FFile).center();
      const auto sent = Clock::now();
      QCoreApplication::postEvent(&FBar, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), QPointF(FBar.mapToGlobal(at)),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      while (!FShown && !FStop) std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (!FShown) break;
      const auto shownAt = Clock::time_point(Clock::duration(FShownAt.load()));
      FLatencies.push_back(std::chrono::duration<double, std::milli>(shownAt - sent).count());
      QMetaObject::invokeMethod(FFile.menu(), [menu = FFile.menu()] { menu->hide(); }, Qt::QueuedConnection);
    }
  }

  QMenuBar& FBar;
  QAction& FFile;
  std::atomic<bool> FStop{false};
  std::atomic<bool> FShown{false};
  std::atomic<Clock::rep> FShownAt{0};
  std::vector<double> FLatencies;  // the clicker's thread's until Stop
  QMetaObject::Connection FConnection;
  std::thread FWorker;
};

}  // namespace

int main(int argc, char** argv) {
  const bool shot = argc >= 4 && std::strcmp(argv[1], "shot") == 0;
  if (argc < 3 || (std::strcmp(argv[1], "extract") == 0 && argc < 4) ||
      (std::strcmp(argv[1], "shot") == 0 && !shot)) {
    std::fprintf(stderr, "usage: %s open|test|extract ARCHIVE [DESTINATION] | shot ARCHIVE OUTPUT.png [WxH]\n",
                 argv[0]);
    return 64;
  }
  QApplication app(argc, argv);
  BenchDialogs dialogs;
  dialogs.archive = QString::fromLocal8Bit(argv[2]);
  if (argc > 3) dialogs.destination = QString::fromLocal8Bit(argv[3]);
  TOpenForm form(dialogs);
  TFolderDlg folderDlg(dialogs);
  FolderDlg = &folderDlg;
  form.show();
  QApplication::processEvents();

  if (shot) {
    int width = 0, height = 0;
    if (argc > 4 && std::sscanf(argv[4], "%dx%d", &width, &height) == 2) form.resize(width, height);
    form.ui.OpenMenuItem->trigger();
    QApplication::processEvents();
    const bool saved = form.grab().save(QString::fromLocal8Bit(argv[3]));
    FolderDlg = nullptr;
    return saved ? 0 : 1;
  }
  const bool listOnly = std::strcmp(argv[1], "open") == 0;
  QElapsedTimer clock;
  std::unique_ptr<MenuClicker> clicker;
  if (listOnly) {
    clock.start();
    clicker = std::make_unique<MenuClicker>(form);
  }
  form.ui.OpenMenuItem->trigger();
  if (!listOnly) {
    clock.start();
    clicker = std::make_unique<MenuClicker>(form);
    if (std::strcmp(argv[1], "test") == 0)
      form.ui.TestMenuItem->trigger();
    else
      form.ui.ExtractAllMenuItem->trigger();
  }
  QApplication::processEvents();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  clicker->Stop();
  const auto [p95, clicks] = clicker->Percentile95();
  std::printf("%.3f %.0f %d %.1f %zu\n", seconds, PeakMiB(), form.ListModel()->rowCount(), p95, clicks);
  FolderDlg = nullptr;
  return 0;
}
