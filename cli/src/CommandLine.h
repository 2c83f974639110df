// The command line of quillfen-cli: one command, one archive, options and,
// for extraction, the names of the wanted entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Command { List, ListTechnical, Info, Test, Extract, Help };
enum class OverwriteMode { Ask, Always, Skip, Stop };

struct Options {
  Command command = Command::Help;
  std::string archive;              // UTF-8 path
  std::vector<std::string> names;   // entries wanted by x; empty: all
  std::string outputDir = ".";      // x: destination folder
  bool json = false;
  bool passwordFromStdin = false;
  std::optional<OverwriteMode> overwrite;  // unset: ask on a terminal, else skip
};

struct ParseResult {
  std::optional<Options> options;  // set when the command line is valid
  std::string error;               // why it is not, for the usage message
};

// argv[0] is the program name and is ignored.
ParseResult parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();

}  // namespace cli
