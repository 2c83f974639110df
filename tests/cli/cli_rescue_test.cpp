// quillfen-cli rescuing what can be read: the built program with the real
// library on archives the test writes itself (a damaged entry among good
// ones, hostile entries that fail before their first byte, a volume set with
// volumes missing), patterns, -O and the text and JSON it prints.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

#include "archive_writer.h"
#include "cli_generated_archives.h"
#include "cli_test_support.h"

namespace {

namespace fs = std::filesystem;
using clitest::file;
using clitest::readFile;
using clitest::runProgram;
using clitest::TempDir;
using clitest::write;
using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

const std::string kCli = QUILLFEN_CLI_PATH;

using CliRescue = clitest::GeneratedArchiveTest;

// A comment longer than 64 KiB does not keep the archive from opening: its
// first 64 KiB are shown, with a word that it was cut, and the entries read.
TEST_F(CliRescue, ArchiveWithACommentOverSixtyFourKiBOpensWithTheCommentCut) {
  std::string comment;
  for (int line = 0; comment.size() < 70000; ++line) comment += "line " + std::to_string(line) + " of the comment\n";
  const fs::path path = dir_.path() / "commented.rar";
  {
    ArchiveWriter writer(path.string());
    writer.addComment(comment);
    writer.add(file("a.txt", "first"));
    ASSERT_TRUE(writer.finish());
  }
  auto r = runProgram(kCli, {"i", path.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string shown = comment.substr(0, 65535);
  const size_t at = r.out.find("Comment: \t" + shown);
  ASSERT_NE(at, std::string::npos) << r.out.substr(0, 600);
  EXPECT_EQ(r.out.substr(at + 10 + shown.size()),
            "\n(The comment is longer than 64 KiB; only its first 64 KiB are shown.)\n");
  EXPECT_NE(r.out.find("Archive Comment: \tTrue"), std::string::npos);

  r = runProgram(kCli, {"t", path.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "OK      a.txt\nAll OK: 1 entries tested\n");
}

// A comment that cannot be read whole (a wrong checksum, 2 MiB of it, a
// compressed one said to unpack to 256 MiB, one asking for a 4 GiB window)
// is told as damaged or cut, within bounded memory; the entries list, test
// and extract all the same.
TEST_F(CliRescue, DamagedOrHugeCommentLeavesTheEntriesReadable) {
  constexpr uint64_t kNormalMethod = 3u << 7;
  constexpr uint64_t kFourGiBWindow = 15u << 10;
  const std::pair<const char*, testsupport::WriterComment> cases[] = {
      {"wrong checksum", {.text = "a comment", .corruptCrc = true}},
      {"2 MiB", {.text = std::string(2 << 20, 'c')}},
      {"256 MiB bomb", {.text = std::string(4096, '\x5a'), .compressionInfo = kNormalMethod, .unpackedSize = 256u << 20}},
      {"4 GiB window",
       {.text = std::string(64, '\x11'), .compressionInfo = kNormalMethod | kFourGiBWindow, .unpackedSize = 64}},
  };
  for (const auto& [name, comment] : cases) {
    SCOPED_TRACE(name);
    const fs::path path = dir_.path() / "commented.rar";
    {
      ArchiveWriter writer(path.string());
      writer.addComment(comment);
      writer.add(file("a.txt", "first"));
      ASSERT_TRUE(writer.finish());
    }
    auto r = runProgram(kCli, {"l", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("a.txt"), std::string::npos) << r.out;
    r = runProgram(kCli, {"t", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "OK      a.txt\nAll OK: 1 entries tested\n");
    const fs::path out = dir_.path() / "out";
    fs::remove_all(out);
    r = runProgram(kCli, {"x", "-o", out.string(), path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(out / "a.txt"), "first");
    r = runProgram(kCli, {"i", path.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Archive Comment: \tTrue"), std::string::npos) << r.out.substr(0, 2000);
    const bool told = r.out.find("(The comment is damaged") != std::string::npos ||
                      r.out.find("(The comment is longer") != std::string::npos;
    EXPECT_TRUE(told) << r.out.substr(0, 2000);
  }
}

TEST_F(CliRescue, GoesOnPastABadMiddleEntryUnlessToldToStop) {
  WriterEntry bad = file("b.txt", "damaged");
  bad.corruptCrc = true;
  const std::string archive = write(dir_.path() / "a.rar", {file("a.txt", "first"), bad, file("c.txt", "third")});

  auto r = runProgram(kCli, {"t", archive});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "OK      a.txt\nFAILED  b.txt (checksum error or damaged data)\nOK      c.txt\n"
                   "Test: 2 OK, 1 failed: b.txt\n");

  const fs::path out = dir_.path() / "out";
  r = runProgram(kCli, {"x", "-o", out.string(), archive});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_EQ(readFile(out / "a.txt"), "first");
  EXPECT_EQ(readFile(out / "c.txt"), "third");
  EXPECT_FALSE(fs::exists(out / "b.txt")) << "a file that fails its checksum is not left behind";

  r = runProgram(kCli, {"t", "--stop-on-error", archive});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out.find("c.txt"), std::string::npos) << r.out;

  r = runProgram(kCli, {"t", "-q", archive});
  EXPECT_EQ(r.out, "FAILED  b.txt (checksum error or damaged data)\nTest: 2 OK, 1 failed: b.txt\n");

  r = runProgram(kCli, {"t", "--json", archive});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find(R"({"name": "b.txt", "result": "failed", "cause": "checksum error or damaged data"})"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(R"("ok": 2, "failed": 1)"), std::string::npos);
}

// Entries that fail before their first block of data: each failure is
// printed beside its own name, also when it is the first entry.
TEST_F(CliRescue, AnEntryThatFailsBeforeItsDataIsNamed) {
  WriterEntry emptyBadCrc = file("empty.txt", "");
  emptyBadCrc.corruptCrc = true;
  WriterEntry escapingLink = file("link", "");
  escapingLink.linkType = 1;
  escapingLink.linkTarget = "../../outside";
  escapingLink.attributes = 0120777;
  WriterEntry noFileName = file("..", "x");  // cleaned to nothing: no file can be made of it
  const struct {
    const char* what;
    const char* command;
    WriterEntry failing;
    const char* line;
    int exitCode;
  } cases[] = {
      {"empty entry with a wrong checksum", "t", emptyBadCrc, "FAILED  empty.txt (checksum error", 2},
      {"link leaving the destination", "x", escapingLink, "FAILED  link (refused", 5},
      {"name that is no file name", "x", noFileName, "FAILED  .. (refused", 5},
  };
  for (const auto& c : cases) {
    for (const bool first : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (first ? ", first entry" : ", after a good one"));
      TempDir dir;
      std::vector<WriterEntry> entries{c.failing, file("z.txt", "last")};
      if (!first) entries.insert(entries.begin(), file("a.txt", "good"));
      const std::string archive = write(dir.path() / "a.rar", entries);
      std::vector<std::string> args{c.command, archive};
      if (std::string(c.command) == "x") args = {"x", "-o", (dir.path() / "out").string(), archive};
      const auto r = runProgram(kCli, args);
      EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
      EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
      if (!first) {
        EXPECT_NE(r.out.find("OK      a.txt\n"), std::string::npos) << r.out;
      }
      EXPECT_NE(r.out.find("OK      z.txt\n"), std::string::npos) << r.out;
      EXPECT_FALSE(fs::exists(dir.path() / "outside"));
    }
  }
}

// The library writes "../x.txt", "/x.txt" and "C:x.txt" to out/x.txt and
// "sub\\y.txt" to out/sub/y.txt: --overwrite=skip must see those files.
TEST_F(CliRescue, SkipKeepsExistingFilesWhateverFormTheirNamesTake) {
  const std::string archive = write(dir_.path() / "a.rar", {file("../x.txt", "new 1"), file("/x.txt", "new 2"),
                                                            file("sub\\y.txt", "new 3"), file("C:x.txt", "new 4")});
  const fs::path out = dir_.path() / "out";
  fs::create_directories(out / "sub");
  clitest::writeFile(out / "x.txt", "old x");
  clitest::writeFile(out / "sub" / "y.txt", "old y");
  const auto r = runProgram(kCli, {"x", "--overwrite=skip", "-o", out.string(), archive});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(readFile(out / "x.txt"), "old x");
  EXPECT_EQ(readFile(out / "sub" / "y.txt"), "old y");
  EXPECT_NE(r.out.find("kept    sub\\y.txt (exists)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Extracted 0 entries"), std::string::npos) << r.out;
}

// The bottom folder of `depth` nested folders "d" below top, made when
// missing, reached through descriptors: its whole path is longer than the
// system lets a path be. -1 on failure.
int openDeepFolder(const fs::path& top, int depth) {
  int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int i = 0; fd >= 0 && i < depth; ++i) {
    ::mkdirat(fd, "d", 0755);
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  return fd;
}

// Removes the folders openDeepFolder made and the file at their bottom,
// climbing back up through "..", as no path reaches them.
void removeDeepFolders(const fs::path& top, int depth, const char* file) {
  int fd = openDeepFolder(top, depth);
  ::unlinkat(fd, file, 0);
  for (int i = 0; fd >= 0 && i < depth; ++i) {
    const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = parent;
    ::unlinkat(fd, "d", AT_REMOVEDIR);
  }
  if (fd >= 0) ::close(fd);
}

// --overwrite=skip keeps whatever is at a target: a file at any depth (its
// whole path longer than PATH_MAX), a dangling link and a link to a folder,
// both of which extraction would otherwise replace with the entry.
TEST_F(CliRescue, SkipKeepsLinksAndFilesAtAnyDepth) {
  constexpr int kDepth = 2100;
  std::string deepName;
  for (int i = 0; i < kDepth; ++i) deepName += "d/";
  deepName += "deep.txt";
  const std::string archive = write(dir_.path() / "a.rar", {file(deepName, "new deep"), file("dangling", "new 1"),
                                                            file("todir", "new 2")});
  const fs::path out = dir_.path() / "out";
  fs::create_directories(out);
  fs::create_directories(dir_.path() / "elsewhere");
  fs::create_symlink("nowhere", out / "dangling");
  fs::create_symlink("../elsewhere", out / "todir");
  const int bottom = openDeepFolder(out, kDepth);
  ASSERT_GE(bottom, 0);
  const int old = ::openat(bottom, "deep.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_EQ(::write(old, "old deep", 8), 8);
  ::close(old);

  const auto r = runProgram(kCli, {"x", "--overwrite=skip", "-o", out.string(), archive});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Extracted 0 entries"), std::string::npos) << r.out;
  char kept[16] = {};
  const int reread = ::openat(bottom, "deep.txt", O_RDONLY | O_CLOEXEC);
  EXPECT_EQ(::read(reread, kept, sizeof kept), 8);
  EXPECT_EQ(std::string(kept), "old deep");
  ::close(reread);
  ::close(bottom);
  EXPECT_EQ(fs::read_symlink(out / "dangling"), "nowhere");
  EXPECT_EQ(fs::read_symlink(out / "todir"), "../elsewhere");
  EXPECT_TRUE(fs::is_empty(dir_.path() / "elsewhere"));
  removeDeepFolders(out, kDepth, "deep.txt");
}

// A full disk stops x at the first entry it has no room for: one line for
// that entry and one saying how many were not written, not a line for each.
TEST_F(CliRescue, FullDiskStopsAtTheFirstEntryWithoutRoom) {
  const fs::path small = dir_.path() / "small";
  fs::create_directories(small);
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
  constexpr int kEntries = 40;
  std::vector<WriterEntry> entries;
  for (int i = 0; i < kEntries; ++i) entries.push_back(file("f" + std::to_string(i), std::string(16384, 'x')));
  const std::string archive = write(dir_.path() / "a.rar", entries);
  const auto r = runProgram(kCli, {"x", "-o", (small / "out").string(), archive});
  ::umount2(small.c_str(), MNT_DETACH);

  EXPECT_EQ(r.exitCode, 5) << r.out << r.err;
  const auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = r.out.find(text); at != std::string::npos; at = r.out.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("FAILED  "), 1u) << r.out;
  EXPECT_NE(r.out.find("No space left on device"), std::string::npos) << r.out;
  std::smatch left;
  ASSERT_TRUE(std::regex_search(r.err, left, std::regex("no space left on the device: stopped; ([0-9]+) more")))
      << r.err;
  EXPECT_EQ(count("OK      ") + 1 + std::stoul(left[1]), static_cast<size_t>(kEntries)) << r.out << r.err;
}

// A name whose zero byte would have made it "../../PWNED" for the system.
TEST_F(CliRescue, NameHoldingAZeroByteFailsAndWritesNothing) {
  using namespace std::string_literals;
  const std::string archive = write(dir_.path() / "a.rar", {file("..\0a/..\0b/PWNED"s, "pwned")});
  const fs::path out = dir_.path() / "deep" / "out";
  const auto r = runProgram(kCli, {"x", "-o", out.string(), archive});
  EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
  EXPECT_EQ(r.out.find("OK"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir_.path() / "PWNED"));
  EXPECT_FALSE(fs::exists(dir_.path() / "deep" / "PWNED"));
}

// A name packed on Unix from Latin-1 bytes (stored as U+FFFE and U+E0E9 for
// the byte 0xE9): listed as Latin-1, extracted under the original byte.
TEST_F(CliRescue, NameOfBytesThatAreNoUtf8) {
  const std::string archive = write(dir_.path() / "a.rar", {file("\xEF\xBF\xBE" "caf\xEE\x83\xA9.txt", "latin")});
  auto r = runProgram(kCli, {"l", archive});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(" caf\xC3\xA9.txt\n"), std::string::npos) << r.out;
  r = runProgram(kCli, {"l", "--json", archive});
  EXPECT_NE(r.out.find("\"FileName\": \"caf\xC3\xA9.txt\""), std::string::npos) << r.out;
  const fs::path out = dir_.path() / "out";
  r = runProgram(kCli, {"x", "-o", out.string(), archive});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(readFile(out / "caf\xE9.txt"), "latin");
  EXPECT_NE(r.out.find("OK      caf\xC3\xA9.txt"), std::string::npos) << r.out;
}

TEST_F(CliRescue, PatternsExcludesAndStandardOutput) {
  const std::string archive =
      write(dir_.path() / "a.rar", {file("docs/a.txt", "A"), file("docs/old/b.txt", "B"), file("pic.jpg", "JPEG"),
                                    file("pics/c.jpg", "CJPG"), file("[1].txt", "bracket")});
  const fs::path out = dir_.path() / "out";
  auto r = runProgram(kCli, {"x", "-o", out.string(), "--exclude", "docs/old", archive, "docs", "*.jpg", "[1].txt"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(out / "docs/a.txt"));
  EXPECT_FALSE(fs::exists(out / "docs/old/b.txt"));
  EXPECT_TRUE(fs::exists(out / "pics/c.jpg"));
  EXPECT_EQ(readFile(out / "[1].txt"), "bracket") << "a name is matched as itself too";

  r = runProgram(kCli, {"l", archive, "pics/*", "nothing*"});
  EXPECT_EQ(r.exitCode, 64);
  EXPECT_NE(r.err.find("no entry matches nothing*"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find(" pics/c.jpg\n"), std::string::npos);
  EXPECT_EQ(r.out.find("docs"), std::string::npos);

  // -O: the data of the selected entries, in archive order, nothing else.
  r = runProgram(kCli, {"x", "-O", archive, "*.jpg"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "JPEGCJPG");
  EXPECT_NE(r.err.find("OK      pic.jpg"), std::string::npos) << "results go to standard error";
}

TEST_F(CliRescue, ListingShowsFoldersLinksEncryptionAndTheFormat) {
  WriterEntry folder = file("docs", "");
  folder.directory = true;
  folder.attributes = 040755;
  WriterEntry link = file("latest", "");
  link.linkType = 1;
  link.linkTarget = "docs/a.txt";
  link.attributes = 0120777;
  const std::string archive = write(dir_.path() / "a.rar", {folder, file("docs/a.txt", "A"), link,
                                                            file("gpj.\xE2\x80\xAE" "exe", "x")});
  auto r = runProgram(kCli, {"l", archive});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("(RAR 5 format)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" docs/\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" latest -> docs/a.txt\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" gpj.<U+202E>exe\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" 4 entries\n"), std::string::npos) << r.out;

  r = runProgram(kCli, {"lt", archive});
  EXPECT_NE(r.out.find("LinkTarget:        docs/a.txt\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ModificationTime:  2023-11-14T22:13:20Z\n"), std::string::npos) << r.out;
}

// A set of three volumes: a.txt whole and b.txt starting in the first,
// b.txt ending, c.txt whole and d.txt starting in the second, d.txt ending
// and e.txt whole in the third.
class CliVolumeSet : public CliRescue {
 protected:
  void SetUp() override {
    CliRescue::SetUp();
    const std::string b = "bbbbbbbbbb", d = "dddddddddd";
    auto part = [](const std::string& name, const std::string& whole, size_t from, size_t to, bool first, bool last) {
      WriterEntry e = file(name, whole.substr(from, to - from));
      e.unpackedSize = whole.size();
      e.splitBefore = !first;
      e.splitAfter = !last;
      e.withCrc = last;
      e.crc = testsupport::crc32Of(whole);
      return e;
    };
    const std::vector<std::vector<WriterEntry>> volumes = {
        {file("a.txt", "aaaa"), part("b.txt", b, 0, 4, true, false)},
        {part("b.txt", b, 4, 10, false, true), file("c.txt", "cccc"), part("d.txt", d, 0, 3, true, false)},
        {part("d.txt", d, 3, 10, false, true), file("e.txt", "eeee")},
    };
    for (size_t v = 0; v < volumes.size(); ++v) {
      ArchiveWriter writer((dir_.path() / ("set.part" + std::to_string(v + 1) + ".rar")).string(), 0x3, v);
      for (const auto& e : volumes[v]) writer.add(e);
      ASSERT_TRUE(writer.finish(v + 1 < volumes.size()));
    }
  }
  std::string volume(int n) const { return (dir_.path() / ("set.part" + std::to_string(n) + ".rar")).string(); }
};

TEST_F(CliVolumeSet, WholeSetReadsEverything) {
  const auto r = runProgram(kCli, {"t", volume(1)});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("All OK: 5 entries tested"), std::string::npos) << r.out;
}

TEST_F(CliVolumeSet, OpenedAtItsMiddleVolumeRescuesWhatStartsThere) {
  fs::remove(volume(1));
  auto r = runProgram(kCli, {"l", volume(2)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(" c.txt\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" e.txt\n"), std::string::npos) << r.out;

  r = runProgram(kCli, {"t", volume(2)});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_NE(r.out.find("FAILED  b.txt (starts in an earlier volume that is missing; skipped)\n"), std::string::npos)
      << r.out;
  for (const char* name : {"c.txt", "d.txt", "e.txt"})
    EXPECT_NE(r.out.find(std::string("OK      ") + name + "\n"), std::string::npos) << name << "\n" << r.out;

  const fs::path out = dir_.path() / "out";
  r = runProgram(kCli, {"x", "-o", out.string(), volume(2)});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(readFile(out / "d.txt"), "dddddddddd");
  EXPECT_EQ(readFile(out / "e.txt"), "eeee");
  EXPECT_FALSE(fs::exists(out / "b.txt"));
}

TEST_F(CliVolumeSet, LaterVolumesMissingWithoutATerminal) {
  fs::remove(volume(3));
  const fs::path out = dir_.path() / "out";
  const auto r = runProgram(kCli, {"x", "-o", out.string(), volume(1)});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(readFile(out / "a.txt"), "aaaa");
  EXPECT_EQ(readFile(out / "b.txt"), "bbbbbbbbbb");
  EXPECT_EQ(readFile(out / "c.txt"), "cccc");
  EXPECT_FALSE(fs::exists(out / "d.txt")) << "the entry cut short is not left behind";
  EXPECT_NE(r.out.find("FAILED  d.txt (cut short: volume " + volume(3) + " is missing)\n"), std::string::npos)
      << r.out;
}

// One entry spanning all five volumes of a set.
class CliSpanningSet : public CliRescue {
 protected:
  void SetUp() override {
    CliRescue::SetUp();
    if (IsSkipped()) return;
    const std::string whole = "0123456789abcdefghij";
    for (int v = 0; v < 5; ++v) {
      WriterEntry e = file("span.bin", whole.substr(static_cast<size_t>(v) * 4, 4));
      e.unpackedSize = whole.size();
      e.splitBefore = v > 0;
      e.splitAfter = v < 4;
      e.withCrc = v == 4;
      e.crc = testsupport::crc32Of(whole);
      ArchiveWriter writer(volume(v + 1), 0x3, static_cast<uint64_t>(v));
      writer.add(e);
      ASSERT_TRUE(writer.finish(v < 4));
    }
  }
  std::string volume(int n) const { return (dir_.path() / ("set.part" + std::to_string(n) + ".rar")).string(); }
};

TEST_F(CliSpanningSet, OpenedAtALaterVolumeReadsFromTheFirstOrFailsTheEntry) {
  // The first volume beside it: the set is read from there.
  auto r = runProgram(kCli, {"t", volume(3)});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "OK      span.bin\nAll OK: 1 entries tested\n");

  // Without it, the entry cannot be tested from any later volume, however
  // many middle parts come before its end.
  fs::remove(volume(1));
  for (int opened : {2, 4}) {
    SCOPED_TRACE(opened);
    r = runProgram(kCli, {"t", volume(opened)});
    EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
    EXPECT_EQ(r.out, "FAILED  span.bin (starts in an earlier volume that is missing; skipped)\n"
                     "Test: 0 OK, 1 failed: span.bin\n");
  }
}

// Three hundred names that all lead to the first volume are not read as its
// later volumes: the entry they would continue is cut short, once.
TEST_F(CliSpanningSet, NamesLinkingToTheFirstVolumeAreNotItsLaterVolumes) {
  for (int v = 2; v <= 300; ++v) {
    fs::remove(volume(v));
    fs::create_symlink(volume(1), volume(v));
  }
  const auto r = runProgram(kCli, {"t", volume(1)});
  EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
  EXPECT_EQ(r.out, "FAILED  span.bin (cut short: volume " + volume(2) + " is missing)\n"
                   "Test: 0 OK, 1 failed: span.bin\n");
}

}  // namespace
