/*
 * Gathers the outcome of a run and turns it into counts, an exit code, a summary line and a JSON
 * document. Entry reports come in through add(), failures outside an entry through
 * addRunFailure(), and both append to one list of exit codes from which exitCode() decides. The
 * output methods only read this state, so they reflect what was added up to the call.
 */
#include "EntryResults.h"

#include <algorithm>

#include "Json.h"
#include "Listing.h"
#include "Outcome.h"

namespace cli {
namespace {

constexpr size_t kNamesInSummary = 10;

const char* resultWord(EntryResult result) {
  switch (result) {
    case EntryResult::Ok: return "ok";
    case EntryResult::Failed: return "failed";
    case EntryResult::Kept: return "kept";
    case EntryResult::Replaced: return "replaced";
  }
  return "";
}

}  // namespace

void EntryResults::add(EntryReport report) {
  switch (report.result) {
    case EntryResult::Ok: ++ok_; break;
    case EntryResult::Kept: ++kept_; break;
    case EntryResult::Replaced: ++replaced_; break;
    case EntryResult::Failed:
      // Tested before the name is pushed: an empty list marks the first failure, and later ones
      // leave this text alone.
      if (failedNames_.empty()) firstFailure_ = printable(report.name) + ": " + report.cause;
      failedNames_.push_back(report.name);
      exitCodes_.push_back(report.exitCode);
      break;
  }
  // A kept or replaced entry with a non-zero code lost data. It stays in its own count but also
  // feeds the exit code, so a run without a failed entry can still end in an error.
  if (report.result != EntryResult::Failed && report.exitCode != kExitOk) {
    lost_.push_back(printable(report.name) + " (" + resultWord(report.result) + ")");
    exitCodes_.push_back(report.exitCode);
  }
  // The move must come last, as the report's strings cannot be relied on after it.
  if (keepAll_) reports_.push_back(std::move(report));
}

void EntryResults::addRunFailure(std::string cause, int exitCode) {
  runFailures_.push_back(std::move(cause));
  exitCodes_.push_back(exitCode);
}

// One kind of failure keeps its code, a mixture becomes kExitDamaged: codes 3 and 3 give 3, codes
// 3 and 4 give kExitDamaged.
int EntryResults::exitCode() const {
  if (exitCodes_.empty()) return kExitOk;
  const int first = exitCodes_.front();
  const bool allAlike = std::all_of(exitCodes_.begin(), exitCodes_.end(), [first](int c) { return c == first; });
  return allAlike ? first : kExitDamaged;
}

std::string EntryResults::summary() const {
  std::string text = std::to_string(ok_) + " OK, " + std::to_string(failedNames_.size()) + " failed";
  if (kept_ > 0) text += ", " + std::to_string(kept_) + " kept";
  if (replaced_ > 0) text += ", " + std::to_string(replaced_) + " replaced";
  // Failed names are stored raw and made printable here. With 12 failures, ten are named and " and
  // 2 more" follows.
  for (size_t i = 0; i < failedNames_.size() && i < kNamesInSummary; ++i)
    text += (i == 0 ? ": " : ", ") + printable(failedNames_[i]);
  if (failedNames_.size() > kNamesInSummary)
    text += " and " + std::to_string(failedNames_.size() - kNamesInSummary) + " more";
  // These texts went through printable() in add(), so they are appended as they are.
  for (size_t i = 0; i < lost_.size() && i < kNamesInSummary; ++i)
    text += (i == 0 ? "; same path as an earlier entry: " : ", ") + lost_[i];
  if (lost_.size() > kNamesInSummary) text += " and " + std::to_string(lost_.size() - kNamesInSummary) + " more";
  return text;
}

// Without keepAll_ the results array is empty, while the counts and errors are still filled in.
std::string EntryResults::json(const std::string& archive) const {
  std::string out = "{\"archive\": " + jsonString(archive) + ", \"results\": [";
  for (size_t i = 0; i < reports_.size(); ++i) {
    const EntryReport& r = reports_[i];
    out += (i == 0 ? "\n" : ",\n");
    out += "{\"name\": " + jsonString(r.name) + ", \"result\": \"" + resultWord(r.result) + "\", \"cause\": " +
           (r.cause.empty() ? std::string("null") : jsonString(r.cause)) + "}";
  }
  out += reports_.empty() ? "]" : "\n]";
  out += ", \"ok\": " + std::to_string(ok_) + ", \"failed\": " + std::to_string(failedNames_.size()) +
         ", \"kept\": " + std::to_string(kept_) + ", \"replaced\": " + std::to_string(replaced_) +
         ", \"errors\": [";
  for (size_t i = 0; i < runFailures_.size(); ++i) out += (i == 0 ? "" : ", ") + jsonString(runFailures_[i]);
  return out + "]}\n";
}

std::string EntryResults::line(const EntryReport& report) {
  switch (report.result) {
    case EntryResult::Ok: return "OK      " + printable(report.name) + "\n";
    case EntryResult::Kept: return "kept    " + printable(report.name) + " (" + report.cause + ")\n";
    case EntryResult::Replaced: return "replaced " + printable(report.name) + " (" + report.cause + ")\n";
    case EntryResult::Failed: return "FAILED  " + printable(report.name) + " (" + report.cause + ")\n";
  }
  return {};
}

}  // namespace cli
