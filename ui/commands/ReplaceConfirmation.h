// The window's answer to the component's replace event during one
// extraction: it asks through the dialog service whether a file that is
// already there may be replaced, remembers "Replace all" and "Skip all" for
// the rest of the command, and counts the files left as they were. Asked to
// keep newer files, it keeps a file that is newer than the entry without a
// question.
#pragma once

#include <QString>

#include "DialogService.h"
#include "RAR.h"

class QWidget;

class ReplaceConfirmation {
 public:
  explicit ReplaceConfirmation(DialogService& Dialogs) : FDialogs(Dialogs) {}

  // An extraction starts. Ask false: files are replaced without a question
  // (the window's private folder, where only it writes). KeepNewer: a file
  // that was there before the extraction and is newer than the entry stays,
  // counted as skipped; a file this extraction wrote is asked about as usual.
  void Start(bool Ask, bool KeepNewer = false);

  // The decision for one existing file.
  TRARReplace Decide(QWidget* Parent, const TRARReplaceData& Existing, const TRARReplaceData& New);

  int Skipped() const { return FSkipped; }
  // The line the success box adds when files were skipped (else empty).
  QString SkippedLine() const;

  // The question as the dialog shows it.
  static DialogService::ReplaceQuestion QuestionFor(const TRARReplaceData& Existing, const TRARReplaceData& New);

 private:
  enum class Mode { Ask, ReplaceAll, SkipAll };
  DialogService& FDialogs;
  Mode FMode = Mode::Ask;
  bool FKeepNewer = false;
  int FSkipped = 0;
};
