// The index kept between mounts, mounted for real: a second mount reads no
// header and shows the same bytes; a volume that changed, or a cache file
// that is damaged, is noticed and the headers are read again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive_writer.h"
#include "cli_test_support.h"
#include "mount_test_support.h"

namespace {

namespace fs = std::filesystem;
using clitest::readFile;
using clitest::TempDir;
using mounttest::ForegroundMount;

// Both are fragments looked up anywhere in the mount's log, so whatever follows them on the trace
// line may vary. They can match only while QUILLFEN_MOUNT_TRACE is set.
constexpr const char* kFromCache = "trace: the index is read from";
constexpr const char* kNotUsed = "trace: the kept index is not used";

// `more` tells the writer whether another volume follows: true for part 1, false for part 2. A
// failed ASSERT here leaves only this helper, and the calling test carries on.
void writeVolume(const fs::path& path, uint64_t number, const std::vector<testsupport::WriterEntry>& entries,
                 bool more) {
  testsupport::ArchiveWriter writer(path.string(), 0x3, number);
  for (const auto& e : entries) writer.add(e);
  ASSERT_TRUE(writer.finish(more));
}

TEST(MountKeptIndex, ReusedOnTheNextMountAndRefusedWhenAVolumeOrTheFileChanges) {
  const std::string why = mounttest::whyMountingIsUnavailable();
  if (!why.empty()) GTEST_SKIP() << "cannot mount here: " << why;
  TempDir dir;
  const fs::path mnt = dir.path() / "mnt";
  fs::create_directory(mnt);
  const std::string whole = std::string(5000, 'x') + std::string(3000, 'y');
  // The first 5000 of the 8000 bytes, all 'x'. Both parts state the full unpacked size, but only
  // the tail carries the checksum, taken over the whole file.
  testsupport::WriterEntry head{.name = "big.bin", .data = whole.substr(0, 5000), .withCrc = false,
                                .splitAfter = true, .unpackedSize = whole.size()};
  testsupport::WriterEntry tail{.name = "big.bin", .data = whole.substr(5000), .splitBefore = true,
                                .unpackedSize = whole.size(), .crc = testsupport::crc32Of(whole)};
  writeVolume(dir.path() / "set.part1.rar", 0, {{.name = "a/first.txt", .data = "one"}, head}, true);
  writeVolume(dir.path() / "set.part2.rar", 1, {tail, {.name = "last.txt", .data = "two"}}, false);
  const std::string archive = (dir.path() / "set.part1.rar").string();
  mounttest::ScopedEnvironment trace("QUILLFEN_MOUNT_TRACE", "1");

  // Each call is one complete mount and unmount, so the next call starts a new process that can
  // know of the earlier one only through the cache folder beside the mount point.
  auto mountAndRead = [&](const char* expectedTrace, const std::string& last) {
    ForegroundMount mounted(archive, mnt);
    ASSERT_TRUE(mounted.mounted()) << mounted.log();
    EXPECT_NE(mounted.log().find(expectedTrace), std::string::npos) << mounted.log();
    EXPECT_EQ(readFile(mnt / "a" / "first.txt"), "one");
    EXPECT_TRUE(readFile(mnt / "big.bin") == whole);
    EXPECT_EQ(readFile(mnt / "last.txt"), last);
    EXPECT_EQ(mounted.unmount(), 0) << mounted.log();
  };
  {
    SCOPED_TRACE("first mount");
    mountAndRead("trace: the index is kept in", "two");
  }
  {
    SCOPED_TRACE("second mount");
    mountAndRead(kFromCache, "two");
  }
  {
    // The last volume written again with other contents: its size and time change.
    SCOPED_TRACE("a volume changed");
    writeVolume(dir.path() / "set.part2.rar", 1, {tail, {.name = "last.txt", .data = "changed"}}, false);
    mountAndRead(kNotUsed, "changed");
    // The mount that refused the old index has also kept a new one, so this one reads from the
    // cache again.
    mountAndRead(kFromCache, "changed");
  }
  const fs::path folder = fs::path(mounttest::cacheHome(mnt)) / "quillfen" / "index";
  ASSERT_TRUE(fs::exists(folder));
  for (const auto& file : fs::directory_iterator(folder)) {
    SCOPED_TRACE("the cache file damaged");
    std::string bytes = readFile(file.path());
    // Flipping one bit guarantees a different byte while the file's length stays the same, so the
    // size alone cannot give the damage away.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the mount starts.
    std::ofstream(file.path(), std::ios::binary) << bytes;
    mountAndRead(kNotUsed, "changed");
    fs::resize_file(file.path(), 10);
    mountAndRead(kNotUsed, "changed");
  }
}

}  // namespace
