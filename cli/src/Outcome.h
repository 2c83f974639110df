// What happened during one run of the component, and the exit code and the
// message that follow from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RAR.h"

namespace cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitDamaged = 2,
  kExitPassword = 3,
  kExitVolume = 4,
  kExitWrite = 5,
  kExitUsage = 64,
};

struct Outcome {
  std::vector<int32_t> errorCodes;  // non-zero codes reported through OnError, in order
  TRAROperation lastOperation = roInitArchive;
  bool passwordRequested = false;   // the component asked for a password
  bool passwordRefused = false;     // ... and none could be given
  bool volumeRefused = false;       // a missing volume could not be supplied
  std::string missingVolume;
  bool replaceStopped = false;      // --overwrite=stop or "quit" met an existing file
  std::string stoppedAt;
  bool libraryMissing = false;
  bool outputFailed = false;        // the front end could not prepare the destination
  std::string outputProblem;

  void recordError(int32_t code, TRAROperation operation);
  bool anyError() const { return !errorCodes.empty(); }
};

// The exit code for a run whose component call returned `succeeded`.
int exitCodeFor(const Outcome& outcome, bool succeeded);

// A sentence for the user about why the run failed (empty when it did not).
std::string failureMessage(const Outcome& outcome, bool succeeded);

// What a result code means, in words (the shared table), with its number.
std::string describeErrorCode(int32_t code);

}  // namespace cli
