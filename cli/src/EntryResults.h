// The results of t and x, entry by entry: what is printed for each, the
// summary line at the end, the exit code that follows from the failures and
// the JSON document of --json.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// Kept: not written, a file was at its path; Replaced: written over a file
// that an earlier entry of the same run had written to the same path.
enum class EntryResult { Ok, Failed, Kept, Replaced };

struct EntryReport {
  std::string name;   // stored name, UTF-8
  EntryResult result = EntryResult::Ok;
  std::string cause;  // why it failed, or why it was kept
  int exitCode = 0;   // the exit code this failure alone would give; for Kept and
                      // Replaced, non-zero when an entry's data was lost by it
};

class EntryResults {
 public:
  // keepAll: keep every report (for --json); otherwise only the failures
  // are kept, so that a run over a million entries holds only those.
  explicit EntryResults(bool keepAll) : keepAll_(keepAll) {}

  void add(EntryReport report);
  // A failure that belongs to no entry (a damaged header, a missing volume
  // between entries): it counts for the exit code and the summary.
  void addRunFailure(std::string cause, int exitCode);

  size_t ok() const { return ok_; }
  size_t failed() const { return failedNames_.size(); }
  size_t kept() const { return kept_; }
  size_t replaced() const { return replaced_; }
  bool anyFailure() const { return !failedNames_.empty() || !runFailures_.empty() || !lost_.empty(); }

  // 0 without failures; 3, 4 or 5 when every failure was a refused password,
  // a missing volume or a write error; 2 otherwise.
  int exitCode() const;

  // One line: "2 OK, 1 failed: b.txt" (at most ten names, then "and N more"),
  // then the entries kept or replaced where two took one path:
  // "; same path as an earlier entry: a.txt (kept)".
  std::string summary() const;
  // The first failed entry and its cause ("b.txt: checksum error"), empty
  // when no entry failed.
  const std::string& firstFailure() const { return firstFailure_; }
  // The failures that belong to no entry, in order.
  const std::vector<std::string>& runFailures() const { return runFailures_; }
  // {"archive": ..., "results": [{"name", "result", "cause"}...], "ok": N, "failed": N, "kept": N,
  // "replaced": N, "errors": [...]}
  std::string json(const std::string& archive) const;

  // The line printed for one entry: "OK      name", "FAILED  name (cause)".
  static std::string line(const EntryReport& report);

 private:
  bool keepAll_;
  size_t ok_ = 0;
  size_t kept_ = 0;
  size_t replaced_ = 0;
  std::vector<std::string> lost_;          // "a.txt (kept)": Kept or Replaced that lost data
  std::vector<std::string> failedNames_;
  std::string firstFailure_;
  std::vector<int> exitCodes_;             // of every failure, entries and run
  std::vector<std::string> runFailures_;
  std::vector<EntryReport> reports_;       // keepAll_: every entry
};

}  // namespace cli
