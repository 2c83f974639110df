// The parts of quillfen-cli on their own: the command line, the exit code
// rules, JSON strings and the listing's text helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "ArchiveFolderName.h"
#include "ArchiveSets.h"
#include "CommandLine.h"
#include "Json.h"
#include "Listing.h"
#include "EntryResults.h"
#include "Outcome.h"
#include "Patterns.h"
#include "Terminal.h"

namespace {

using cli::Command;
using cli::OverwriteMode;

std::vector<std::string> words(std::initializer_list<const char*> list) {
  std::vector<std::string> args{"quillfen-cli"};
  for (const char* w : list) args.emplace_back(w);
  return args;
}

TEST(CommandLine, AcceptsEachCommandWithItsOptions) {
  auto r = cli::parseCommandLine(words({"x", "-o", "out dir", "--overwrite=skip", "a.rar", "docs", "b.txt"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->command, Command::Extract);
  EXPECT_EQ(r.options->archive, "a.rar");
  EXPECT_EQ(r.options->outputDir, "out dir");
  EXPECT_EQ(r.options->overwrite, OverwriteMode::Skip);
  EXPECT_EQ(r.options->names, (std::vector<std::string>{"docs", "b.txt"}));

  r = cli::parseCommandLine(words({"--json", "lt", "a.rar"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->command, Command::ListTechnical);
  EXPECT_TRUE(r.options->json);

  r = cli::parseCommandLine(words({"x", "--overwrite", "stop", "-o/tmp/o", "--password-stdin", "a.rar"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->overwrite, OverwriteMode::Stop);
  EXPECT_EQ(r.options->outputDir, "/tmp/o");
  EXPECT_TRUE(r.options->passwordFromStdin);
  EXPECT_EQ(r.options->outputDir, "/tmp/o");

  // After "--" a name that starts with a dash is an archive, not an option.
  r = cli::parseCommandLine(words({"t", "--", "-odd.rar"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->archive, "-odd.rar");

  r = cli::parseCommandLine(words({"x", "-q", "-O", "--stop-on-error", "--exclude", "*.tmp", "--exclude=old/",
                                   "a.rar", "*.jpg"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->quiet && r.options->toStdout && r.options->stopOnError);
  EXPECT_EQ(r.options->excludes, (std::vector<std::string>{"*.tmp", "old/"}));
  EXPECT_EQ(r.options->names, std::vector<std::string>{"*.jpg"});

  EXPECT_EQ(cli::parseCommandLine(words({"--version"})).options->command, Command::Version);

  // Memory amounts: whole MiB, or binary K/M/G units.
  const std::pair<const char*, uint32_t> amounts[] = {
      {"--max-memory=512", 512}, {"--max-memory=4G", 4096}, {"--max-memory=2GiB", 2048},
      {"--max-memory=1536m", 1536}, {"--max-memory=2048K", 2}};
  for (const auto& [arg, mib] : amounts) {
    r = cli::parseCommandLine(words({"t", arg, "a.rar"}));
    ASSERT_TRUE(r.options) << arg << ": " << r.error;
    EXPECT_EQ(r.options->maxMemoryMiB, mib) << arg;
  }

  r = cli::parseCommandLine(words({"l", "a.rar", "--help"}));
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->command, Command::Help);
}

TEST(IntoFolder, NameDropsVolumeSuffixAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/data/photos.rar", "photos"},           {"photos.part01.rar", "photos"},
      {"Photos.PART3.RAR", "Photos"},           {"set.r00", "set"},
      {"comic.cbr", "comic"},                   {"setup.part2.exe", "setup"},
      {"notes.v2.rar", "notes.v2"},             {"album.partial.rar", "album.partial"},
      {"archive.zip", "archive"},               {"plain", "plain"},
      {"dir/.rar", ".rar"},                     {"..", "extracted"},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderNameForArchive(path), folder) << path;
}

// Volume names of both namings, and the names of the volumes beside them.
TEST(ArchiveSets, VolumeNamesPlaceAFileInItsSet) {
  const struct {
    const char* name;
    bool volume;
    const char* stem;
    bool newNaming;
    unsigned number;
    const char* secondVolume;  // volumePath(number 1 of the newer naming, 1 of the older)
  } cases[] = {
      {"book.part03.rar", true, "book", true, 3, "book.part01.rar"},
      {"Book.Part7.CBR", true, "Book", true, 7, "Book.part1.CBR"},
      {"setup.part1.exe", true, "setup", true, 1, "setup.part1.rar"},
      {"old.rar", true, "old", false, 0, "old.r00"},
      {"old.r00", true, "old", false, 1, "old.r00"},
      {"OLD.S01", true, "OLD", false, 102, "OLD.R00"},
      {"notes.txt", false, "", false, 0, ""},
      {"my.party.rar", true, "my.party", false, 0, "my.party.r00"},
  };
  for (const auto& c : cases) {
    const auto volume = cli::volumeNameOf(c.name);
    ASSERT_EQ(volume.has_value(), c.volume) << c.name;
    if (!volume) continue;
    EXPECT_EQ(volume->stem, c.stem) << c.name;
    EXPECT_EQ(volume->newNaming, c.newNaming) << c.name;
    EXPECT_EQ(volume->number, c.number) << c.name;
    EXPECT_EQ(cli::volumePath("", *volume, 1), c.secondVolume) << c.name;
  }
}

// audit and convert take any number of paths; convert writes beside each
// archive unless -o is given.
TEST(CommandLine, AuditAndConvertTakeManyPaths) {
  auto r = cli::parseCommandLine(words({"audit", "--test", "-r", "--json", "shelf", "b.rar"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->command, cli::Command::Audit);
  EXPECT_EQ(r.options->paths, (std::vector<std::string>{"shelf", "b.rar"}));
  EXPECT_TRUE(r.options->testData && r.options->recursive && r.options->json);

  r = cli::parseCommandLine(words({"convert", "--to=cbz", "--verify", "a.cbr", "b.cbr"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->convertTo, "cbz");
  EXPECT_TRUE(r.options->verify);
  EXPECT_EQ(r.options->outputDir, "");
  r = cli::parseCommandLine(words({"convert", "--to", "zip", "-o", "out", "a.cbr"}));
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->outputDir, "out");
}

TEST(CommandLine, RejectsBadUsageWithAReason) {
  const struct {
    std::vector<std::string> args;
    const char* reasonPart;
  } cases[] = {
      {words({}), "no command"},
      {words({"q", "a.rar"}), "unknown command"},
      {words({"l"}), "no archive"},
      {words({"t", "a.rar", "extra"}), "only l, lt and x take entry names"},
      {words({"t", "--exclude=x", "a.rar"}), "--exclude applies"},
      {words({"l", "-O", "a.rar"}), "-O applies to x"},
      {words({"x", "-O", "-o", "d", "a.rar"}), "-O writes no files"},
      {words({"x", "-O", "--json", "a.rar"}), "both write to standard output"},
      {words({"l", "--stop-on-error", "a.rar"}), "applies to t and x"},
      {words({"l", "-o", "dir", "a.rar"}), "apply to x"},
      {words({"x", "--overwrite=sometimes", "a.rar"}), "always, skip or stop"},
      {words({"x", "a.rar", "--overwrite"}), "needs a value"},
      {words({"x", "a.rar", "-o"}), "needs a folder"},
      {words({"--frobnicate", "l", "a.rar"}), "unknown option"},
      {words({"t", "-d", "a.rar"}), "-d applies to x"},
      {words({"x", "-d", "-O", "a.rar"}), "-d does not apply"},
      {words({"t", "--max-memory=0", "a.rar"}), "at least 1M"},
      {words({"t", "--max-memory=lots", "a.rar"}), "at least 1M"},
      {words({"t", "--max-memory=1000K", "a.rar"}), "at least 1M"},
      {words({"t", "--max-memory=9999999999G", "a.rar"}), "at least 1M"},
      {words({"t", "a.rar", "--max-memory"}), "needs an amount"},
      {words({"-p", "secret", "l", "a.rar"}), "never taken from the command line"},
      {words({"-psecret", "l", "a.rar"}), "never taken from the command line"},
      {words({"--password=secret", "l", "a.rar"}), "never taken from the command line"},
      {words({"audit"}), "no file or folder"},
      {words({"convert", "a.rar"}), "needs --to"},
      {words({"convert", "--to=rar", "a.rar"}), "cbz or zip"},
      {words({"t", "--test", "a.rar"}), "--test applies to audit"},
      {words({"x", "--verify", "a.rar"}), "apply to convert"},
      {words({"audit", "-o", "d", "shelf"}), "-o applies to x and convert"},
      {words({"convert", "--to", "cbz", "--json", "a.rar"}), "--json applies"},
  };
  for (const auto& c : cases) {
    const auto r = cli::parseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.reasonPart;
    EXPECT_NE(r.error.find(c.reasonPart), std::string::npos) << r.error;
  }
}

TEST(CommandLine, HelpDocumentsCommandsOptionsAndCodes) {
  const std::string help = cli::helpText();
  for (const char* part : {" l ", " lt ", " i ", " t ", " x ", "--json", "--password-stdin", "--overwrite=", "-o DIR",
                           "--exclude=PATTERN", "  -O  ", "--stop-on-error", "  -q  ", "--version",
                           "  0 ", "  2 ", "  3 ", "  4 ", "  5 ", "  64 "})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

cli::Outcome withCodes(std::initializer_list<int32_t> codes, TRAROperation operation = roTest) {
  cli::Outcome o;
  for (int32_t c : codes) o.recordError(c, operation);
  return o;
}

TEST(ExitCode, FollowsWhatWentWrong) {
  cli::Outcome passwordAsked = withCodes({ERAR_BAD_DATA});
  passwordAsked.passwordRequested = true;
  cli::Outcome headerPasswordWrong = withCodes({99}, roInitArchive);
  headerPasswordWrong.passwordRequested = true;
  cli::Outcome passwordRefused = withCodes({ERAR_UNKNOWN});
  passwordRefused.passwordRequested = passwordRefused.passwordRefused = true;
  cli::Outcome volumeRefused = withCodes({ERAR_UNKNOWN});
  volumeRefused.volumeRefused = true;
  cli::Outcome stopped;
  stopped.replaceStopped = true;
  cli::Outcome noLibrary = withCodes({99}, roInitArchive);
  noLibrary.libraryMissing = true;

  const struct {
    const char* what;
    cli::Outcome outcome;
    bool succeeded;
    int exitCode;
  } cases[] = {
      {"clean run", {}, true, 0},
      {"zero and end codes are no errors", withCodes({0, 10}), true, 0},
      {"failed without any code", {}, false, 2},
      {"bad data", withCodes({ERAR_BAD_DATA}), false, 2},
      {"not an archive", withCodes({99}, roInitArchive), false, 2},
      {"unsupported method", withCodes({ERAR_UNKNOWN_FORMAT}), false, 2},
      {"reported error despite a true result", withCodes({ERAR_BAD_DATA}), true, 2},
      // The library tells a wrong password apart: bad data after one is damage.
      {"bad data after a password", passwordAsked, false, 2},
      {"wrong password", withCodes({ERAR_BAD_PASSWORD}), false, 3},
      {"wrong password or damaged data", withCodes({ERAR_BAD_PASSWORD_OR_DATA}), false, 3},
      {"header password wrong", headerPasswordWrong, false, 3},
      {"no password to give", passwordRefused, false, 3},
      {"volume cannot be opened", withCodes({ERAR_EOPEN}), false, 4},
      {"volume refused", volumeRefused, false, 4},
      {"cannot create output", withCodes({ERAR_ECREATE}, roExtract), false, 5},
      {"write error", withCodes({ERAR_EWRITE}, roExtract), false, 5},
      {"close error on output", withCodes({ERAR_ECLOSE}, roExtract), false, 5},
      {"close error on the archive", withCodes({ERAR_ECLOSE}, roInitArchive), false, 2},
      {"stopped at an existing file", stopped, false, 5},
      {"library missing", noLibrary, false, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cli::exitCodeFor(c.outcome, c.succeeded), c.exitCode) << c.what;
    EXPECT_EQ(cli::failureMessage(c.outcome, c.succeeded).empty(), c.exitCode == 0) << c.what;
  }
  EXPECT_NE(cli::failureMessage(withCodes({ERAR_UNKNOWN_FORMAT}), false).find("(code 14)"), std::string::npos);
}

TEST(Json, StringsAreEscapedAndAlwaysValidUtf8) {
  EXPECT_EQ(cli::jsonString(std::string_view("a\"b\\c")), R"("a\"b\\c")");
  EXPECT_EQ(cli::jsonString(std::string_view("tab\tnl\n\x01\x7f")), R"("tab\tnl\n\u0001\u007F")");
  EXPECT_EQ(cli::jsonString(std::string_view("caf\xC3\xA9")), "\"caf\xC3\xA9\"");
  // Bytes that are no UTF-8 (a name from a system with another 8-bit
  // encoding) are read as Latin-1, never written raw; C1 controls escaped.
  EXPECT_EQ(cli::jsonString(std::string_view("a\xFF\xC6")), "\"a\xC3\xBF\xC3\x86\"");
  EXPECT_EQ(cli::jsonString(std::string_view("\x9B" "2J")), R"("\u009B2J")");
  EXPECT_EQ(cli::jsonString(std::u16string_view(u"gpj\u202E.exe\u200B")), R"("gpj\u202E.exe\u200B")");
  // UTF-16: a pair becomes one 4-byte character; a lone surrogate stays escaped.
  EXPECT_EQ(cli::jsonString(std::u16string_view(u"\xD83D\xDE00")), "\"\xF0\x9F\x98\x80\"");
  EXPECT_EQ(cli::jsonString(std::u16string_view(u"x\xD800y")), R"("x\uD800y")");
}

// The whole listing document of --json, as the writer streams it.
std::string listingJson(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries) {
  std::string doc;
  cli::ListingWriter writer(cli::ListingWriter::Kind::Short, true, "a.rar", [&](const std::string& t) { doc += t; });
  for (const auto& e : entries) writer.entry(e);
  writer.finish(info, true);
  return doc;
}

TEST(Json, DocumentUsesThePropertyAndFieldNames) {
  TRARArchiveInformation info;
  TRARFileItem item;
  item.FileName = "dir/a.txt";
  item.FileNameW = u"dir/a.txt";
  item.CompressedSize = 5;
  item.UnCompressedSize = 4294967296ull;
  item.HostOS = u"Unix";
  item.CRC32 = u"ABC";
  item.Attributes = 0x81A4;
  item.Time = {2024, 2, 29, 23, 59, 58};
  item.CompressionMethod = 0x33;
  item.ArchiverVersion = 29;
  item.Encrypted = true;
  item.UnixTime = 1709251198;
  item.LinkTarget = u"b.txt";
  const std::string doc = listingJson(info, {item, item});
  for (const char* key : {"Opened", "FileName", "ArchiverMajorVersion", "ArchiverMinorVersion", "DictionarySize",
                          "Encryption", "Solid", "HostOS", "TotalFiles", "CompressedSize", "UnCompressedSize",
                          "HeaderEncrypted", "MultiVolume", "Volumes", "ArchiveComment", "FileComment", "Comment",
                          "CommentCut", "CommentDamaged", "Signed", "Locked", "Recovery", "SFX"})
    EXPECT_NE(doc.find(std::string("\"") + key + "\": "), std::string::npos) << key;
  EXPECT_NE(doc.find(R"("FileNameW": "dir/a.txt", "CompressedSize": 5, "UnCompressedSize": 4294967296, )"
                     R"("HostOS": "Unix", "CRC32": "ABC", "Attributes": 33188, "Comment": "", )"
                     R"("Time": "2024-02-29T23:59:58", "CompressionMethod": 51, "ArchiverVersion": 29, )"
                     R"("Encrypted": true, "Directory": false, "LinkTarget": "b.txt", "DictionarySize": 0, )"
                     R"("ModificationTime": "2024-02-29T23:59:58Z")"),
            std::string::npos)
      << doc;
  EXPECT_EQ(doc.rfind("{\"entries\": [\n{", 0), 0u) << doc;
  EXPECT_NE(doc.find("},\n{"), std::string::npos) << "entries separated by commas";
  EXPECT_EQ(listingJson(info, {}).rfind("{\"entries\": [],\n\"archive\": {", 0), 0u) << listingJson(info, {});
}

TEST(Listing, NamesShowWhatTheEntryIsAndTotalsNeverWrap) {
  TRARFileItem folder;
  folder.FileNameW = u"docs";
  folder.Directory = true;
  TRARFileItem link;
  link.FileNameW = u"latest";
  link.LinkTarget = u"v2/\x202Etxt.exe";
  TRARFileItem secret;
  secret.FileNameW = u"s.txt";
  secret.Encrypted = true;
  EXPECT_EQ(cli::displayName(folder), "docs/");
  EXPECT_EQ(cli::displayName(link), "latest -> v2/<U+202E>txt.exe");
  EXPECT_EQ(cli::displayName(secret), "*s.txt");

  // A thousand entries of 2^62 bytes: the sum stops at the largest value
  // and says so, instead of wrapping to a small number.
  TRARFileItem huge;
  huge.FileNameW = u"h";
  huge.UnCompressedSize = huge.CompressedSize = 1ull << 62;
  std::string text;
  cli::ListingWriter writer(cli::ListingWriter::Kind::Short, false, "a.rar", [&](const std::string& t) { text += t; });
  for (int i = 0; i < 1000; ++i) writer.entry(huge);
  writer.finish(TRARArchiveInformation{}, true);
  EXPECT_NE(text.find("18446744073709551615+ 18446744073709551615+  100% 1000 entries\n"), std::string::npos)
      << text.substr(text.size() - 200);
}

// The short listing's line is put together by hand; it keeps the columns
// of "%12llu %12llu %5s %s %-10s %8s NAME" with "%04d-%02d-%02d %02d:%02d:%02d".
TEST(Listing, ShortLineKeepsItsColumns) {
  const struct {
    uint64_t unpacked, packed;
    TDateTime time;
    const char* want;
  } cases[] = {
      {1234, 617, {2024, 7, 4, 9, 5, 2},
       "        1234          617   50% 2024-07-04 09:05:02 -rw-r--r--     ABCD f.txt\n"},
      {0, 0, {0, 0, 0, 0, 0, 0}, "           0            0     - 0000-00-00 00:00:00 -rw-r--r--     ABCD f.txt\n"},
      {UINT64_MAX, 1, {12345, 12, 31, 23, 59, 58},
       "18446744073709551615            1    0% 12345-12-31 23:59:58 -rw-r--r--     ABCD f.txt\n"},
  };
  for (const auto& c : cases) {
    TRARFileItem e;
    e.FileNameW = u"f.txt";
    e.UnCompressedSize = c.unpacked;
    e.CompressedSize = c.packed;
    e.Time = c.time;
    e.Attributes = 0100644;
    e.HostOS = u"Unix";
    e.CRC32 = u"ABCD";
    std::string text;
    cli::ListingWriter writer(cli::ListingWriter::Kind::Short, false, "a.rar", [&](const std::string& t) { text += t; });
    writer.entry(e);
    EXPECT_NE(text.find(c.want), std::string::npos) << text;
  }
  EXPECT_EQ(cli::dateTimeText({-5, 1, 2, 3, 4, 5}), "-005-01-02 03:04:05") << "as %04d puts a sign";
}

TEST(Patterns, SelectByShellPatternsFoldersAndExcludes) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.jpg", "a.jpg", true},           {"*.jpg", "pics/a.jpg", true},   {"*.jpg", "a.jpeg", false},
      {"docs/*", "docs/a.txt", true},     {"docs/*", "docsx/a", false},    {"docs", "docs/sub/a.txt", true},
      {"docs/", "docs/a.txt", true},      {"doc", "docs/a.txt", false},    {"?.txt", "a.txt", true},
      {"?.txt", "ab.txt", false},         {"[ab].txt", "b.txt", true},     {"[ab].txt", "c.txt", false},
      {"a[1].txt", "a[1].txt", true},     {"A.TXT", "a.txt", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cli::patternMatches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;

  cli::Selection selection({"*.txt", "nothing*"}, {"old", "*~"});
  EXPECT_TRUE(selection.wants("a.txt"));
  EXPECT_FALSE(selection.wants("old/b.txt")) << "below an excluded folder";
  EXPECT_FALSE(selection.wants("c.txt~"));
  EXPECT_FALSE(selection.wants("d.jpg"));
  EXPECT_EQ(selection.unmatched(), std::vector<std::string>{"nothing*"});
  EXPECT_TRUE(cli::Selection({}, {}).everything());
}

TEST(EntryResults, ExitCodeSummaryAndJson) {
  using cli::EntryResult;
  const struct {
    const char* what;
    std::vector<int> failures;
    int exitCode;
  } cases[] = {
      {"all OK", {}, 0},
      {"only refused passwords", {3, 3}, 3},
      {"only missing volumes", {4}, 4},
      {"only writing", {5, 5}, 5},
      {"mixed kinds", {3, 5}, 2},
      {"damaged", {2}, 2},
  };
  for (const auto& c : cases) {
    cli::EntryResults results(false);
    results.add({"ok.txt", EntryResult::Ok, {}, 0});
    for (int code : c.failures) results.add({"bad", EntryResult::Failed, "why", code});
    EXPECT_EQ(results.exitCode(), c.exitCode) << c.what;
  }
  cli::EntryResults run(false);
  run.addRunFailure("damaged header", 2);
  EXPECT_EQ(run.exitCode(), 2);

  cli::EntryResults many(true);
  many.add({"a", EntryResult::Ok, {}, 0});
  many.add({"k", EntryResult::Kept, "exists", 0});
  for (int i = 0; i < 12; ++i) many.add({std::string("f").append(std::to_string(i)), EntryResult::Failed, "bad \"data\"", 2});
  EXPECT_EQ(many.summary(), "1 OK, 12 failed, 1 kept: f0, f1, f2, f3, f4, f5, f6, f7, f8, f9 and 2 more");
  const std::string doc = many.json("x.rar");
  EXPECT_NE(doc.find(R"({"name": "a", "result": "ok", "cause": null})"), std::string::npos) << doc;
  EXPECT_NE(doc.find(R"({"name": "f0", "result": "failed", "cause": "bad \"data\""})"), std::string::npos);
  EXPECT_NE(doc.find(R"("ok": 1, "failed": 12, "kept": 1, "replaced": 0, "errors": []})"), std::string::npos);
}

TEST(EntryFailure, CauseNamesTheReasonAndTheFile) {
  cli::EntryFailureFacts full;
  full.code = ERAR_EWRITE;
  full.systemError = ENOSPC;
  full.target = "out/a.txt";
  cli::EntryFailureFacts denied = full;
  denied.code = ERAR_ECREATE;
  denied.systemError = EACCES;
  cli::EntryFailureFacts refused = full;
  refused.code = ERAR_ECREATE;
  refused.systemError = ENOENT;  // left over from a file query: no cause of this failure
  cli::EntryFailureFacts wrongPassword;
  wrongPassword.passwordAsked = wrongPassword.passwordGiven = wrongPassword.passwordRefused = true;
  cli::EntryFailureFacts noPassword;
  noPassword.passwordAsked = noPassword.passwordRefused = true;
  cli::EntryFailureFacts cut;
  cut.code = ERAR_EOPEN;
  cut.missingVolume = "a.part3.rar";
  cli::EntryFailureFacts crc;
  crc.code = ERAR_BAD_DATA;
  const struct {
    const char* what;
    cli::EntryFailureFacts facts;
    const char* cause;
    int exitCode;
  } cases[] = {
      {"disk full", full, "cannot write out/a.txt: No space left on device", 5},
      {"permission", denied, "cannot write out/a.txt: Permission denied", 5},
      {"refused path", refused, "refused or cannot be created: out/a.txt", 5},
      {"wrong password", wrongPassword, "wrong password", 3},
      {"no password", noPassword, "encrypted, and no password was given", 3},
      {"cut short", cut, "cut short: volume a.part3.rar is missing", 4},
      {"checksum", crc, "checksum error or damaged data", 2},
  };
  for (const auto& c : cases) {
    const cli::EntryFailure failure = cli::describeEntryFailure(c.facts);
    EXPECT_EQ(failure.cause.rfind(c.cause, 0), 0u) << c.what << ": " << failure.cause;
    EXPECT_EQ(failure.exitCode, c.exitCode) << c.what;
  }
}

TEST(Listing, AttributesRatioAndControlCharacters) {
  EXPECT_EQ(cli::attributeText(0100644, u"Unix"), "-rw-r--r--");
  EXPECT_EQ(cli::attributeText(040755, u"Unix"), "drwxr-xr-x");
  EXPECT_EQ(cli::attributeText(0120777, u"Unix"), "lrwxrwxrwx");
  EXPECT_EQ(cli::attributeText(0104755, u"Unix"), "-rwsr-xr-x");
  EXPECT_EQ(cli::attributeText(0x21, u"Windows"), "R...A");
  EXPECT_EQ(cli::attributeText(0x10, u"DOS"), "...D.");
  EXPECT_EQ(cli::attributeText(0x10, u"unknown"), "0x00000010");

  EXPECT_EQ(cli::ratioText(50, 100), "50%");
  EXPECT_EQ(cli::ratioText(120, 100), "120%");
  EXPECT_EQ(cli::ratioText(0, 0), "-");
  EXPECT_EQ(cli::ratioText(1, 3), "33%");

  // A name cannot move the cursor or start a new listing line.
  EXPECT_EQ(cli::printable("a\x1b[2Jb\nc"), "a?[2Jb?c");
  EXPECT_EQ(cli::printable("line 1\nline 2\tx\r", true), "line 1\nline 2\tx?");
  // Text-direction controls cannot make "gpj.exe" read "exe.jpg"; other
  // three-byte characters stay as they are.
  EXPECT_EQ(cli::printable("a\xE2\x80\xAEgpj.exe"), "a<U+202E>gpj.exe");
  EXPECT_EQ(cli::printable("\xE2\x81\xA6x\xE2\x80\x8F\xD8\x9C"), "<U+2066>x<U+200F><U+061C>");
  EXPECT_EQ(cli::printable("\xE2\x82\xAC \xE2\x80\x94"), "\xE2\x82\xAC \xE2\x80\x94");
}

// Everything that could steer the terminal or hide what a name is: C1
// controls (U+009B is an 8-bit CSI that terminals obey), as UTF-8 and as
// bare bytes, and every invisible character that changes how a line reads.
TEST(Listing, ControlsAndInvisibleCharactersAreShown) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\xC2\x9B" "2Jb", "a?2Jb"},                    // U+009B as UTF-8
      {"a\x9B" "2Jb", "a?2Jb"},                        // a bare 0x9B byte: Latin-1, a C1 control
      {"\xC2\x80x\xC2\x9F\xC2\xA0", "?x?\xC2\xA0"},  // the C1 range ends at U+009F
      {"na\xC3\xAFve \xC6", "na\xC3\xAFve \xC3\x86"},  // UTF-8 kept, a lone byte as Latin-1
      {"a\xE2\x80\x8B" "b", "a<U+200B>b"},              // zero-width space
      {"\xE2\x80\x8C\xE2\x80\x8D", "<U+200C><U+200D>"},  // zero-width (non-)joiner
      {"line\xE2\x80\xA8" "next\xE2\x80\xA9", "line<U+2028>next<U+2029>"},
      {"\xE2\x81\xA0\xE2\x81\xA4", "<U+2060><U+2064>"},  // word joiner, invisible plus
      {"\xEF\xBB\xBFname", "<U+FEFF>name"},
      {"invoice\xE2\x80\xAE" "fdp.exe", "invoice<U+202E>fdp.exe"},
      {"\xE2\x80\x8A\xE2\x80\xAF", "\xE2\x80\x8A\xE2\x80\xAF"},  // visible spaces stay
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(cli::printable(text), shown) << text;
}

TEST(Terminal, ReadLineFromAPipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string text = "first\r\nsecond\n" + std::string(10000, 'x') + "\nlast";
  ASSERT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fds[1]);
  EXPECT_EQ(cli::readLine(fds[0], true), "first");
  EXPECT_EQ(cli::readLine(fds[0], false), "second");
  EXPECT_EQ(cli::readLine(fds[0], false, {}, 100), std::string(100, 'x')) << "a long line is cut, not kept whole";
  EXPECT_EQ(cli::readLine(fds[0], false), "last") << "the rest of the cut line was dropped";
  EXPECT_EQ(cli::readLine(fds[0], false), std::nullopt);
  close(fds[0]);
}

}  // namespace
