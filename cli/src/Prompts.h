// The answers the component asks for while it works: passwords, missing
// volumes and whether an existing file may be replaced. On a terminal they
// are asked; otherwise they come from standard input (passwords, with
// --password-stdin) or are refused.
#pragma once

#include <optional>
#include <string>

#include "CommandLine.h"
#include "RAR.h"

namespace cli {

struct PromptSettings {
  bool interactive = false;        // standard input is a terminal
  bool passwordFromStdin = false;  // --password-stdin
  std::optional<OverwriteMode> overwrite;
  int inputFd = 0;                 // standard input
};

enum class ReplaceAnswer { Overwrite, Skip, Stop };

class Prompts {
 public:
  explicit Prompts(PromptSettings settings) : settings_(settings) {}

  // The password for `name` (the archive for encrypted headers, else the
  // entry), or nothing when none can be had.
  std::optional<std::string> password(const std::string& name);
  // Where the missing volume is, or nothing to stop.
  std::optional<std::string> volume(const std::string& requiredName);
  // What to do with an existing file.
  ReplaceAnswer replace(const TRARReplaceData& existing, const TRARReplaceData& incoming);

  // Files kept because the run could not ask.
  int skippedWithoutAsking() const { return skippedWithoutAsking_; }

 private:
  PromptSettings settings_;
  std::optional<ReplaceAnswer> standingAnswer_;  // "always" or "never" typed once
  int skippedWithoutAsking_ = 0;
  bool saidNoTerminal_ = false;  // the run was told once that no password can be asked
};

}  // namespace cli
