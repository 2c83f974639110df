// The program's command line: `quillfen [ARCHIVE]`, plus --help and
// --version, which answer on the terminal without opening the window.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
  Action action = Action::OpenWindow;
  std::string archive;  // opened at start-up when not empty
  std::string problem;  // why the line was refused

  // Arguments without the program's name; the toolkit's own options have
  // been taken out already.
  static CommandLine Parse(const std::vector<std::string>& Arguments);
  // The --help text, for the program named Program.
  static std::string HelpText(const std::string& Program);
};

// True when the arguments ask for --help or --version (answered before the
// toolkit starts, so they work without a display).
bool AsksForTerminalAnswer(int argc, char** argv);
