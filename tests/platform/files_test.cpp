/*
 * Runs the file queries against real files, folders and links in a scratch folder. The fixture
 * creates that folder before each test and removes it with its contents afterwards, so the tests
 * share a path but no files. The cases cover existence, size, modification time and lookup below a
 * root.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("quillfen_files_" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(FilesTest, ExistenceSeparatesFilesFromFolders) {
  const auto file = dir / "a.txt";
  std::ofstream(file) << "abc";
  EXPECT_TRUE(platform::fileExists(file.string()));
  EXPECT_FALSE(platform::folderExists(file.string()));
  EXPECT_FALSE(platform::fileExists(dir.string()));
  EXPECT_TRUE(platform::folderExists(dir.string()));
  EXPECT_FALSE(platform::fileExists((dir / "missing").string()));
  EXPECT_FALSE(platform::fileExists(""));
}

// What is at a name below a folder, reached as extraction reaches it: links
// on the way are not followed, a link at the end is reported as itself.
TEST_F(FilesTest, EntryBelowAFolderIsReachedWithoutFollowingLinks) {
  fs::create_directories(dir / "real/sub");
  std::ofstream(dir / "real/sub/a.txt") << "abc";
  // A relative target is resolved from the folder that holds the link, so via leads to dir/real.
  fs::create_directory_symlink("real", dir / "via");
  // The target does not exist, so this entry can be found only by examining the link itself.
  fs::create_symlink("nowhere", dir / "real/dangling");
  const std::string root = dir.string();

  const auto file = platform::entryBelow(root, "real/sub/a.txt");
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->folder || file->link);
  EXPECT_EQ(file->size, 3u);
  // Doubled and trailing slashes add no component: this names the same folder as real/sub.
  EXPECT_TRUE(platform::entryBelow(root, "real//sub/")->folder);
  EXPECT_TRUE(platform::entryBelow(root, "real/dangling")->link);
  EXPECT_TRUE(platform::entryBelow(root, "via")->link) << "a link to a folder is a link";
  EXPECT_FALSE(platform::entryBelow(root, "via/sub/a.txt")) << "not reached through a link";
  EXPECT_FALSE(platform::entryBelow(root, "real/a.txt/x"));
  EXPECT_FALSE(platform::entryBelow(root, "real/missing"));
  EXPECT_FALSE(platform::entryBelow(root, ""));
  // The folder itself is taken as given, links included.
  EXPECT_TRUE(platform::entryBelow((dir / "via").string(), "sub/a.txt"));
}

TEST_F(FilesTest, SizeIsSixtyFourBit) {
  const auto file = dir / "big.bin";
  std::ofstream(file).close();
  // 5 * 2^30 is 5368709120, more than 32 bits hold; a size cut to 32 bits would come back as 1
  // GiB.
  constexpr uint64_t kFiveGiB = 5ull << 30;
  fs::resize_file(file, kFiveGiB);  // sparse: takes no disk space
  EXPECT_EQ(platform::fileSize(file.string()), kFiveGiB);
  EXPECT_EQ(platform::fileSize(dir.string()), std::nullopt);
  EXPECT_EQ(platform::fileSize((dir / "missing").string()), std::nullopt);
}

TEST_F(FilesTest, LastWriteTime) {
  const auto file = dir / "t.txt";
  std::ofstream(file) << "x";
  // utimes takes the access time first and the modification time second. They differ by a second,
  // so returning the wrong one fails the test.
  const timeval times[2] = {{1300000000, 0}, {1300000001, 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
  EXPECT_EQ(platform::lastWriteTime(file.string()), 1300000001);
  EXPECT_EQ(platform::lastWriteTime((dir / "missing").string()), std::nullopt);
}

}  // namespace
