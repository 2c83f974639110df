// Stored entries read where they lie: plain and encrypted (both families),
// whole and split over volumes, mounted for real and compared with
// quillfen-cli x -O whole and at random offsets (around cipher blocks and
// the cuts between volumes); the mount's trace shows that no decoder ran
// for them, while a compressed entry does start one.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "archive_writer.h"
#include "cli_test_support.h"
#include "corpus.h"
#include "mount_test_support.h"

namespace {

namespace fs = std::filesystem;
using clitest::readFile;
using clitest::TempDir;
using mounttest::ForegroundMount;
using mounttest::readAt;

struct Plain {
  std::string name;
  std::string data;
};

// A set of volumes stem.partN.rar: a small file, then `big` (packed as
// `packed`, cut into pieces of the given sizes, one per volume; the last
// piece takes the rest), then another small file.
std::string writeSplitSet(const fs::path& dir, const std::string& stem, const Plain& big, const std::string& packed,
                          const std::vector<size_t>& cuts, int kdfLog2 = -1, const std::string& password = {}) {
  std::vector<std::string> pieces;
  size_t at = 0;
  for (size_t cut : cuts) {
    pieces.push_back(packed.substr(at, cut));
    at += cut;
  }
  pieces.push_back(packed.substr(at));
  for (size_t i = 0; i < pieces.size(); ++i) {
    testsupport::ArchiveWriter writer((dir / (stem + ".part" + std::to_string(i + 1) + ".rar")).string(), 0x3, i);
    if (i == 0) writer.add({.name = "before.txt", .data = "first file"});
    testsupport::WriterEntry part{.name = big.name, .data = pieces[i]};
    part.withCrc = i + 1 == pieces.size();
    part.crc = testsupport::crc32Of(big.data);
    part.splitBefore = i > 0;
    part.splitAfter = i + 1 < pieces.size();
    part.unpackedSize = big.data.size();
    part.kdfLog2 = kdfLog2;
    part.password = password;
    writer.add(part);
    if (i + 1 == pieces.size()) writer.add({.name = "after.txt", .data = "last file"});
    EXPECT_TRUE(writer.finish(i + 1 < pieces.size()));
  }
  return (dir / (stem + ".part1.rar")).string();
}

struct InPlaceCase {
  std::string label;
  std::string archive;   // the volume to mount
  std::string password;  // "" for none
  std::vector<std::string> files;  // the stored entries to compare
  std::vector<uint64_t> edges;     // offsets worth reading around (cuts between volumes)
};

// Reads each file whole and at random offsets, many of them around cipher
// blocks and the given edges, against quillfen-cli x -O; no decoder may
// start for any of them.
void expectReadInPlace(const InPlaceCase& c, const fs::path& mnt) {
  SCOPED_TRACE(c.label);
  mounttest::ScopedEnvironment trace("QUILLFEN_MOUNT_TRACE", "1");
  std::vector<std::string> options;
  if (!c.password.empty()) options.push_back("--password-stdin");
  ForegroundMount mounted(c.archive, mnt, options, c.password.empty() ? "" : c.password + "\n");
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  std::mt19937 random(11);
  for (const std::string& name : c.files) {
    const std::string expected = mounttest::extractEntry(c.archive, name, c.password);
    ASSERT_NE(expected, "<failed>") << name;
    ASSERT_FALSE(expected.empty()) << name;
    std::vector<int64_t> offsets = {0, 1, 15, 16, 17, int64_t(expected.size()) - 1, int64_t(expected.size()) - 16};
    for (uint64_t edge : c.edges)
      for (int64_t delta : {-17, -16, -1, 0, 1, 15, 16}) offsets.push_back(int64_t(edge) + delta);
    for (int i = 0; i < 150; ++i) offsets.push_back(int64_t(random() % expected.size()));
    for (int64_t at : offsets) {
      if (at < 0 || uint64_t(at) >= expected.size()) continue;
      const uint64_t offset = uint64_t(at);
      const size_t size = 1 + random() % 70000;
      ASSERT_EQ(readAt(mnt / name, offset, size), expected.substr(offset, size)) << name << " at " << offset << " (" << size << " bytes)";
    }
    EXPECT_TRUE(readFile(mnt / name) == expected) << name;
  }
  EXPECT_EQ(mounted.log().find("trace: decoding"), std::string::npos) << mounted.log();
  EXPECT_EQ(mounted.unmount(), 0) << mounted.log();
}

class MountInPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = mounttest::whyMountingIsUnavailable();
    if (!why.empty()) GTEST_SKIP() << "cannot mount here: " << why;
    fs::create_directory(mnt());
  }
  fs::path mnt() const { return dir_.path() / "mnt"; }
  TempDir dir_;
};

TEST_F(MountInPlace, StoredEntriesPlainOrEncryptedWholeOrSplitReadWithoutDecoding) {
  const fs::path dir = dir_.path();
  const Plain big{"data/big.bin", testsupport::pseudoRandomBytes(1000003, 1)};
  const Plain secret{"secret.bin", testsupport::pseudoRandomBytes(700001, 2)};
  const Plain single{"single.bin", testsupport::pseudoRandomBytes(100005, 3)};
  const Plain old{"old.bin", testsupport::pseudoRandomBytes(300001, 4)};

  const std::string plainSet = writeSplitSet(dir, "plain", big, big.data, {250001, 99999, 400000, 17});
  const std::string cipherSet =
      writeSplitSet(dir, "cipher", secret, testsupport::newFamilyCiphertext(secret.data, "pw", 4), {250007, 200000}, 4, "pw");

  const std::string newSingle = (dir / "single.rar").string();
  {
    testsupport::ArchiveWriter writer(newSingle);
    testsupport::WriterEntry e{.name = single.name, .data = testsupport::newFamilyCiphertext(single.data, "pw", 4)};
    e.unpackedSize = single.data.size();
    e.crc = testsupport::crc32Of(single.data);
    e.kdfLog2 = 4;
    e.password = "pw";
    writer.add(e);
    writer.add({.name = "plain.txt", .data = "not encrypted"});
    ASSERT_TRUE(writer.finish());
  }
  const std::string oldSingle = (dir / "old.rar").string();
  ASSERT_TRUE(testsupport::writeOldArchive(
      oldSingle, {{.name = "old.bin", .data = old.data, .password = "pw"}, {.name = "tiny.txt", .data = "x", .password = "pw"}}));

  const std::vector<InPlaceCase> cases = {
      {"newer family, split over five volumes", plainSet, "", {"before.txt", "data/big.bin", "after.txt"},
       {250001, 350000, 750000, 750017}},
      {"newer family, encrypted, split over three volumes", cipherSet, "pw", {"secret.bin"}, {250007, 450007}},
      {"newer family, encrypted", newSingle, "pw", {"single.bin", "plain.txt"}, {}},
      {"older family, encrypted", oldSingle, "pw", {"old.bin", "tiny.txt"}, {}},
  };
  for (const InPlaceCase& c : cases) expectReadInPlace(c, mnt());
}

TEST_F(MountInPlace, OlderFamilyStoredSetsFromTheCorpusReadWithoutDecoding) {
  QUILLFEN_REQUIRE_CORPUS();
  const std::string single = testsupport::corpusFile("libarchive/test_rar_multivolume_single_file.part1.rar").string();
  const std::string multiple = testsupport::corpusFile("libarchive/test_rar_multivolume_multiple_files.part1.rar").string();
  expectReadInPlace({"one file over three volumes", single, "", {"LibarchiveAddingTest.html"}, {}}, mnt());
  expectReadInPlace({"two files over six volumes", multiple, "", {"LibarchiveAddingTest.html", "LibarchiveAddingTest2.html"}, {}},
                    mnt());
}

// The trace that the tests above rely on does show a decoder where one runs.
TEST_F(MountInPlace, ACompressedEntryStartsADecoderInTheTrace) {
  QUILLFEN_REQUIRE_CORPUS();
  mounttest::ScopedEnvironment trace("QUILLFEN_MOUNT_TRACE", "1");
  ForegroundMount mounted(testsupport::corpusFile("sharpcompress/Rar5.rar").string(), mnt());
  ASSERT_TRUE(mounted.mounted()) << mounted.log();
  EXPECT_FALSE(readFile(mnt() / "jpg" / "test.jpg").empty());
  EXPECT_NE(mounted.log().find("trace: decoding 'jpg/test.jpg'"), std::string::npos) << mounted.log();
}

}  // namespace
