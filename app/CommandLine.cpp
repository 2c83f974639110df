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
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      if (argument == "-h" || argument == "--help") {
        line.action = Action::ShowHelp;
        return line;
      }
      if (argument == "-V" || argument == "--version") {
        line.action = Action::ShowVersion;
        return line;
      }
      line.action = Action::Refuse;
      line.problem = "unknown option " + argument;
      return line;
    }
    if (!line.archive.empty()) {
      line.action = Action::Refuse;
      line.problem = "only one archive can be opened at a time";
      return line;
    }
    line.archive = argument;
  }
  return line;
}

std::string CommandLine::HelpText(const std::string& Program) {
  return "Usage: " + Program +
         " [ARCHIVE]\n"
         "Opens the RAR archive ARCHIVE (plain, a volume of a set, or self-extracting)\n"
         "in the Quillfen window, or an empty window when none is given.\n"
         "\n"
         "  -h, --help      show this help and exit\n"
         "  -V, --version   show the version and exit\n"
         "\n"
         "quillfen-cli lists, tests and extracts archives on the terminal.\n";
}

bool AsksForTerminalAnswer(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* option : {"-h", "--help", "-V", "--version"})
      if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}
