// The parts of quillfen-cli on their own: the command line, the exit code
// rules, JSON strings and the listing's text helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include "CommandLine.h"
#include "Json.h"
#include "Listing.h"
#include "Outcome.h"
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

  r = cli::parseCommandLine(words({"l", "a.rar", "--help"}));
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->command, Command::Help);
}

TEST(CommandLine, RejectsBadUsageWithAReason) {
  const struct {
    std::vector<std::string> args;
    const char* reasonPart;
  } cases[] = {
      {words({}), "no command"},
      {words({"q", "a.rar"}), "unknown command"},
      {words({"l"}), "no archive"},
      {words({"l", "a.rar", "extra"}), "only x takes entry names"},
      {words({"--json", "t", "a.rar"}), "--json applies"},
      {words({"l", "-o", "dir", "a.rar"}), "apply to x"},
      {words({"x", "--overwrite=sometimes", "a.rar"}), "always, skip or stop"},
      {words({"x", "a.rar", "--overwrite"}), "needs a value"},
      {words({"x", "a.rar", "-o"}), "needs a folder"},
      {words({"--frobnicate", "l", "a.rar"}), "unknown option"},
      {words({"-p", "secret", "l", "a.rar"}), "never taken from the command line"},
      {words({"-psecret", "l", "a.rar"}), "never taken from the command line"},
      {words({"--password=secret", "l", "a.rar"}), "never taken from the command line"},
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
      {"bad data after a password", passwordAsked, false, 3},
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
  // Invalid UTF-8 becomes U+FFFD, never raw bytes.
  EXPECT_EQ(cli::jsonString(std::string_view("a\xFF")), "\"a\xEF\xBF\xBD\"");
  // UTF-16: a pair becomes one 4-byte character; a lone surrogate stays escaped.
  EXPECT_EQ(cli::jsonString(std::u16string_view(u"\xD83D\xDE00")), "\"\xF0\x9F\x98\x80\"");
  EXPECT_EQ(cli::jsonString(std::u16string_view(u"x\xD800y")), R"("x\uD800y")");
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
  const std::string doc = cli::archiveJson(info, {item, item});
  for (const char* key : {"Opened", "FileName", "ArchiverMajorVersion", "ArchiverMinorVersion", "DictionarySize",
                          "Encryption", "Solid", "HostOS", "TotalFiles", "CompressedSize", "UnCompressedSize",
                          "HeaderEncrypted", "MultiVolume", "ArchiveComment", "FileComment", "Comment", "Signed",
                          "Locked", "Recovery", "SFX"})
    EXPECT_NE(doc.find(std::string("\"") + key + "\": "), std::string::npos) << key;
  EXPECT_NE(doc.find(R"("FileNameW": "dir/a.txt", "CompressedSize": 5, "UnCompressedSize": 4294967296, )"
                     R"("HostOS": "Unix", "CRC32": "ABC", "Attributes": 33188, "Comment": "", )"
                     R"("Time": "2024-02-29T23:59:58", "CompressionMethod": 51, "ArchiverVersion": 29, )"
                     R"("Encrypted": true})"),
            std::string::npos)
      << doc;
  EXPECT_EQ(doc.rfind("{\"archive\": {", 0), 0u);
  EXPECT_NE(doc.find("},\n{"), std::string::npos) << "entries separated by commas";
  EXPECT_EQ(cli::archiveJson(info, {}).find("\"entries\": []}"), cli::archiveJson(info, {}).size() - 15);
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
