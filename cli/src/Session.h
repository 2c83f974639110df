// One run of quillfen-cli: binds the component's events to the prompts, the
// progress line and the results, lists the archive and runs the command.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "EntryResults.h"
#include "EntryRun.h"
#include "KeyringPassword.h"
#include "Listing.h"
#include "Outcome.h"
#include "PasswordSource.h"
#include "Patterns.h"
#include "Progress.h"
#include "Prompts.h"
#include "RAR.h"
#include "StdoutData.h"

namespace cli {

// Where a session reads and writes, and which library it loads.
struct Environment {
  std::FILE* out = stdout;
  int inputFd = 0;               // answers: passwords, volumes, replace questions
  bool inputIsTerminal = false;  // inputFd is a terminal
  bool errorIsTerminal = false;  // standard error is a terminal: show progress
  bool outIsTerminal = false;    // out is a terminal: show each result line at once
  std::string libraryName;       // empty: the component's default
  // Called once the session has bound its own events, before the run: a
  // command built on top of a session (audit, convert) chains the events it
  // needs to see (the listed entries, the data) and keeps the component to
  // read its facts after the run.
  std::function<void(TRAR&)> watch;
};

class Session {
 public:
  Session(Options options, Environment env);
  ~Session();  // wipes the passwords it kept
  // Runs the command and returns the exit code.
  int run();
  // After run: what happened while listing, and the per-entry results of t
  // and x, for a command that reports them in its own way.
  const Outcome& outcome() const { return outcome_; }
  const EntryResults& results() const { return results_; }
  // After run: with --remember, keeps the password that was asked for in
  // the keyring when the run ended with exit code 0.
  void rememberPassword(int exitCode) { keyring_.finish(rar_, exitCode == 0); }

 private:
  // Which stage of the run the component's events belong to.
  enum class Stage { Listing, Processing };

  void bindEvents();
  // --password-file: finds the list's password that fits before the
  // listing. An exit code when the run ends here.
  std::optional<int> tryPasswordList();
  void listed(const TRARFileItem& item);
  int finishListing(bool listed);
  // t and x after the listing.
  int process(bool listed);
  bool mayGoOnAfterListing(bool listed) const;
  // The patterns that matched no entry are named; false when there are any.
  bool allPatternsMatched();

  // Entries of t and x: one is open from its first event until the next
  // entry begins, a failure is reported for it, or the run ends (entries_
  // tells which); these take its verdicts.
  void bindEntryRun();
  void entryFinished(const EntryRun::EntryEnd& end);
  void runBroken(const EntryRun::Break& stop);
  void report(EntryReport report);
  void runFailure(const std::string& cause, int exitCode);
  int finishProcessing(bool succeeded);

  int fail(bool succeeded);
  // Writes to standard output; the listing leaves flushing to the buffer
  // (a line per entry), the results of t and x show each line at once on a
  // terminal. Into a file or a pipe they go out in whole buffers: a write
  // per line would cost as much as writing a small extracted file.
  void print(const std::string& text, bool flush = true);
  // Per-entry lines and the summary: standard output, or standard error
  // when standard output carries the entries' data (-O).
  void status(const std::string& text);

  Options options_;
  Environment env_;
  TRAR rar_;
  Prompts prompts_;
  KeyringPassword keyring_;  // --keyring, --remember
  PasswordSource passwords_;
  Progress progress_;
  Selection selection_;
  Stage stage_ = Stage::Listing;
  // The listing stage.
  Outcome outcome_;
  std::unique_ptr<ListingWriter> listing_;
  bool listingBroken_ = false;          // a header read or skip failed: ignore what follows
  bool openFailed_ = false;             // the archive could not be opened at all
  std::vector<std::u16string> wanted_;  // x with patterns: the selected entries' names
  size_t wantedCount_ = 0;              // entries the listing gave that t or x is to handle
  // Answers that hold for the whole run.
  std::optional<std::string> headerPassword_;  // given while listing, reused for the same archive
  std::map<std::string, std::string> volumeAnswers_;  // missing volume -> where the user found it
  std::set<std::string> refusedVolumes_;       // asked once and refused: not asked again
  // The processing stage.
  EntryResults results_;
  std::unique_ptr<StdoutData> stdoutData_;
  std::string extractFolder_;  // x: the folder extracted into (-o, or the new one -d made)
  std::string destination_;             // x: the folder given to the component, with '/'
  EntryRun entries_;
  bool entryReplacesEarlier_ = false;   // the open entry replaces one this run extracted to its path
  EntryFailureFacts entryFacts_;        // what the open entry met so far
  bool replaceStopped_ = false;
  bool diskFull_ = false;               // x stopped at the first entry the disk had no room for
};

}  // namespace cli
