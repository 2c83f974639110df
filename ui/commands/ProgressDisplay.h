// The progress panel's labels and bars during an archive operation, and a
// line under them with the share done, the files done of all and the time
// left (ProgressFacts). The reports come paced (CommandFeed hands the window
// at most one a frame), so each is drawn at once. The file line is cut in
// the middle to the panel's width, so it never runs past the panel's edge
// and the file name at its end stays visible.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QWidget;

class ProgressDisplay {
 public:
  struct Widgets {
    QWidget* Panel;
    QLabel* ArchiveLabel;
    QLabel* FileLabel;
    QProgressBar* SingleBar;
    QProgressBar* OverallBar;
    QWidget* StopButton;  // the facts line runs beside it, up to it
  };
  // The latest report of the component.
  struct Report {
    std::u16string FileName;
    uint64_t ArchiveBytesTotal = 0, ArchiveBytesDone = 0, FileBytesTotal = 0, FileBytesDone = 0;
    // Files begun and done, and how many the command is to do (0: not known).
    int FilesBegun = 0, FilesDone = 0, FilesTotal = 0;
  };

  explicit ProgressDisplay(Widgets Controls);

  // A new operation: forgets the last report and starts the clock the time
  // left is reckoned from.
  void Start();
  // Draws the report.
  void Show(Report Latest);
  // The facts of the last report drawn ("3 of 9 files · about 10 s left"),
  // for the status bar.
  const QString& Facts() const { return FFacts; }

 private:
  void Draw();

  Widgets FControls;
  QLabel* FFactsLabel;
  QElapsedTimer FClock;
  Report FLast;
  QString FFacts;
};
