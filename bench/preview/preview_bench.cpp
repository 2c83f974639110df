// The preview pane on a real archive, as a user meets it.
//   preview_bench time ARCHIVE [ENTRY] [RUNS]
// Selects ENTRY (default: the last file in archive order) with the pane
// shown and prints the time from the selection to the pane showing it: the
// first time (the pane's reader opens the archive too) and, over RUNS more
// selections (default 5), the median and the slowest. A late entry of a
// solid archive includes decoding every entry before it.
//   preview_bench shot ARCHIVE ENTRY OUTPUT.png [WIDTHxHEIGHT]
// Saves a picture of the window with the pane showing ENTRY.
#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "OpenForms.h"
#include "PreviewPane.h"
#include "../common/bench_dialogs.h"

namespace {


int RowOf(const FileListModel& Model, const QString& Name) {
  for (int row = Model.rowCount() - 1; row >= 0; --row)
    if (Name.isEmpty() ? !Model.IsFolder(row) : Model.CellText(row, FileListModel::FileNameColumn) == Name)
      return row;
  return -1;
}

// Selects Row and returns the seconds until the pane shows it (-1: not
// within a minute).
double SelectAndWait(TOpenForm& Form, int Row) {
  QItemSelectionModel* selection = Form.ui.ListView->selectionModel();
  selection->clearSelection();
  QApplication::processEvents();
  QEventLoop loop;
  QObject::connect(Form.Preview(), &preview::PreviewPane::Shown, &loop, &QEventLoop::quit);
  QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); });
  QElapsedTimer clock;
  clock.start();
  selection->setCurrentIndex(Form.ListProxy()->mapFromSource(Form.ListModel()->index(Row, 0)),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (loop.exec() != 0) return -1;
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shot = argc >= 5 && std::strcmp(argv[1], "shot") == 0;
  if (!shot && !(argc >= 3 && std::strcmp(argv[1], "time") == 0)) {
    std::fprintf(stderr,
                 "usage: %s time ARCHIVE [ENTRY] [RUNS]\n"
                 "       %s shot ARCHIVE ENTRY OUTPUT.png [WIDTHxHEIGHT]\n",
                 argv[0], argv[0]);
    return 64;
  }
  QApplication app(argc, argv);
  // The bench's own settings, not the user's.
  QApplication::setApplicationName(QStringLiteral("quillfen-preview-bench"));
  BenchDialogs dialogs;
  TOpenForm form(dialogs);
  form.findChild<QAction*>(QStringLiteral("PreviewAction"))->setChecked(true);
  if (shot && argc > 5) {
    int width = 0, height = 0;
    if (std::sscanf(argv[5], "%dx%d", &width, &height) == 2) form.resize(width, height);
  }
  form.show();
  form.OpenArchive(QString::fromLocal8Bit(argv[2]));
  const QString entry = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  const int row = RowOf(*form.ListModel(), entry);
  if (row < 0) {
    std::fprintf(stderr, "no such entry\n");
    return 1;
  }
  const double first = SelectAndWait(form, row);
  if (first < 0) return 1;
  if (shot) {
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(SelectAndWait(form, row));
  std::sort(times.begin(), times.end());
  std::printf("%s: %s, %s\n", argv[2], qPrintable(form.ListModel()->CellText(row, FileListModel::FileNameColumn)),
              qPrintable(form.Preview()->Caption()));
  std::printf("first %.1f ms, then median %.1f ms, slowest %.1f ms over %d runs\n", first * 1e3,
              times[times.size() / 2] * 1e3, times.back() * 1e3, runs);
  return 0;
}
