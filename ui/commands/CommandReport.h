// The box that ends Test and the extraction commands: from what CommandRun
// counted, the headline (what happened, how many entries were done, failed
// and skipped, and where) and the cause lines below it.
#pragma once

#include <QString>
#include <cstdint>

#include "DialogService.h"

class CommandRun;

struct CommandReport {
  QString Text;
  QString Caption;
  DialogService::Icon Icon = DialogService::Icon::Information;
  // The files are on disk: the box offers to open their folder.
  bool OfferOpenFolder = false;
};

// Facts the run itself does not hold: whether the component said the
// command succeeded, the cause line the window found for a failure that
// belongs to no entry, and the line about entries that need a missing
// volume.
struct CommandFacts {
  bool Succeeded = false;
  QString CommandCause;
  QString VolumeLine;
  int32_t Code = 0;  // the library's code of the command's failure, if it had one
};

CommandReport TestReport(const CommandRun& Run, const CommandFacts& Facts);
// Skipped: existing files kept by the replace question.
CommandReport ExtractionReport(const CommandRun& Run, const CommandFacts& Facts, const QString& Destination,
                               int Skipped);
