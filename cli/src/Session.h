// One run of quillfen-cli: binds the component's events to the prompts, the
// progress line and the outcome, lists the archive and runs the command.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Outcome.h"
#include "Progress.h"
#include "Prompts.h"
#include "RAR.h"

namespace cli {

// Where a session reads and writes, and which library it loads.
struct Environment {
  std::FILE* out = stdout;
  int inputFd = 0;               // answers: passwords, volumes, replace questions
  bool inputIsTerminal = false;  // inputFd is a terminal
  bool errorIsTerminal = false;  // standard error is a terminal: show progress
  std::string libraryName;       // empty: the component's default
};

class Session {
 public:
  Session(Options options, Environment env);
  // Runs the command and returns the exit code.
  int run();

 private:
  void bindEvents();
  bool listArchive();
  int finishListing(bool listed);
  int test();
  int extract();
  // The wanted entries' names for x, or nothing when a NAME matches no entry.
  std::optional<std::vector<std::u16string>> wantedEntries();
  void entryStarted(const std::string& name);
  void closeEntries(bool succeeded);
  int fail(bool succeeded);
  void print(const std::string& text);

  Options options_;
  Environment env_;
  TRAR rar_;
  Prompts prompts_;
  Progress progress_;
  Outcome outcome_;
  std::vector<TRARFileItem> entries_;
  bool keepEntries_ = true;      // the command needs the listed entries
  bool listingBroken_ = false;   // a header read or skip failed: ignore what follows
  bool operationRunning_ = false;
  std::optional<std::string> headerPassword_;  // given while listing, reused for the same archive
  std::map<std::string, std::string> volumeAnswers_;  // missing volume -> where the user found it
  std::set<std::string> wantedNames_;          // x with names: the entries that get a line
  std::set<std::string> keptNames_;            // entries whose existing file was kept
  std::string currentEntry_;
  bool entryOpen_ = false;
  int entriesOk_ = 0;
};

}  // namespace cli
