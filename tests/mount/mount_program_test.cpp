// quillfen-mount mounted for real: corpus archives of both families (stored,
// compressed, solid, split over volumes, encrypted) read through the kernel
// and compared with quillfen-cli's extraction, whole and at random offsets;
// archives written here for hostile names and links, damaged data, a
// missing volume and many files open at once; the password and the ways
// the mount ends.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <random>

#include "archive_writer.h"
#include "rar5/rar5_stream_writer.h"
#include "cli_test_support.h"
#include "corpus.h"
#include "mount_test_support.h"

namespace {

namespace fs = std::filesystem;
using clitest::readFile;
using clitest::runProgram;
using clitest::TempDir;
using mounttest::extract;
using mounttest::ForegroundMount;
using mounttest::readAt;

const std::string kMount = QUILLFEN_MOUNT_PATH;

#define REQUIRE_FUSE()                                                                  \
  do {                                                                                  \
    const std::string why = mounttest::whyMountingIsUnavailable();                      \
    if (!why.empty()) GTEST_SKIP() << "cannot mount here: " << why;                     \
  } while (0)

// What a tree holds: files with their bytes, folders, links with the path
// (relative to the root) their target resolves to.
struct Tree {
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> links;
  std::vector<std::string> folders;
};

Tree readTree(const fs::path& root) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), root).string();
    if (it->is_symlink()) {
      const fs::path resolved = (it->path().parent_path() / fs::read_symlink(it->path())).lexically_normal();
      tree.links[rel] = resolved.lexically_relative(root).string();
    } else if (it->is_directory()) {
      tree.folders.push_back(rel);
    } else if (it->is_regular_file()) {
      tree.files[rel] = readFile(it->path());
    }
  }
  std::sort(tree.folders.begin(), tree.folders.end());
  return tree;
}

// Every file read at random offsets, in random order (so reads land behind
// and far ahead of a running decoder), against the extracted bytes.
void expectRandomReadsMatch(const fs::path& mountPoint, const Tree& expected, unsigned seed) {
  std::mt19937 random(seed);
  for (const auto& [name, bytes] : expected.files) {
    if (bytes.empty()) continue;
    for (int i = 0; i < 12; ++i) {
      const uint64_t offset = random() % bytes.size();
      const size_t size = 1 + random() % 70000;
      EXPECT_EQ(readAt(mountPoint / name, offset, size), bytes.substr(offset, size))
          << name << " at " << offset << " (" << size << " bytes)";
    }
  }
}

struct CorpusCase {
  const char* archive;   // the volume given to the mount
  const char* password;  // "" for none
};

void PrintTo(const CorpusCase& c, std::ostream* out) { *out << c.archive; }

class MountCorpus : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(MountCorpus, ShowsWhatExtractionWritesAndReadsTheSameBytesAtAnyOffset) {
  REQUIRE_FUSE();
  QUILLFEN_REQUIRE_CORPUS();
  const CorpusCase& c = GetParam();
  const std::string archive = testsupport::corpusFile(c.archive).string();
  TempDir dir;
  extract(archive, dir.path() / "extracted", c.password);
  const Tree expected = readTree(dir.path() / "extracted");
  ASSERT_FALSE(expected.files.empty());

  fs::create_directory(dir.path() / "mnt");
  const std::string input = *c.password ? std::string(c.password) + "\n" : "";
  const std::vector<std::string> options = *c.password ? std::vector<std::string>{"--password-stdin"}
                                                        : std::vector<std::string>{};
  {
    // A fresh mount for the random reads, so the kernel has cached nothing.
    ForegroundMount mounted(archive, dir.path() / "mnt", options, input);
    ASSERT_TRUE(mounted.mounted()) << mounted.log();
    expectRandomReadsMatch(dir.path() / "mnt", expected, 7);
  }
  ForegroundMount mounted(archive, dir.path() / "mnt", options, input);
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  const Tree seen = readTree(dir.path() / "mnt");
  EXPECT_EQ(seen.folders, expected.folders);
  EXPECT_EQ(seen.links, expected.links);
  ASSERT_EQ(seen.files.size(), expected.files.size());
  for (const auto& [name, bytes] : expected.files) {
    auto it = seen.files.find(name);
    ASSERT_NE(it, seen.files.end()) << name << " is not in the mount";
    EXPECT_TRUE(it->second == bytes) << name << ": " << it->second.size() << " bytes read, " << bytes.size() << " expected";
  }
  EXPECT_EQ(mounted.unmount(), 0) << mounted.log();
}

INSTANTIATE_TEST_SUITE_P(
    Archives, MountCorpus,
    ::testing::Values(CorpusCase{"sharpcompress/Rar.none.rar", ""},           // older family, stored
                      CorpusCase{"sharpcompress/Rar5.none.rar", ""},          // newer family, stored
                      CorpusCase{"sharpcompress/Rar.rar", ""},                // compressed
                      CorpusCase{"sharpcompress/Rar5.rar", ""},
                      CorpusCase{"sharpcompress/Rar.solid.rar", ""},          // solid
                      CorpusCase{"sharpcompress/Rar5.solid.rar", ""},
                      CorpusCase{"sharpcompress/Rar.Audio_program.rar", ""},  // one larger compressed file
                      CorpusCase{"sharpcompress/Rar4.multi.part03.rar", ""},  // volumes, given a middle one
                      CorpusCase{"sharpcompress/Rar5.multi.part01.rar", ""},
                      CorpusCase{"libarchive/test_rar_multivolume_single_file.part2.rar", ""},  // stored, split
                      CorpusCase{"sharpcompress/Rar.encrypted_filesOnly.rar", "test"},
                      CorpusCase{"sharpcompress/Rar5.encrypted_filesAndHeader.rar", "test"},
                      CorpusCase{"libarchive/test_read_format_rar.rar", ""}),  // a link stored as data
    [](const ::testing::TestParamInfo<CorpusCase>& param) {
      std::string name = fs::path(param.param.archive).filename().string();
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

testsupport::WriterEntry entry(const std::string& name, const std::string& data, uint32_t mode = 0100644) {
  testsupport::WriterEntry e;
  e.name = name;
  e.data = data;
  e.attributes = mode;
  return e;
}

testsupport::WriterEntry link(const std::string& name, const std::string& target) {
  testsupport::WriterEntry e = entry(name, "", 0120777);
  e.linkType = 1;
  e.linkTarget = target;
  return e;
}

testsupport::WriterEntry hardLink(const std::string& name, const std::string& target) {
  testsupport::WriterEntry e = entry(name, "");
  e.linkType = 4;
  e.linkTarget = target;
  return e;
}

// An entry whose data is compressed (literals only), so that reading it
// runs a decoder: stored entries are read in place, without one.
testsupport::WriterEntry compressedEntry(const std::string& name, const std::string& data, bool corruptCrc = false) {
  constexpr size_t kBlock = 256 * 1024;
  rar5test::StreamWriter stream;
  for (size_t at = 0; at < data.size(); at += kBlock) {
    stream.literals(data.substr(at, kBlock));
    stream.endBlock(at + kBlock >= data.size());
  }
  const std::vector<uint8_t> packed = stream.takeBytes();
  testsupport::WriterEntry e = entry(name, std::string(packed.begin(), packed.end()));
  e.unpackedSize = data.size();
  e.crc = testsupport::crc32Of(data);
  e.corruptCrc = corruptCrc;
  e.method = 3;
  return e;
}

class MountWritten : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = mounttest::whyMountingIsUnavailable();
    if (!why.empty()) GTEST_SKIP() << "cannot mount here: " << why;
    fs::create_directory(mnt());
  }
  std::string write(const std::string& name, const std::vector<testsupport::WriterEntry>& entries) {
    const std::string path = (dir_.path() / name).string();
    testsupport::ArchiveWriter writer(path);
    for (const auto& e : entries) writer.add(e);
    EXPECT_TRUE(writer.finish());
    return path;
  }
  fs::path mnt() const { return dir_.path() / "mnt"; }
  TempDir dir_;
};

// Hostile names and links: the mount shows what extraction writes (names
// cleaned the same way, the later of two entries with one path), nothing
// that points outside, and no set-user-id bit.
TEST_F(MountWritten, HostileNamesAndLinksStayInsideAsExtractionLeavesThem) {
  const std::string archive = write(
      "hostile.rar", {entry("../escape.txt", "up"), entry("/absolute.txt", "root"), entry("a/../../b.txt", "b"),
                      entry("dir/file.txt", "first"), entry("dir/./file.txt", "second"),
                      entry("setuid", "x", 0104755), link("dir/up", "../../outside"), link("abs", "/etc/passwd"),
                      link("dir/ok", "../b.txt"), link("dir/self", "."), link("deep/a/b/back", "../../../dir/file.txt"),
                      entry("deep/a/b/c.txt", "implied folders"), entry("pipe", "", 010644),
                      hardLink("hard", "dir/file.txt")});
  extract(archive, dir_.path() / "extracted", {}, true);
  const Tree expected = readTree(dir_.path() / "extracted");

  ForegroundMount mounted(archive, mnt());
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  const Tree seen = readTree(mnt());
  EXPECT_EQ(seen.files, expected.files);
  EXPECT_EQ(seen.folders, expected.folders);
  for (const auto& [name, target] : seen.links) {
    EXPECT_TRUE(!target.empty() && target.rfind("..", 0) != 0) << name << " -> " << target << " leaves the mount";
    EXPECT_EQ(expected.links.count(name), 1u) << name << " is not a link extraction writes";
  }
  EXPECT_EQ(seen.links.count("dir/ok"), 1u);
  EXPECT_EQ(seen.links.count("dir/up"), 0u);
  EXPECT_EQ(seen.links.count("abs"), 0u);
  EXPECT_EQ(seen.files.at("dir/file.txt"), "second");
  EXPECT_EQ(seen.files.count("pipe"), 1u);  // a plain file, never a FIFO
  EXPECT_EQ(seen.files.count("hard"), 1u);
  EXPECT_NE(mounted.log().find("dir/up"), std::string::npos) << mounted.log();
  EXPECT_NE(mounted.log().find("abs"), std::string::npos) << mounted.log();
  struct stat facts {};
  ASSERT_EQ(stat((mnt() / "setuid").c_str(), &facts), 0);
  EXPECT_EQ(facts.st_mode & 07777, 0755u);
  EXPECT_EQ(facts.st_uid, getuid());
  EXPECT_EQ(mounted.unmount(), 0);
}

// A file whose data fails its checksum: read to its end, it gives EIO and a
// log line naming it; its neighbours read. Stored (read in place, checked
// by the mount) and compressed (checked by the library's decoder).
TEST_F(MountWritten, ChecksumMismatchIsAnInputOutputErrorNamingTheEntry) {
  testsupport::WriterEntry stored = entry("bad-stored.bin", std::string(200000, 'x'));
  stored.corruptCrc = true;
  const std::string archive = write(
      "damaged.rar", {entry("good.txt", "fine"), stored, compressedEntry("bad-packed.bin", std::string(200000, 'y'), true)});
  ForegroundMount mounted(archive, mnt());
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  EXPECT_EQ(readFile(mnt() / "good.txt"), "fine");
  for (const char* name : {"bad-stored.bin", "bad-packed.bin"}) {
    const int fd = open((mnt() / name).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string buffer(300000, '\0');
    ssize_t total = 0, n = 0;
    while ((n = read(fd, buffer.data() + total, buffer.size() - size_t(total))) > 0) total += n;
    const int error = errno;
    close(fd);
    EXPECT_EQ(n, -1) << name << "\n" << mounted.log();
    EXPECT_EQ(error, EIO) << name;
    EXPECT_LT(total, 200000) << name;
    EXPECT_NE(mounted.log().find(name), std::string::npos) << mounted.log();
  }
}

// More files open and read at once than decoders may run: the idle ones
// make room and start over when read again, and every byte is right.
TEST_F(MountWritten, ManyFilesReadAtOnceShareTheDecoders) {
  std::vector<testsupport::WriterEntry> entries;
  std::vector<std::string> contents;
  for (int i = 0; i < 12; ++i) {
    std::string data(300000, '\0');
    for (size_t j = 0; j < data.size(); ++j) data[j] = char((j * 7 + size_t(i) * 13) % 251);
    contents.push_back(data);
    entries.push_back(compressedEntry("f" + std::to_string(i), data));
  }
  const std::string archive = write("many.rar", entries);
  ForegroundMount mounted(archive, mnt());
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  std::vector<int> fds;
  for (int i = 0; i < 12; ++i) fds.push_back(open((mnt() / ("f" + std::to_string(i))).c_str(), O_RDONLY));
  std::vector<std::string> read_(12);
  for (size_t at = 0; at < 300000; at += 50000)
    for (int i = 0; i < 12; ++i) {
      std::string chunk(50000, '\0');
      const ssize_t n = pread(fds[size_t(i)], chunk.data(), chunk.size(), off_t(at));
      ASSERT_EQ(n, 50000) << "file " << i << " at " << at;
      read_[size_t(i)] += chunk;
    }
  for (int fd : fds) close(fd);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(read_[size_t(i)] == contents[size_t(i)]) << "file " << i;
}

// A folder whose listing takes many calls: every name comes once, with its
// type, from the headers and again from the kept index.
TEST_F(MountWritten, LargeFolderListsEveryNameOnceWithItsType) {
  std::vector<testsupport::WriterEntry> entries;
  std::map<std::string, unsigned char> expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "a-rather-long-file-name-so-that-one-listing-call-holds-few-" + std::to_string(i);
    entries.push_back(entry("big/" + name, "x"));
    expected[name] = DT_REG;
  }
  entries.push_back(entry("big/sub/inner.txt", "y"));
  expected["sub"] = DT_DIR;
  entries.push_back(link("big/to-first", "a-rather-long-file-name-so-that-one-listing-call-holds-few-0"));
  expected["to-first"] = DT_LNK;
  const std::string archive = write("wide.rar", entries);
  for (const char* mount : {"first", "second"}) {
    ForegroundMount mounted(archive, mnt());
    ASSERT_TRUE(mounted.mounted()) << mounted.log();
    std::map<std::string, unsigned char> seen;
    DIR* folder = opendir((mnt() / "big").c_str());
    ASSERT_NE(folder, nullptr);
    while (const dirent* d = readdir(folder)) {
      if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
      EXPECT_TRUE(seen.emplace(d->d_name, d->d_type).second) << d->d_name << " listed twice, " << mount << " mount";
    }
    closedir(folder);
    EXPECT_TRUE(seen == expected) << seen.size() << " names on the " << mount << " mount";
  }
}

// A file larger than what a decoder keeps ahead: a read far ahead skips
// forward, a read behind starts over, and a sequential read serves on.
TEST_F(MountWritten, LargeFileReadsFarAheadBehindAndOnward) {
  const std::string data = testsupport::pseudoRandomBytes(12u << 20, 1);
  const std::string archive = write("large.rar", {compressedEntry("big.bin", data)});
  ForegroundMount mounted(archive, mnt());
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  const fs::path file = mnt() / "big.bin";
  for (uint64_t offset : {uint64_t{10} << 20, uint64_t{123}, uint64_t{6} << 20, uint64_t{(12u << 20) - 1000}})
    EXPECT_EQ(readAt(file, offset, 70000), data.substr(offset, 70000)) << offset;
  EXPECT_TRUE(readFile(file) == data);
}

// Asked on the terminal when no --password-stdin is given.
TEST(MountPassword, AsksOnTheTerminal) {
  REQUIRE_FUSE();
  QUILLFEN_REQUIRE_CORPUS();
  TempDir dir;
  fs::create_directory(dir.path() / "mnt");
  const std::string archive = testsupport::corpusFile("sharpcompress/Rar5.encrypted_filesOnly.rar").string();
  mounttest::ScopedEnvironment cache("XDG_CACHE_HOME", mounttest::cacheHome(dir.path() / "mnt"));
  const auto r = clitest::runOnTerminal(kMount, {archive, (dir.path() / "mnt").string()}, {{"Password for", "test\n"}}, 30);
  EXPECT_TRUE(r.stepsMet) << r.screen;
  EXPECT_EQ(r.exitCode, 0) << r.screen;
  EXPECT_EQ(r.screen.find("test"), std::string::npos) << "the password was echoed: " << r.screen;
  EXPECT_TRUE(mounttest::isMounted(dir.path() / "mnt"));
  EXPECT_FALSE(readFile(dir.path() / "mnt" / "exe" / "test.exe").empty());
  mounttest::forceUnmount(dir.path() / "mnt");
}

TEST(MountPassword, WrongOrMissingPasswordEndsBeforeMounting) {
  REQUIRE_FUSE();
  QUILLFEN_REQUIRE_CORPUS();
  TempDir dir;
  fs::create_directory(dir.path() / "mnt");
  for (const char* name : {"sharpcompress/Rar.encrypted_filesOnly.rar", "sharpcompress/Rar5.encrypted_filesAndHeader.rar"}) {
    const std::string archive = testsupport::corpusFile(name).string();
    ForegroundMount wrong(archive, dir.path() / "mnt", {"--password-stdin"}, "not it\n");
    EXPECT_FALSE(wrong.mounted()) << name;
    EXPECT_EQ(wrong.waitForExit(), 3) << name;
    EXPECT_NE(wrong.log().find("wrong password"), std::string::npos) << wrong.log();
    ForegroundMount none(archive, dir.path() / "mnt");
    EXPECT_FALSE(none.mounted()) << name;
    EXPECT_EQ(none.waitForExit(), 3) << name;
    EXPECT_NE(none.log().find("--password-stdin"), std::string::npos) << none.log();
  }
  EXPECT_FALSE(mounttest::isMounted(dir.path() / "mnt"));
}

// A volume missing from the middle of a set: the files that need it are
// shown but fail with EIO and a line naming the volume; the rest read.
TEST(MountVolumes, FilesNeedingAMissingVolumeFailWithALineNamingIt) {
  REQUIRE_FUSE();
  QUILLFEN_REQUIRE_CORPUS();
  TempDir dir;
  const fs::path corpus = testsupport::corpusFile("sharpcompress");
  for (int part = 1; part <= 6; ++part) {
    if (part == 3) continue;
    const std::string name = "Rar5.multi.part0" + std::to_string(part) + ".rar";
    if (!fs::exists(corpus / name)) GTEST_SKIP() << name << " is not in the corpus";
    fs::copy_file(corpus / name, dir.path() / name);
  }
  extract((corpus / "Rar5.multi.part01.rar").string(), dir.path() / "extracted");
  const Tree whole = readTree(dir.path() / "extracted");
  fs::create_directory(dir.path() / "mnt");
  ForegroundMount mounted((dir.path() / "Rar5.multi.part01.rar").string(), dir.path() / "mnt");
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  int failed = 0;
  int read = 0;
  for (auto it = fs::recursive_directory_iterator(dir.path() / "mnt"); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    const std::string rel = fs::relative(it->path(), dir.path() / "mnt").string();
    const int fd = open(it->path().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string bytes(size_t(it->file_size()) + 1, '\0');
    ssize_t total = 0, n = 0;
    while ((n = ::read(fd, bytes.data() + total, bytes.size() - size_t(total))) > 0) total += n;
    close(fd);
    if (n < 0) {
      ++failed;
      continue;
    }
    ++read;
    bytes.resize(size_t(total));
    ASSERT_EQ(whole.files.count(rel), 1u) << rel;
    EXPECT_TRUE(bytes == whole.files.at(rel)) << rel;
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(read, 0);
  EXPECT_NE(mounted.log().find("Rar5.multi.part03.rar"), std::string::npos) << mounted.log();
}

// Without -f the program returns once mounted and serves from the
// background until fusermount3 -u; with -f, Ctrl+C unmounts.
TEST(MountLifetime, DetachesUnlessForegroundAndCtrlCUnmounts) {
  REQUIRE_FUSE();
  TempDir dir;
  const std::string archive = (dir.path() / "a.rar").string();
  {
    testsupport::ArchiveWriter writer(archive);
    writer.add(entry("hello.txt", "hello"));
    ASSERT_TRUE(writer.finish());
  }
  fs::create_directory(dir.path() / "mnt");
  mounttest::ScopedEnvironment cache("XDG_CACHE_HOME", mounttest::cacheHome(dir.path() / "mnt"));
  const auto r = runProgram(kMount, {archive, (dir.path() / "mnt").string()}, "", {}, 30);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(mounttest::isMounted(dir.path() / "mnt"));
  EXPECT_EQ(readFile(dir.path() / "mnt" / "hello.txt"), "hello");
  mounttest::forceUnmount(dir.path() / "mnt");
  EXPECT_FALSE(mounttest::isMounted(dir.path() / "mnt"));

  ForegroundMount mounted(archive, dir.path() / "mnt");
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  kill(mounted.pid(), SIGINT);
  EXPECT_EQ(mounted.waitForExit(), 0) << mounted.log();
  EXPECT_FALSE(mounttest::isMounted(dir.path() / "mnt"));
}

TEST(MountCommandLine, RefusesPasswordsOnTheCommandLineAndMissingArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-p", "secret", "a.rar", "mnt"}, {"--password=secret", "a.rar", "mnt"},
        {"a.rar"}, {"--bogus", "a.rar", "mnt"}, {"--max-memory=lots", "a.rar", "mnt"}}) {
    const auto r = runProgram(kMount, args);
    EXPECT_EQ(r.exitCode, 64) << args[0];
  }
}

}  // namespace
