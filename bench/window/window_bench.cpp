// Runs one command of the main window on a real archive, the way a user
// would (the menu command, the destination dialog answered at once), and
// prints its wall time and the process's peak memory, so the window can be
// compared with quillfen-cli on the same archive (run-window-bench does).
//   window_bench open|test|extract ARCHIVE [DESTINATION]
// Prints: "<seconds> <peak resident MiB> <rows listed>".
//   window_bench shot ARCHIVE OUTPUT.png [WIDTHxHEIGHT]
// Opens the archive and saves a picture of the window (at its first-run
// size, or the size given), for looking at the layout.
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <cstring>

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
  if (listOnly) clock.start();
  form.ui.OpenMenuItem->trigger();
  if (!listOnly) {
    clock.start();
    if (std::strcmp(argv[1], "test") == 0)
      form.ui.TestMenuItem->trigger();
    else
      form.ui.ExtractAllMenuItem->trigger();
  }
  QApplication::processEvents();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  std::printf("%.3f %.0f %d\n", seconds, PeakMiB(), form.ListModel()->rowCount());
  FolderDlg = nullptr;
  return 0;
}
