#include "CommandLine.h"

#include <map>

namespace cli {
namespace {

std::optional<Command> commandNamed(const std::string& word) {
  static const std::map<std::string, Command> commands = {
      {"l", Command::List}, {"lt", Command::ListTechnical}, {"i", Command::Info},
      {"t", Command::Test}, {"x", Command::Extract}};
  auto it = commands.find(word);
  if (it == commands.end()) return std::nullopt;
  return it->second;
}

std::optional<OverwriteMode> overwriteNamed(const std::string& word) {
  if (word == "always") return OverwriteMode::Always;
  if (word == "skip") return OverwriteMode::Skip;
  if (word == "stop") return OverwriteMode::Stop;
  return std::nullopt;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

ParseResult fail(std::string why) { return ParseResult{std::nullopt, std::move(why)}; }

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> words;  // command, archive, names
  bool optionsEnded = false;
  bool outputGiven = false;
  bool help = false;

  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    // Takes the value of an option given as "--name=value" or "--name value".
    auto valueOf = [&](const std::string& name, std::string& value) -> bool {
      if (arg == name) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
        return true;
      }
      value = arg.substr(name.size() + 1);
      return true;
    };
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--password-stdin") {
      options.passwordFromStdin = true;
    } else if (arg == "--overwrite" || startsWith(arg, "--overwrite=")) {
      std::string value;
      if (!valueOf("--overwrite", value)) return fail("--overwrite needs a value: always, skip or stop");
      auto mode = overwriteNamed(value);
      if (!mode) return fail("--overwrite takes always, skip or stop, not '" + value + "'");
      options.overwrite = mode;
    } else if (arg == "-o" || arg == "--output" || startsWith(arg, "--output=")) {
      std::string value;
      if (!valueOf(arg == "-o" ? "-o" : "--output", value)) return fail(arg + " needs a folder");
      if (value.empty()) return fail("the output folder must not be empty");
      options.outputDir = value;
      outputGiven = true;
    } else if (startsWith(arg, "-o") && arg.size() > 2 && arg[2] != '-') {
      options.outputDir = arg.substr(2);
      outputGiven = true;
    } else if (arg == "-p" || startsWith(arg, "--password") || startsWith(arg, "-p")) {
      return fail("passwords are never taken from the command line, where other users can see them; "
                  "type them when asked, or use --password-stdin");
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }

  if (help) {
    options.command = Command::Help;
    return ParseResult{options, {}};
  }
  if (words.empty()) return fail("no command given");
  auto command = commandNamed(words[0]);
  if (!command) return fail("unknown command '" + words[0] + "'");
  options.command = *command;
  if (words.size() < 2) return fail("no archive given");
  options.archive = words[1];
  if (words.size() > 2) {
    if (options.command != Command::Extract) return fail("only x takes entry names");
    options.names.assign(words.begin() + 2, words.end());
  }
  const bool listing = options.command == Command::List || options.command == Command::ListTechnical ||
                       options.command == Command::Info;
  if (options.json && !listing) return fail("--json applies to l, lt and i");
  if ((outputGiven || options.overwrite) && options.command != Command::Extract)
    return fail("-o and --overwrite apply to x");
  return ParseResult{options, {}};
}

std::string helpText() {
  return R"(Usage: quillfen-cli [OPTIONS] COMMAND ARCHIVE [NAME...]

Reads RAR archives (plain, multi-volume and self-extracting).

Commands:
  l     list the entries: sizes, ratio, date, attributes, CRC and name
  lt    technical listing: every field of every entry
  i     the archive's facts (version, sizes, dictionary, flags, comment)
  t     test every entry against its checksum
  x     extract all entries, or the NAMEs given (a folder's name takes
        everything below it), with their paths

Options:
  --json               l, lt, i: print one JSON document
                       {"archive": {...}, "entries": [...]}
  -o DIR, --output=DIR x: extract into DIR (created when missing; default:
                       the current folder)
  --overwrite=MODE     x: when a file exists: always (replace it), skip (keep
                       it) or stop (end the extraction). Without this option
                       you are asked on a terminal; without a terminal
                       existing files are kept and the run says so.
  --password-stdin     read passwords from standard input, one line for each
                       request, in order. Otherwise they are asked on the
                       terminal without echo. Passwords are never taken from
                       the command line.
  -h, --help           show this text

A missing volume is asked for on the terminal; without a terminal on
standard input it is refused. Progress and speed are shown on standard
error when it is a terminal.

Exit codes:
  0   success
  2   damaged or unreadable archive data (also: not an archive, no such
      archive, unsupported format or method, library not found)
  3   wrong or missing password
  4   missing volume
  5   cannot write the output (or --overwrite=stop met an existing file)
  64  bad usage (also: a NAME that matches no entry)
  130 interrupted by Ctrl+C (the file being written is removed)
)";
}

}  // namespace cli
