/*
 * Turns the arguments into one CommandLine value in a single left-to-right pass. Until a lone "--"
 * is met, arguments starting with a dash are options; what is left names the archive, of which
 * there can be one. Help, version and refusals end the pass at once, so what follows them is not
 * looked at. The raw argv scan at the end gives only a yes or no, and the caller runs Parse for
 * the actual answer.
 */
#include "CommandLine.h"

#include <cstring>

CommandLine CommandLine::Parse(const std::vector<std::string>& Arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (const std::string& argument : Arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // The size test lets a lone "-" through as an archive name.
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (argument == "-h" || argument == "--help") {
        line.action = Action::ShowHelp;
        return line;
      }
      if (argument == "-V" || argument == "--version") {
        line.action = Action::ShowVersion;
        return line;
      }
      const FileAction named = argument == "--extract-here"        ? FileAction::ExtractHere
                               : argument == "--extract-to-folder" ? FileAction::ExtractToFolder
                               : argument == "--test"              ? FileAction::Test
                                                                   : FileAction::None;
      // Only the first action is taken: a second one, even the same ("--test --test"), falls
      // through to the refusal below.
      if (named != FileAction::None && line.fileAction == FileAction::None) {
        line.fileAction = named;
        continue;
      }
      line.action = Action::Refuse;
      line.problem = named != FileAction::None ? "only one of --extract-here, --extract-to-folder and --test can be given"
                                               : "unknown option " + argument;
      return line;
    }
    if (!line.archive.empty()) {
      line.action = Action::Refuse;
      line.problem = "only one archive can be opened at a time";
      return line;
    }
    line.archive = argument;
  }
  // Checked after the loop because the action and the archive may come in either order: "a.rar
  // --test" equals "--test a.rar".
  if (line.fileAction != FileAction::None && line.archive.empty()) {
    line.action = Action::Refuse;
    line.problem = "--extract-here, --extract-to-folder and --test need an archive";
  }
  return line;
}

std::string CommandLine::HelpText(const std::string& Program) {
  return "Usage: " + Program +
         " [ARCHIVE]\n"
         "Opens the RAR archive ARCHIVE (plain, a volume of a set, or self-extracting)\n"
         "in the Quillfen window, or an empty window when none is given.\n"
         "\n"
         "  --extract-here ARCHIVE       extract into the archive's folder\n"
         "  --extract-to-folder ARCHIVE  extract into a new folder named after it\n"
         "  --test ARCHIVE               test every entry\n"
         "                  These run in a small window with a progress bar and\n"
         "                  Cancel, ask for a password (the keyring's first), ask\n"
         "                  before replacing files, and show a box only when\n"
         "                  something failed or needs saying (Test always says).\n"
         "  -h, --help      show this help and exit\n"
         "  -V, --version   show the version and exit\n"
         "\n"
         "quillfen-cli lists, tests and extracts archives on the terminal.\n";
}

bool AsksForTerminalAnswer(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // After "--" even "--help" is an archive name, as in Parse, so "-- --help" answers false.
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* option : {"-h", "--help", "-V", "--version"})
      if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}
