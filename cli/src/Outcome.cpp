#include "Outcome.h"

#include <algorithm>

#include "Listing.h"

#include "ErrorText.h"

namespace cli {
namespace {

bool has(const Outcome& outcome, int32_t code) {
  return std::find(outcome.errorCodes.begin(), outcome.errorCodes.end(), code) != outcome.errorCodes.end();
}

bool hasWriteError(const Outcome& outcome) {
  return has(outcome, ERAR_ECREATE) || has(outcome, ERAR_EWRITE) ||
         (has(outcome, ERAR_ECLOSE) && outcome.lastOperation == roExtract);
}

// The library says a password is wrong (or may be, where the format cannot
// check it); an operation it gave up on in a run in which a password was
// asked for is one too. 99 covers an archive with encrypted headers whose
// open failed after the password was given.
bool looksLikeWrongPassword(const Outcome& outcome) {
  if (has(outcome, ERAR_BAD_PASSWORD) || has(outcome, ERAR_BAD_PASSWORD_OR_DATA)) return true;
  return outcome.passwordRequested && (has(outcome, ERAR_UNKNOWN) || has(outcome, 99));
}

}  // namespace

void Outcome::recordError(int32_t code, TRAROperation operation) {
  if (code == ERAR_SUCCESS || code == ERAR_END_ARCHIVE) return;
  errorCodes.push_back(code);
  lastOperation = operation;
}

int exitCodeFor(const Outcome& outcome, bool succeeded) {
  if (outcome.volumeRefused || has(outcome, ERAR_EOPEN)) return kExitVolume;
  if (outcome.passwordRefused) return kExitPassword;
  // An unsupported format or method is no password problem, even in an
  // encrypted archive.
  if (has(outcome, ERAR_UNKNOWN_FORMAT)) return kExitDamaged;
  if (looksLikeWrongPassword(outcome)) return kExitPassword;
  if (outcome.replaceStopped || outcome.outputFailed || hasWriteError(outcome)) return kExitWrite;
  if (succeeded && !outcome.anyError() && !outcome.libraryMissing) return kExitOk;
  return kExitDamaged;
}

std::string describeErrorCode(int32_t code) { return textformat::ErrorCodeTextWithNumber(code); }

std::string openFailureText(int32_t openResult, bool passwordGiven) {
  return textformat::OpenFailureText(openResult, passwordGiven);
}

namespace {

std::string writeFailureText(const EntryFailureFacts& f) {
  return textformat::WriteFailureText(f.code, f.systemError, f.target.empty() ? std::string() : printable(f.target));
}

}  // namespace

EntryFailure describeEntryFailure(const EntryFailureFacts& f) {
  if (f.interrupted) return {"interrupted", kExitDamaged};
  if (!f.missingVolume.empty()) return {"cut short: volume " + printable(f.missingVolume) + " is missing", kExitVolume};
  if (f.code == ERAR_EOPEN) return {describeErrorCode(f.code), kExitVolume};
  if (f.passwordRefused)
    return {f.passwordGiven ? "wrong password" : "encrypted, and no password was given", kExitPassword};
  if (textformat::IsPasswordVerdict(f.code)) return {textformat::ErrorCodeText(f.code), kExitPassword};
  if (f.passwordAsked && f.code == ERAR_UNKNOWN) return {"wrong password, or damaged encrypted data", kExitPassword};
  if (f.code == ERAR_ECREATE || f.code == ERAR_EWRITE || f.code == ERAR_ECLOSE)
    return {writeFailureText(f), kExitWrite};
  if (f.code == ERAR_BAD_ARCHIVE) return {"starts in an earlier volume that was not opened", kExitVolume};
  if (f.code == ERAR_BAD_DATA) return {"checksum error or damaged data", kExitDamaged};
  if (f.code == ERAR_NO_MEMORY && f.memoryLimitMiB != 0)
    return {"needs more memory than the limit of " + std::to_string(f.memoryLimitMiB) +
                " MiB allows (raise it with --max-memory)",
            kExitDamaged};
  return {describeErrorCode(f.code), kExitDamaged};
}

std::string failureMessage(const Outcome& outcome, bool succeeded) {
  const int exitCode = exitCodeFor(outcome, succeeded);
  if (exitCode == kExitOk) return {};
  if (outcome.libraryMissing)
    return textformat::LibraryMissingText("\"" + printable(outcome.libraryName) + "\"");
  if (outcome.volumeRefused) return "missing volume: " + outcome.missingVolume;
  if (outcome.passwordRefused)
    return outcome.passwordsGiven > 0 ? "wrong password" : "a password is needed and none was given";
  if (has(outcome, ERAR_UNKNOWN_FORMAT)) return describeErrorCode(ERAR_UNKNOWN_FORMAT);
  if (exitCode == kExitPassword && !outcome.errorCodes.empty() &&
      outcome.errorCodes.front() == textformat::kNoArchiveHandle && outcome.openResult != ERAR_SUCCESS)
    return openFailureText(outcome.openResult, outcome.passwordsGiven > 0);
  if (exitCode == kExitPassword) {
    for (int32_t code : outcome.errorCodes)
      if (textformat::IsPasswordVerdict(code)) return textformat::ErrorCodeText(code);
    return "wrong password, or damaged encrypted data" +
           (outcome.errorCodes.empty() ? std::string() : ": " + describeErrorCode(outcome.errorCodes.front()));
  }
  if (outcome.replaceStopped) return "stopped: " + outcome.stoppedAt + " exists";
  if (outcome.outputFailed) return outcome.outputProblem;
  if (!outcome.errorCodes.empty()) {
    if (outcome.errorCodes.front() == textformat::kNoArchiveHandle)
      return openFailureText(outcome.openResult, outcome.passwordsGiven > 0);
    return describeErrorCode(outcome.errorCodes.front());
  }
  return "damaged or unreadable archive";
}

}  // namespace cli
