// The command line of quillfen-cli: one command, one archive, options and,
// for listing and extraction, the names or patterns of the wanted entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Command { List, ListTechnical, Info, Test, Extract, Audit, Convert, Help, Version };
enum class OverwriteMode { Ask, Always, Skip, Stop };

struct Options {
  Command command = Command::Help;
  std::string archive;              // UTF-8 path
  std::vector<std::string> names;   // l, lt, x: wanted entries (names or shell patterns); empty: all
  std::vector<std::string> excludes;  // l, lt, x: patterns of entries left out
  std::string outputDir = ".";      // x: destination folder
  bool toStdout = false;            // x -O: the entries' data goes to standard output
  bool intoFolder = false;          // x -d: into a new folder named after the archive, inside outputDir
  bool json = false;
  bool quiet = false;               // -q: print only failures
  bool stopOnError = false;         // t, x: end the run at the first failed entry
  bool passwordFromStdin = false;
  bool keyring = false;             // --keyring: try the password kept in the desktop's keyring first
  bool remember = false;            // --remember: keep the password that fitted there (implies --keyring)
  std::string passwordFile;         // --password-file: a list of passwords to try, "-" for standard input
  std::optional<OverwriteMode> overwrite;  // unset: ask on a terminal, else skip
  uint32_t maxMemoryMiB = 0;        // --max-memory; 0: not given, the desktop default
  std::string encoding;             // -e, --encoding: code page of 8-bit names; empty: automatic
  // audit and convert: the files and folders (audit) or archives (convert)
  // given; `archive` is the first of them.
  std::vector<std::string> paths;
  bool testData = false;            // audit --test: every checksum, not only the headers
  bool recursive = false;           // audit -r: into folders below the given ones
  std::string convertTo;            // convert --to: "cbz" or "zip"
  bool verify = false;              // convert --verify: read the ZIP back and compare
};

struct ParseResult {
  std::optional<Options> options;  // set when the command line is valid
  std::string error;               // why it is not, for the usage message
};

// argv[0] is the program name and is ignored.
ParseResult parseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string helpText();
// The text of --version.
std::string versionText();

}  // namespace cli
