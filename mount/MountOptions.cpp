/*
 * Turns the program's arguments into a MountOptions, or into one line saying why they cannot be
 * used, and holds the help and version texts. The parser walks the arguments once, setting flags
 * as it meets them and collecting the rest as words; after the walk the words are counted and
 * taken as archive and mount point. The first bad option ends the walk, so its error wins over a
 * missing or surplus word. Nothing here prints or touches the file system.
 */
#include "MountOptions.h"

#include <cstdint>

namespace mount {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

MountParseResult fail(std::string why) { return MountParseResult{std::nullopt, std::move(why)}; }

// Whole MiB, 1 to 4 PiB; 0 for anything else.
uint32_t wholeMiB(const std::string& text) {
  // Ten digits are enough for 4294967295, the largest uint32_t, and keep value below 10^10, so the
  // 64-bit sum cannot overflow.
  if (text.empty() || text.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + uint64_t(c - '0');
  }
  // "5000000000" passes the length test but exceeds 32 bits, so it gives 0 like text that is no
  // number.
  return value > UINT32_MAX ? 0 : uint32_t(value);
}

}  // namespace

MountParseResult parseMountCommandLine(const std::vector<std::string>& args) {
  MountOptions options;
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as words, as does whatever follows "--"; that is how
    // an archive whose name starts with '-' is given.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "-f" || arg == "--foreground") {
      options.foreground = true;
    } else if (arg == "--password-stdin") {
      options.passwordFromStdin = true;
    } else if (arg == "--max-memory" || startsWith(arg, "--max-memory=")) {
      std::string value;
      if (arg == "--max-memory") {
        if (i + 1 >= args.size()) return fail("--max-memory needs a number of MiB, such as 4096");
        // Steps over the value so that the loop does not take it for a word. In "--max-memory -f"
        // the "-f" is taken as the value and refused below.
        value = args[++i];
      } else {
        // 13 is the length of "--max-memory=": "--max-memory=2048" leaves "2048".
        value = arg.substr(13);
      }
      options.maxMemoryMiB = wholeMiB(value);
      // 0 already stands for "not given" in MountOptions, so a 0 from the user has to be an error.
      if (options.maxMemoryMiB == 0) return fail("--max-memory takes a whole number of MiB (at least 1), not '" + value + "'");
    } else if (arg == "-p" || startsWith(arg, "--password") || startsWith(arg, "-p")) {
      // Has to stay below the exact test for --password-stdin, which starts with "--password" too.
      // The argument is not repeated in the message, since "-pSECRET" would carry the password
      // into it.
      return fail("passwords are never taken from the command line, where other users can see them; "
                  "type it when asked, or use --password-stdin");
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }
  // Help and version need no words, so archive and mountPoint may be empty in this result.
  if (options.help || options.version) return MountParseResult{options, {}};
  if (words.empty()) return fail("no archive given");
  if (words.size() < 2) return fail("no mount point given");
  if (words.size() > 2) return fail("too many arguments: give one archive and one mount point");
  options.archive = words[0];
  options.mountPoint = words[1];
  return MountParseResult{options, {}};
}

std::string mountHelpText() {
  // The default limit and the exit codes are written out here; change them together with
  // kDefaultMaxMemoryMiB and the kExit constants.
  return R"(Usage: quillfen-mount [OPTIONS] ARCHIVE MOUNTPOINT

Mounts a RAR archive, or a whole volume set from any of its volumes, as a
read-only folder. Files are decoded as they are read; a file read from its
start to its end is checked against its checksum, and a read that fails the
check, or any damaged data, gives an input/output error and a line on
standard error naming the entry. Unmount with 'fusermount3 -u MOUNTPOINT'.

Options:
  -f, --foreground     stay in the foreground (Ctrl+C unmounts); otherwise
                       the program detaches once the archive is mounted
  --password-stdin     read the password from the first line of standard
                       input. Otherwise it is asked on the terminal without
                       echo when the archive needs one. Passwords are never
                       taken from the command line.
  --max-memory=MIB     the most memory in MiB decoding one entry may take
                       (default 1024). An entry that needs more cannot be
                       read and says so; raise the limit for archives you
                       trust.
  --version            show the program's version
  -h, --help           show this text

The tree is the archive's, with names cleaned as extraction cleans them.
Links whose target leaves the mount are left out and named on standard
error; so are entries that cannot be extracted under their name. Files
that need a missing volume are shown; reading them fails.

Exit codes:
  0   mounted (and, with -f, unmounted again)
  2   the archive cannot be read (not an archive, damaged, missing, the
      library not found) or the folder cannot be mounted on
  3   wrong or missing password
  64  bad usage
)";
}

std::string mountVersionText() { return "quillfen-mount " QUILLFEN_VERSION "\n"; }

}  // namespace mount
