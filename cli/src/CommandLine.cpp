/*
 * Turns the argument vector into either a filled Options or one error sentence, and holds the help
 * and version texts. parseCommandLine works in two passes: a loop sorts the arguments into options
 * and plain words, checking each value as it comes, and the code after it picks the command and
 * refuses options that do not fit it. Those checks wait for the second pass because an option may
 * stand before the command word. The small helpers map one word to one value and signal a miss
 * with nullopt, 0 or false, which the parser turns into a message through fail. Nothing is printed
 * here and no archive is opened.
 */
#include "CommandLine.h"

#include <iconv.h>

#include <cctype>
#include <cstdint>
#include <map>

namespace cli {
namespace {

// The lookup is exact and case-sensitive, so "L" is not "l". Help and Version have no entry
// because only options lead to them: the plain word "help" ends as an unknown command.
std::optional<Command> commandNamed(const std::string& word) {
  static const std::map<std::string, Command> commands = {
      {"l", Command::List}, {"lt", Command::ListTechnical}, {"i", Command::Info},
      {"t", Command::Test}, {"x", Command::Extract},
      {"audit", Command::Audit}, {"convert", Command::Convert}};
  auto it = commands.find(word);
  if (it == commands.end()) return std::nullopt;
  return it->second;
}

// OverwriteMode::Ask has no word here, so "--overwrite=ask" is refused; asking is what leaving the
// option out stands for.
std::optional<OverwriteMode> overwriteNamed(const std::string& word) {
  if (word == "always") return OverwriteMode::Always;
  if (word == "skip") return OverwriteMode::Skip;
  if (word == "stop") return OverwriteMode::Stop;
  return std::nullopt;
}

// A memory amount: a whole number of MiB, or with a K, M or G suffix
// (optionally followed by "iB" or "B"; all binary units). 0 when the text is
// no amount or falls outside 1 MiB .. 4 PiB.
uint32_t memoryMiBNamed(const std::string& text) {
  // Only leading ASCII digits are counted, so a sign, a space or a dot in front leaves digits at 0
  // and the text is refused.
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // The limit of twelve digits keeps std::stoull from throwing on a huge number and the
  // multiplication by 1024 below from overflowing: 999999999999 * 1024 is about 10^15, far under
  // 2^64. Leading zeros count towards the twelve.
  if (digits == 0 || digits > 12) return 0;
  const uint64_t number = std::stoull(text.substr(0, digits));
  std::string unit = text.substr(digits);
  for (char& c : unit) c = char(std::tolower(static_cast<unsigned char>(c)));
  // "4GiB" leaves the unit "gib", whose tail "ib" is cut to give "g". A lone "b" is one character
  // long and stays as it is, so "512B" falls through to the final else and is refused, as is "4 G"
  // with its space.
  if (unit.size() > 1 && (unit.substr(1) == "ib" || unit.substr(1) == "b")) unit.resize(1);
  uint64_t mib = 0;
  // A K amount must come to whole MiB: 2048K gives 2, while 1536K gives 0 and is refused, not
  // rounded.
  if (unit == "k")
    mib = number % 1024 == 0 ? number / 1024 : 0;
  else if (unit.empty() || unit == "m")
    mib = number;
  else if (unit == "g")
    mib = number * 1024;
  else
    return 0;
  // The check must come before the cast, which would drop the high bits. 4194303G is 4294966272
  // MiB and fits; 4194304G is exactly 2^32 MiB, which would wrap to 0 by itself, but 4194305G
  // would wrap to 1024 without the check.
  return mib > UINT32_MAX ? 0 : uint32_t(mib);
}

// Giving rfind the position 0 lets it match at the start only, so the rest of the text is not
// searched.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Whether the system's converter knows the code page (the library reads
// names through the same converter).
bool encodingKnown(const std::string& name) {
  // iconv_open reports failure with the value -1 cast to iconv_t, not with a null pointer. The
  // descriptor serves only as a probe and is closed again on success, since each open one holds
  // resources.
  const iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

// The empty options member is what marks a failure; the text goes into the usage message.
ParseResult fail(std::string why) { return ParseResult{std::nullopt, std::move(why)}; }

}  // namespace

// The first error found ends the parsing, so only one is reported. A repeated option that takes a
// value replaces the earlier value, except --exclude, which collects its patterns.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> words;  // command, archive, names
  bool optionsEnded = false;
  // Options::outputDir starts as ".", so its value cannot tell "-o ." from no -o at all. The later
  // checks, and the default for convert, depend on that difference.
  bool outputGiven = false;
  bool testGiven = false;
  bool help = false;
  bool version = false;

  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" are shorter than two characters and count as words. After
    // "--" so does everything else, which lets "x -- -a.rar" name an archive that starts with a
    // dash.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    // Takes the value of an option given as "--name=value" or "--name value".
    auto valueOf = [&](const std::string& name, std::string& value) -> bool {
      // With the value in an argument of its own, the next element is taken whatever it looks
      // like: "--exclude --json" makes "--json" the pattern. False is returned only when no
      // argument follows.
      if (arg == name) {
        if (i + 1 >= args.size()) return false;
        // Moving i on keeps the loop from reading the value again as a word or an option. The
        // reference arg stays bound to the option's own element, so messages built afterwards
        // still name the option.
        value = args[++i];
        return true;
      }
      // The extra 1 skips the "=": for "--to=cbz" the name has 4 characters and the value starts
      // at index 5. The caller must have matched the "=" form already; "--to=" then gives an empty
      // value.
      value = arg.substr(name.size() + 1);
      return true;
    };
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "-q") {
      options.quiet = true;
    } else if (arg == "--test") {
      testGiven = true;
    } else if (arg == "-r" || arg == "--recursive") {
      options.recursive = true;
    } else if (arg == "--verify") {
      options.verify = true;
    } else if (arg == "--to" || startsWith(arg, "--to=")) {
      std::string value;
      // Only these two lower-case words pass, and Convert relies on that when it uses the value as
      // the suffix of the ZIP's name.
      if (!valueOf("--to", value) || (value != "cbz" && value != "zip")) return fail("--to takes cbz or zip");
      options.convertTo = value;
    } else if (arg == "--stop-on-error") {
      options.stopOnError = true;
    } else if (arg == "-O") {
      options.toStdout = true;
    } else if (arg == "-d" || arg == "--into-folder") {
      options.intoFolder = true;
    } else if (arg == "--exclude" || startsWith(arg, "--exclude=")) {
      std::string value;
      // An empty pattern is refused in both spellings, "--exclude=" and "--exclude" followed by an
      // empty argument.
      if (!valueOf("--exclude", value) || value.empty()) return fail("--exclude needs a pattern");
      options.excludes.push_back(value);
    } else if (arg == "--password-stdin") {
      options.passwordFromStdin = true;
    } else if (arg == "--keyring") {
      options.keyring = true;
    } else if (arg == "--remember") {
      options.keyring = options.remember = true;
    } else if (arg == "--password-file" || startsWith(arg, "--password-file=")) {
      std::string value;
      if (!valueOf("--password-file", value) || value.empty())
        return fail("--password-file needs a file with one password a line, or - for standard input");
      options.passwordFile = value;
    } else if (arg == "--overwrite" || startsWith(arg, "--overwrite=")) {
      std::string value;
      if (!valueOf("--overwrite", value)) return fail("--overwrite needs a value: always, skip or stop");
      auto mode = overwriteNamed(value);
      if (!mode) return fail("--overwrite takes always, skip or stop, not '" + value + "'");
      // The optional records that the option was given at all. The checks below test for its
      // presence, so even a mode equal to the default behaviour is refused for commands other than
      // x.
      options.overwrite = mode;
    } else if (arg == "--max-memory" || startsWith(arg, "--max-memory=")) {
      std::string value;
      if (!valueOf("--max-memory", value)) return fail("--max-memory needs an amount, such as 4096 or 4G");
      // 0 means "no amount" from memoryMiBNamed but "not given" in Options. Parsing therefore has
      // to end here on 0, or a mistyped limit would silently become the default one.
      options.maxMemoryMiB = memoryMiBNamed(value);
      if (options.maxMemoryMiB == 0)
        return fail("--max-memory takes whole MiB or an amount with K, M or G (at least 1M), not '" + value + "'");
    } else if (arg == "-e" || arg == "--encoding" || startsWith(arg, "--encoding=")) {
      std::string value;
      // The short form takes its value only from the next argument: "-ecp866" does not reach this
      // branch and ends as an unknown option.
      if (!valueOf(arg == "-e" ? "-e" : "--encoding", value) || value.empty())
        return fail(arg + " needs a code page, such as cp866 or cp932");
      // "auto" becomes the empty string that also stands for the option not being given, so a
      // later "-e auto" cancels an earlier "-e cp866". It must be cleared before the check below,
      // which would otherwise look for a code page called "auto".
      if (value == "auto") value.clear();
      if (!value.empty() && !encodingKnown(value))
        return fail("unknown encoding '" + value + "' (any name 'iconv -l' lists, such as cp437, cp866 or cp932)");
      options.encoding = value;
    } else if (arg == "-o" || arg == "--output" || startsWith(arg, "--output=")) {
      std::string value;
      if (!valueOf(arg == "-o" ? "-o" : "--output", value)) return fail(arg + " needs a folder");
      // Convert reads an empty outputDir as "beside the archive", so an empty value typed by the
      // user must not get through as a folder.
      if (value.empty()) return fail("the output folder must not be empty");
      options.outputDir = value;
      outputGiven = true;
    } else if (startsWith(arg, "-o") && arg.size() > 2 && arg[2] != '-') {
      // The attached form: "-oout" gives the folder "out". A dash right after "-o" is excluded by
      // the condition, so "-o-x" ends as an unknown option.
      options.outputDir = arg.substr(2);
      outputGiven = true;
    } else if (arg == "-p" || startsWith(arg, "--password") || startsWith(arg, "-p")) {
      // This branch has to stay behind those for --password-stdin and --password-file, since its
      // prefix test would catch both. Unlike the unknown-option message, this one does not repeat
      // the argument, so a password typed as "-pWORD" is not echoed.
      return fail("passwords are never taken from the command line, where other users can see them; "
                  "type them when asked, or use --password-stdin or --password-file");
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }

  // Help and version are answered before the words are looked at, so they need neither a command
  // nor an archive. Help wins when both are given. A bad option anywhere on the line still fails
  // first, because the loop has already returned.
  if (help || version) {
    options.command = help ? Command::Help : Command::Version;
    return ParseResult{options, {}};
  }
  if (words.empty()) return fail("no command given");
  // The first word is the command wherever it stands among the options: "--json l a.rar" and "l
  // --json a.rar" parse alike.
  auto command = commandNamed(words[0]);
  if (!command) return fail("unknown command '" + words[0] + "'");
  options.command = *command;
  const bool audit = options.command == Command::Audit;
  const bool convert = options.command == Command::Convert;
  // Options that belong to one command are refused for the others, not ignored, so a misplaced one
  // ends as a usage error.
  if (testGiven && !audit) return fail("--test applies to audit");
  if (options.recursive && !audit) return fail("-r applies to audit");
  if ((options.verify || !options.convertTo.empty()) && !convert) return fail("--to and --verify apply to convert");
  // Both commands take a list of paths and return inside this block. The checks after it therefore
  // deal only with l, lt, i, t and x, where the second word is the one archive.
  if (audit || convert) {
    if (words.size() < 2) return fail(audit ? "no file or folder given" : "no archive given");
    if (convert && options.convertTo.empty()) return fail("convert needs --to cbz or --to zip");
    // The password, keyring, memory, encoding and -q options are not tested here and reach both
    // commands as given.
    if (!options.excludes.empty() || options.overwrite || options.toStdout || options.intoFolder ||
        options.stopOnError)
      return fail(std::string(audit ? "audit" : "convert") + " takes none of --exclude, --overwrite, -O, -d, --stop-on-error");
    if (outputGiven && audit) return fail("-o applies to x and convert");
    if (options.json && convert) return fail("--json applies to l, lt, i, t, x and audit");
    options.paths.assign(words.begin() + 1, words.end());
    options.archive = options.paths.front();
    options.testData = testGiven;
    // The "." that Options starts with would gather every ZIP in the current folder; Convert takes
    // the empty string as each archive's own folder.
    if (!outputGiven) options.outputDir.clear();  // convert: beside each archive
    return ParseResult{options, {}};
  }
  if (words.size() < 2) return fail("no archive given");
  options.archive = words[1];
  const bool listing = options.command == Command::List || options.command == Command::ListTechnical;
  // i and t work on the archive as a whole, so neither entry names nor --exclude have a meaning
  // for them.
  const bool selects = listing || options.command == Command::Extract;
  // Words from the third on are entry names. "t a.rar b.rar" is thus a usage error, where dropping
  // b.rar would look as if it had been tested.
  if (words.size() > 2) {
    if (!selects) return fail("only l, lt and x take entry names");
    options.names.assign(words.begin() + 2, words.end());
  }
  if (!options.excludes.empty() && !selects) return fail("--exclude applies to l, lt and x");
  // The command is part of the condition so that "l --json -O" gets the answer "-O applies to x"
  // further down, which names the real mistake.
  if (options.json && options.command == Command::Extract && options.toStdout)
    return fail("--json and -O both write to standard output; use one");
  if ((outputGiven || options.overwrite) && options.command != Command::Extract)
    return fail("-o and --overwrite apply to x");
  if (options.toStdout && options.command != Command::Extract) return fail("-O applies to x");
  // Both would take lines from the same stream. A password file with a real name may be combined
  // with --password-stdin.
  if (options.passwordFile == "-" && options.passwordFromStdin)
    return fail("--password-file=- and --password-stdin both read standard input; use one");
  if (options.intoFolder && options.command != Command::Extract) return fail("-d applies to x");
  // The command is known to be x here, because -d and -O with another command have been refused
  // above. What is left to check is whether the options of x agree with each other.
  if (options.intoFolder && options.toStdout) return fail("-O writes no files: -d does not apply");
  if (options.toStdout && (outputGiven || options.overwrite)) return fail("-O writes no files: -o and --overwrite do not apply");
  if (options.stopOnError && options.command != Command::Test && options.command != Command::Extract)
    return fail("--stop-on-error applies to t and x");
  return ParseResult{options, {}};
}

// The raw literal prints its line breaks and spaces as they stand, and its text must not contain a
// closing parenthesis directly followed by a double quote, which would end it. Options, defaults
// and exit codes are repeated here by hand, so a change in the parser needs the same change in
// this text.
std::string helpText() {
  return R"(Usage: quillfen-cli [OPTIONS] COMMAND ARCHIVE [PATTERN...]
       quillfen-cli audit [--test] [--json] [-r] PATH...
       quillfen-cli convert --to cbz|zip [-o DIR] [--verify] ARCHIVE...

Reads RAR archives (plain, multi-volume and self-extracting).

Commands:
  l     list the entries: sizes, ratio, date, attributes, CRC and name;
        folders end with '/', links show 'name -> target', encrypted
        entries are marked with '*'
  lt    technical listing: every field of every entry, link targets,
        dictionary sizes and times to the second
  i     the archive's facts (version, sizes, dictionary, flags, comment)
  t     test every entry against its checksum
  x     extract all entries, or those the PATTERNs select, with their paths
  audit   report each archive set among the files and folders given
          once, whichever of its volumes is met: format, version,
          self-extractor, solid, largest dictionary, encryption, entries,
          sizes, volumes at hand and missing, damage, names read in a code
          page, archives inside, and whether it is a comic. Nothing is
          asked: a password or a volume not at hand is reported. Exit
          code: 0 when every set is whole, else as for t
  convert write each archive's entries into a new ZIP (.cbz or .zip) beside
          it or in the -o folder: every entry checked against its checksum,
          images stored, other files deflated, names, times and order
          kept. An existing file is never replaced, and an archive with a
          damaged entry gives no ZIP. Passwords are asked as for x; the ZIP
          is not encrypted

Selecting entries (l, lt, x):
  PATTERN              a stored path or a shell-style pattern ('*.jpg',
                       'docs/*', '?', '[...]'; quote it so the shell leaves it
                       alone), matched against the whole stored path; '*'
                       also matches '/'. An entry whose folder matches is
                       selected too, so a folder's name takes everything
                       below it. A PATTERN that matches nothing is an error.
  --exclude=PATTERN    leave out the entries PATTERN matches (and everything
                       below a matching folder); may be given many times

Options:
  --json               audit: one JSON document per set, one per line;
                       otherwise one JSON document: for l, lt and i
                       {"entries": [...], "archive": {...}}, written as the
                       entries are read; for t and x the per-entry results
                       {"archive": ..., "results": [{"name", "result",
                       "cause"}], "ok": N, "failed": N}
  -o DIR, --output=DIR x: extract into DIR (created when missing; default:
                       the current folder); convert: write the ZIPs there
                       (default: beside each archive)
  -d, --into-folder    x: extract into a new folder named after the archive
                       (its name without volume suffix and extension, with
                       a number in brackets added if that exists), inside
                       the output folder
  -O                   x: write the selected entries' data to standard output,
                       one after the other, instead of creating files;
                       results and errors go to standard error
  --overwrite=MODE     x: when a file exists: always (replace it), skip (keep
                       it) or stop (end the extraction). Without this option
                       you are asked on a terminal; without a terminal
                       existing files are kept and the run says so. Two
                       entries that go to the same path follow it too, and
                       the summary names the second as kept or replaced.
  --test               audit: test every entry against its checksum, as t
                       does; without it only the headers are read, which
                       costs about what l costs
  -r, --recursive      audit: look into the folders below the ones given
  --to=FORMAT          convert: cbz (for comic readers) or zip
  --verify             convert: read the written ZIP back and compare every
                       entry with what the archive held
  --stop-on-error      t, x: end at the first entry that fails. Without it
                       the run goes on with the next entry and ends with a
                       summary of what was OK and what failed.
  --max-memory=SIZE    the most memory unpacking one entry may take (MiB, or
                       with a K, M or G suffix; default 1G). An entry that
                       needs more, such as one with a huge dictionary, fails
                       and says so; raise the limit for archives you trust.
  -e NAME, --encoding=NAME
                       the code page of names that older archives stored
                       without a Unicode form (DOS and Windows archivers):
                       any name 'iconv -l' lists, such as cp437, cp850,
                       cp852, cp866, cp932, cp936, cp949, cp950 or cp1251;
                       auto (the default) takes the code page of your locale
                       (LC_ALL, LC_CTYPE, LANG), refined by what the names
                       themselves look like. Bytes the code page cannot read
                       show as %XX.
  --password-stdin     read passwords from standard input, one line for each
                       request, in order. Otherwise they are asked on the
                       terminal without echo. Passwords are never taken from
                       the command line.
  --keyring            try the password kept for the archive in the
                       desktop's keyring (Secret Service) before asking;
                       it is found by the archive's contents, not its path
  --remember           keep the password that was asked for (or read from
                       standard input) in the keyring when the run succeeded
                       with it (implies --keyring)
  --password-file=FILE l, lt, i, t, x: try the passwords in FILE, one a line
                       (- reads them from standard input), and go on with
                       the first that fits; says which line it was, never
                       the password. None fitting ends the run with exit
                       code 3.
  -q                   print only failures (no OK lines, no summary when all
                       went well)
  --version            show the program's version
  -h, --help           show this text

A missing volume is asked for on the terminal; without a terminal on
standard input it is refused, and t and x still handle every entry that the
volumes at hand hold whole. Given a volume from the middle of a set, entries
that start in an earlier, missing volume are reported and skipped. Progress
and speed are shown on standard error when it is a terminal. Names are shown
with control and text-direction characters escaped.

Exit codes:
  0   success
  2   damaged or unreadable archive data (also: not an archive, no such
      archive, a folder given as the archive, unsupported format or method,
      library not found, or failures of different kinds)
  3   wrong or missing password (the only kind of failure)
  4   missing volume (the only kind of failure)
  5   cannot write the output (the only kind of failure; also
      --overwrite=stop met an existing file, or two entries went to one
      path and one was kept or replaced)
  64  bad usage (also: a PATTERN that matches no entry)
  130 interrupted by Ctrl+C (the file being written is removed)
)";
}

// QUILLFEN_VERSION has to be a macro that expands to a string literal, as the three pieces are
// joined by the compiler. The space before it matters: without one, the name would be read as a
// literal suffix.
std::string versionText() { return "quillfen-cli " QUILLFEN_VERSION "\n"; }

}  // namespace cli
