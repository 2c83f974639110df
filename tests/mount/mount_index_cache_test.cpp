// The index kept between mounts: read back as it was written; refused when
// a volume changed, a missing volume turned up or the set is another; and
// a damaged or hostile file (cut at every length, every byte changed with
// its check value made to match again) never crashes the loader and never
// yields data outside the volumes or a link leaving the mount.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArchiveIndex.h"
#include "IndexBuilder.h"
#include "IndexCache.h"

namespace {

namespace fs = std::filesystem;
using namespace mount;

// A file that cannot be opened gives an empty string rather than an error, so a caller has to
// check the size of what it got.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before a loader opens the path.
void spill(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test starts from a cache file just saved from a hand-built index: a folder, a plain file
// split over two volumes, an encrypted file, a link, and a file whose volume is absent.
class IndexCacheFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillfen-index-cache-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    spill(dir_ / "set.part1.rar", std::string(200, 'a'));
    spill(dir_ / "set.part2.rar", std::string(100, 'b'));
    set_.firstVolume = (dir_ / "set.part1.rar").string();
    // Nothing here creates the "cache" folder, so the save that ends SetUp must also cope with its
    // absence.
    cache_ = (dir_ / "cache" / "index.idx").string();

    // Order matters: the parts below refer to these volumes as 0 and 1.
    index_.addVolume(set_.firstVolume);
    index_.addVolume((dir_ / "set.part2.rar").string());
    uint32_t at = 0;
    ASSERT_TRUE(index_.makeFolders("dir", 5, at));
    index_.node(at).mode = 0700;
    ASSERT_TRUE(index_.place("dir/split.bin", 6, at));
    Node& split = index_.node(at);
    split.kind = NodeKind::File;
    split.data.size = 80;
    split.data.inPlace = true;
    // The two parts make up the 80 bytes: 50 from offset 10 of volume 0, then 30 from the start of
    // volume 1. The node keeps only the first part's number and a count, so its parts must be
    // added one right after the other.
    split.data.firstPart = index_.addPart({0, 10, 50});
    index_.addPart({1, 0, 30});
    split.data.partCount = 2;
    split.data.checkCrc = true;
    split.data.crc = 0x12345678;

    CipherRecord record{};
    record.Cipher = RAR_CIPHER_AES256;
    record.SaltSize = 16;
    record.Salt[3] = 7;
    ASSERT_TRUE(index_.place("enc.bin", 7, at));
    Node& encrypted = index_.node(at);
    encrypted.kind = NodeKind::File;
    encrypted.data.size = 20;
    encrypted.data.encrypted = encrypted.data.newFamily = true;
    encrypted.data.inPlace = true;
    encrypted.data.cipher = index_.addCipher(record);
    // 20 bytes of data fill two 16-byte cipher blocks, hence 32 stored bytes; they end at 62,
    // within the 100 of volume 1.
    encrypted.data.firstPart = index_.addPart({1, 30, 32});
    encrypted.data.partCount = 1;

    ASSERT_TRUE(index_.place("dir/link", 8, at));
    index_.node(at).kind = NodeKind::Link;
    index_.setLinkTarget(at, "split.bin");
    ASSERT_TRUE(index_.place("gone.bin", 9, at));
    index_.node(at).kind = NodeKind::File;
    index_.node(at).data.size = 5;
    // Only the name is recorded; no such file exists until a test creates it.
    index_.node(at).data.missingVolume = index_.addVolumeName((dir_ / "set.part3.rar").string());

    facts_.anyEncryptedFile = true;
    facts_.notes = {"'x' is left out"};
    std::string why;
    ASSERT_TRUE(saveIndex(cache_, set_, index_, facts_, why)) << why;
  }
  void TearDown() override { fs::remove_all(dir_); }

  bool load(ArchiveIndex& index, std::string& why) {
    CachedFacts facts;
    return loadIndex(cache_, set_, index, facts, why);
  }

  fs::path dir_;
  std::string cache_;
  ArchiveSet set_;
  ArchiveIndex index_;
  CachedFacts facts_;
};

TEST_F(IndexCacheFile, ReadsBackWhatWasKept) {
  ArchiveIndex loaded;
  CachedFacts facts;
  std::string why;
  ASSERT_TRUE(loadIndex(cache_, set_, loaded, facts, why)) << why;
  EXPECT_TRUE(facts.anyEncryptedFile);
  EXPECT_EQ(facts.notes, facts_.notes);
  EXPECT_EQ(loaded.volumes(), index_.volumes());
  ASSERT_NE(loaded.find("dir"), nullptr);
  EXPECT_EQ(loaded.find("dir")->mode, 0700u);
  const Node* split = loaded.find("dir/split.bin");
  ASSERT_NE(split, nullptr);
  EXPECT_TRUE(split->data.inPlace);
  EXPECT_EQ(split->data.partCount, 2u);
  EXPECT_EQ(loaded.part(split->data.firstPart + 1).length, 30u);
  EXPECT_EQ(split->data.crc, 0x12345678u);
  EXPECT_EQ(split->mtime, 6);
  const Node* encrypted = loaded.find("enc.bin");
  ASSERT_NE(encrypted, nullptr);
  EXPECT_TRUE(encrypted->data.inPlace);
  ASSERT_EQ(encrypted->data.cipher, 1u);
  EXPECT_EQ(loaded.cipher(1).Salt[3], 7);
  ASSERT_NE(loaded.find("dir/link"), nullptr);
  EXPECT_EQ(loaded.linkTarget(*loaded.find("dir/link")), "split.bin");
  ASSERT_NE(loaded.find("gone.bin"), nullptr);
  EXPECT_EQ(loaded.volumeName(loaded.find("gone.bin")->data.missingVolume), (dir_ / "set.part3.rar").string());
}

TEST_F(IndexCacheFile, IsRefusedWhenTheSetIsNoLongerWhatItWas) {
  std::string why;
  {
    ArchiveSet other = set_;
    other.firstVolume = (dir_ / "set.part2.rar").string();
    ArchiveIndex loaded;
    CachedFacts facts;
    EXPECT_FALSE(loadIndex(cache_, other, loaded, facts, why));
  }
  // A later modification time on a volume, then a missing volume found.
  struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
  // UTIME_OMIT leaves the access time alone. Contents and size stay the same too, so the refusal
  // has to come from the file's times.
  ASSERT_EQ(utimensat(AT_FDCWD, (dir_ / "set.part2.rar").c_str(), times, 0), 0);
  ArchiveIndex changed;
  EXPECT_FALSE(load(changed, why));
  EXPECT_NE(why.find("changed"), std::string::npos) << why;

  // Saving again records the new time of part2, so the next refusal can only be due to part3
  // turning up.
  ASSERT_TRUE(saveIndex(cache_, set_, index_, facts_, why)) << why;
  spill(dir_ / "set.part3.rar", "now here");
  ArchiveIndex found;
  EXPECT_FALSE(load(found, why));
  EXPECT_NE(why.find("set.part3.rar"), std::string::npos) << why;
}

// Every cut and every changed byte: refused, or loaded with nothing that
// reaches outside the volumes or the mount.
TEST_F(IndexCacheFile, DamagedOrHostileFilesAreRefusedOrHarmless) {
  const std::string kept = slurp(cache_);
  ASSERT_GT(kept.size(), 100u);
  std::string why;
  for (size_t size = 0; size < kept.size(); ++size) {
    spill(cache_, kept.substr(0, size));
    ArchiveIndex loaded;
    EXPECT_FALSE(load(loaded, why)) << "cut at " << size;
  }
  const uint64_t volumeSizes[] = {200, 100};
  // Stops short of the last eight bytes, which hold the check value and are recomputed below.
  for (size_t at = 0; at + 8 < kept.size(); ++at) {
    // One change flips the lowest bit, the other inverts the byte: 5 becomes 4, then 0xFA.
    for (uint8_t change : {uint8_t(0x01), uint8_t(0xFF)}) {
      std::string hostile = kept;
      hostile[at] = char(uint8_t(hostile[at]) ^ change);
      const uint64_t sum = indexCacheChecksum(std::string_view(hostile.data(), hostile.size() - 8));
      // The check value is stored lowest byte first. Without this step the loader could refuse on
      // the checksum alone and its deeper checks would go untested.
      for (int i = 0; i < 8; ++i) hostile[hostile.size() - 8 + size_t(i)] = char(sum >> (8 * i));
      spill(cache_, hostile);
      ArchiveIndex loaded;
      if (!load(loaded, why)) continue;
      for (size_t n = 0; n < loaded.size(); ++n) {
        const Node& node = loaded.node(uint32_t(n));
        if (node.kind == NodeKind::Link) {
          const std::string path = loaded.pathOf(uint32_t(n));
          const size_t slash = path.rfind('/');
          // An acceptable target comes back unchanged when checked again from the link's own
          // folder ("dir" for "dir/link", empty at the top); one that climbs out comes back empty
          // and fails the comparison.
          EXPECT_EQ(linkTargetInside(slash == std::string::npos ? "" : path.substr(0, slash), loaded.linkTarget(node)),
                    loaded.linkTarget(node))
              << "byte " << at;
        }
        if (node.kind != NodeKind::File || !node.data.inPlace) continue;
        for (uint32_t p = 0; p < node.data.partCount; ++p) {
          const DataPart& part = loaded.part(node.data.firstPart + p);
          // Has to be an ASSERT, since the next line indexes a two-element array with this number.
          ASSERT_LT(part.volume, 2u) << "byte " << at;
          EXPECT_LE(part.offset + part.length, volumeSizes[part.volume]) << "byte " << at;
        }
        // Cipher numbers start at 1, so one equal to the count is still valid.
        EXPECT_LE(node.data.cipher, loaded.cipherCount()) << "byte " << at;
      }
    }
  }
}

}  // namespace
