// The program's command line: `quillfen [ARCHIVE]`, plus --help and
// --version, which answer on the terminal without opening the window, and
// the file managers' actions on one archive (--extract-here,
// --extract-to-folder, --test), which run in a small window of their own.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
  enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
  Action action = Action::OpenWindow;
  // A file manager's action on the archive, instead of the main window.
  enum class FileAction { None, ExtractHere, ExtractToFolder, Test };
  FileAction fileAction = FileAction::None;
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
