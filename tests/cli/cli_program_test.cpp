// quillfen-cli as a user runs it: the built program with the real library on
// corpus archives, through pipes and on a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "cli_test_support.h"
#include "corpus.h"

namespace {

namespace fs = std::filesystem;
using clitest::readFile;
using clitest::runOnTerminal;
using clitest::runProgram;
using clitest::TempDir;

const std::string kCli = QUILLFEN_CLI_PATH;

// A corpus file found by its name, wherever it lies in the corpus.
fs::path corpusArchive(const std::string& name) {
  for (const auto& item : fs::recursive_directory_iterator(testsupport::corpusDir()))
    if (item.path().filename() == name) return item.path();
  return {};
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(CliProgram, UsageHelpAndMissingArchive) {
  auto r = runProgram(kCli, {"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Exit codes:"), std::string::npos);

  r = runProgram(kCli, {});
  EXPECT_EQ(r.exitCode, 64);
  EXPECT_NE(r.err.find("--help"), std::string::npos);

  r = runProgram(kCli, {"l", "--password=secret", "a.rar"});
  EXPECT_EQ(r.exitCode, 64);
  EXPECT_EQ(r.err.find("secret"), std::string::npos) << "the refused password is not repeated";

  r = runProgram(kCli, {"t", "/nonexistent/archive.rar"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no such archive file"), std::string::npos) << r.err;
}

// The corpus tests need the corpus and a library that reads it.
class CliOnCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLFEN_REQUIRE_CORPUS();
    plain_ = corpusArchive("testfile.rar5.rar");
    ASSERT_FALSE(plain_.empty());
    const auto probe = runProgram(kCli, {"l", plain_.string()});
    if (probe.err.find("cannot be loaded") != std::string::npos)
      GTEST_SKIP() << "libunrar.so is not built beside quillfen-cli";
  }
  // Skips when the library says it cannot read this archive's format or
  // method yet; the conformance report lists those sets.
  bool libraryReads(const fs::path& archive, const std::string& passwords = {}) {
    const auto r = runProgram(kCli, {"t", "--password-stdin", archive.string()}, passwords);
    return r.err.find("(code 14)") == std::string::npos;
  }
  fs::path plain_;
};

TEST_F(CliOnCorpus, ListsInformsTestsAndExtracts) {
  auto r = runProgram(kCli, {"l", "--json", plain_.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(occurrences(r.out, "\"FileNameW\": "), 1u) << r.out;
  EXPECT_NE(r.out.find("\"FileName\": \"testfile.txt\""), std::string::npos) << r.out;
  EXPECT_TRUE(std::regex_search(r.out, std::regex(R"("Time": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")"))) << r.out;

  r = runProgram(kCli, {"i", plain_.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(occurrences(r.out, "\n"), 20u) << r.out;
  EXPECT_NE(r.out.find("Files and Folders: \t1\n"), std::string::npos) << r.out;

  r = runProgram(kCli, {"t", plain_.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("All OK"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "") << "no progress when standard error is no terminal";

  TempDir out;
  r = runProgram(kCli, {"x", "-o", (out.path() / "new" / "dir").string(), plain_.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(out.path() / "new" / "dir" / "testfile.txt"),
            readFile(plain_.parent_path() / "sources" / "testfile.txt"));

  // Into the current folder by default.
  TempDir here;
  r = runProgram(kCli, {"x", plain_.string()}, {}, here.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(here.path() / "testfile.txt"));
}

// -d extracts into a new folder named after the archive, never into one
// that exists.
TEST_F(CliOnCorpus, IntoFolderMakesANewFolderEachTime) {
  TempDir out;
  for (const char* folder : {"testfile.rar5", "testfile.rar5 (2)"}) {
    const auto r = runProgram(kCli, {"x", "-d", "-o", out.path().string(), plain_.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(out.path() / folder / "testfile.txt")) << folder;
    EXPECT_NE(r.out.find(folder), std::string::npos) << r.out;
  }
}

TEST_F(CliOnCorpus, ExistingFilesAreKeptWithoutATerminalOrStopTheRun) {
  TempDir out;
  clitest::writeFile(out.path() / "testfile.txt", "mine");
  auto r = runProgram(kCli, {"x", "-o", out.path().string(), plain_.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(out.path() / "testfile.txt"), "mine");
  EXPECT_NE(r.out.find("kept    testfile.txt"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("1 existing files kept"), std::string::npos) << "the run says it kept the file: " << r.err;

  r = runProgram(kCli, {"x", "--overwrite=stop", "-o", out.path().string(), plain_.string()});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(readFile(out.path() / "testfile.txt"), "mine");

  r = runProgram(kCli, {"x", "--overwrite=always", "-o", out.path().string(), plain_.string()});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(readFile(out.path() / "testfile.txt"), "mine");
}

// Large.rar's entry needs a 32 MiB window: under a lower ceiling it fails
// and says what to raise; at the ceiling it tests whole.
TEST_F(CliOnCorpus, EntryAboveTheMemoryCeilingSaysHowToRaiseIt) {
  const fs::path large = corpusArchive("Large.rar");
  ASSERT_FALSE(large.empty());
  auto r = runProgram(kCli, {"t", "--max-memory=16M", large.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("needs more memory than the limit of 16 MiB allows (raise it with --max-memory)"),
            std::string::npos)
      << r.out;
  r = runProgram(kCli, {"t", "--max-memory=32M", large.string()});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST_F(CliOnCorpus, DamagedArchiveFailsWithCodeTwo) {
  const fs::path damaged = corpusArchive("test_read_format_rar5_bad_tables.rar");
  ASSERT_FALSE(damaged.empty());
  const auto r = runProgram(kCli, {"t", damaged.string()});
  EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
  const auto notArchive = runProgram(kCli, {"l", (plain_.parent_path() / "sources" / "testfile.txt").string()});
  EXPECT_EQ(notArchive.exitCode, 2);
}

TEST_F(CliOnCorpus, PasswordsFromStandardInput) {
  for (const char* name : {"Rar5.encrypted_filesOnly.rar", "Rar5.encrypted_filesAndHeader.rar"}) {
    const fs::path archive = corpusArchive(name);
    ASSERT_FALSE(archive.empty()) << name;
    std::string many;
    for (int i = 0; i < 16; ++i) many += "test\n";
    if (!libraryReads(archive, many)) GTEST_SKIP() << "the library does not read " << name << " yet";
    auto r = runProgram(kCli, {"t", "--password-stdin", archive.string()}, many);
    EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
    r = runProgram(kCli, {"t", "--password-stdin", archive.string()}, "wrong\nwrong\nwrong\nwrong\nwrong\nwrong\n");
    EXPECT_EQ(r.exitCode, 3) << name << ": " << r.err;
    r = runProgram(kCli, {"t", archive.string()});
    EXPECT_EQ(r.exitCode, 3) << name << ": no terminal, no password: " << r.err;
    EXPECT_NE(r.err.find("--password-stdin"), std::string::npos) << r.err;
  }
}

TEST_F(CliOnCorpus, PasswordIsAskedOnTheTerminalWithoutEcho) {
  const fs::path archive = corpusArchive("Rar5.encrypted_filesAndHeader.rar");
  ASSERT_FALSE(archive.empty());
  if (!libraryReads(archive, "test\ntest\ntest\ntest\ntest\ntest\ntest\ntest\n"))
    GTEST_SKIP() << "the library does not read encrypted headers yet";
  const auto r = runOnTerminal(kCli, {"l", archive.string()}, {{"Password for ", "Zq7test\n"}});
  EXPECT_TRUE(r.stepsMet) << r.screen;
  EXPECT_EQ(r.exitCode, 3) << "a wrong password: " << r.screen;
  EXPECT_EQ(r.screen.find("Zq7test"), std::string::npos) << "echoed: " << r.screen;

  std::vector<clitest::PtyStep> steps;
  for (int i = 0; i < 8; ++i) steps.push_back({"Password for ", "test\n"});
  const auto good = runOnTerminal(kCli, {"t", archive.string()}, steps);
  EXPECT_EQ(good.exitCode, 0) << good.screen;
  EXPECT_NE(good.screen.find("All OK"), std::string::npos) << good.screen;
  EXPECT_NE(good.screen.find("B/s"), std::string::npos) << "progress with speed on a terminal: " << good.screen;
}

TEST_F(CliOnCorpus, MissingVolumeIsRefusedWithoutATerminalAndAskedOnOne) {
  const fs::path first = corpusArchive("test_rar_multivolume_single_file.part1.rar");
  ASSERT_FALSE(first.empty());
  TempDir alone, rest;
  fs::copy_file(first, alone.path() / first.filename());
  for (const char* part : {"part2", "part3"}) {
    const std::string name = "test_rar_multivolume_single_file." + std::string(part) + ".rar";
    fs::copy_file(first.parent_path() / name, rest.path() / name);
  }
  // The volume after the one supplied is found beside either of them.
  const std::string third = "test_rar_multivolume_single_file.part3.rar";
  fs::copy_file(first.parent_path() / third, alone.path() / third);
  const std::string copy = (alone.path() / first.filename()).string();
  auto r = runProgram(kCli, {"t", copy}, "/somewhere/else.part2.rar\n");
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_NE(r.err.find("part2"), std::string::npos) << "names the missing volume: " << r.err;

  const auto stopped = runOnTerminal(kCli, {"t", copy}, {{"is missing", "\n"}});
  EXPECT_TRUE(stopped.stepsMet) << stopped.screen;
  EXPECT_EQ(stopped.exitCode, 4) << stopped.screen;

  const std::string second = (rest.path() / "test_rar_multivolume_single_file.part2.rar").string();
  // Asked once, though the listing and the test each open the archive.
  const auto found = runOnTerminal(kCli, {"t", copy}, {{"is missing", second + "\n"}});
  EXPECT_TRUE(found.stepsMet) << found.screen;
  EXPECT_EQ(found.exitCode, 0) << found.screen;
  EXPECT_EQ(occurrences(found.screen, "is missing"), 1u) << found.screen;
  EXPECT_TRUE(std::regex_search(found.screen, std::regex(R"(\d+%  .* of .*B/s)"))) << "progress with speed: " << found.screen;
}

}  // namespace
