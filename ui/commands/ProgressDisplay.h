// The progress panel's labels and bars during an archive operation. Every
// report from the component is kept, but the panel is redrawn only when a
// frame is due (RedrawPacer) and once at the end, so an archive of many
// small entries is not slowed down by drawing. The file line is cut in the
// middle to the panel's width, so it never runs past the panel's edge and
// the file name at its end stays visible.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "RedrawPacer.h"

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
  };
  // The latest report of the component.
  struct Report {
    std::u16string FileName;
    uint64_t ArchiveBytesTotal = 0, ArchiveBytesDone = 0, FileBytesTotal = 0, FileBytesDone = 0;
  };

  explicit ProgressDisplay(Widgets Controls) : FControls(Controls) {}

  // A new operation: forgets the last report; the first one is drawn at once.
  void Start();
  // Keeps the report and draws it when a frame is due; true when it did,
  // which is also when the window should answer the user.
  bool Take(Report Latest);
  // Draws the last report kept, if any (the end of an operation).
  void Finish();

 private:
  void Draw();

  Widgets FControls;
  RedrawPacer FPacer;
  Report FLast;
  bool FPending = false;  // a report came in since the last drawing
};
