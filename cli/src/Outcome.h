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
  int passwordsGiven = 0;           // passwords handed to the component
  int32_t openResult = 0;           // the library's open result behind code 99
  bool replaceStopped = false;      // --overwrite=stop or "quit" met an existing file
  std::string stoppedAt;
  bool libraryMissing = false;
  std::string libraryName;          // ... the name it was looked for by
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

// Why an archive could not be opened, from the library's open result (the
// cause behind the component's code 99).
std::string openFailureText(int32_t openResult, bool passwordGiven);

// What a run of t or x knew about one entry that failed.
struct EntryFailureFacts {
  int32_t code = 0;              // the library's result for the entry
  bool passwordAsked = false;    // a password was asked for this entry
  bool passwordGiven = false;    // ... one was given
  bool passwordRefused = false;  // ... and then none could be had
  std::string missingVolume;     // a volume that was refused while the entry was read
  int systemError = 0;           // errno after the failed request (0: none known)
  std::string target;            // x: where the entry was being written
  bool interrupted = false;      // Ctrl+C or a termination signal
  uint32_t memoryLimitMiB = 0;   // the memory ceiling the run set
};

struct EntryFailure {
  std::string cause;  // words for the user, naming the file and the reason
  int exitCode = kExitDamaged;
};

EntryFailure describeEntryFailure(const EntryFailureFacts& facts);

}  // namespace cli
