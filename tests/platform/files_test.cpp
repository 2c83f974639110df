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

TEST_F(FilesTest, SizeIsSixtyFourBit) {
  const auto file = dir / "big.bin";
  std::ofstream(file).close();
  constexpr uint64_t kFiveGiB = 5ull << 30;
  fs::resize_file(file, kFiveGiB);  // sparse: takes no disk space
  EXPECT_EQ(platform::fileSize(file.string()), kFiveGiB);
  EXPECT_EQ(platform::fileSize(dir.string()), std::nullopt);
  EXPECT_EQ(platform::fileSize((dir / "missing").string()), std::nullopt);
}

TEST_F(FilesTest, LastWriteTime) {
  const auto file = dir / "t.txt";
  std::ofstream(file) << "x";
  const timeval times[2] = {{1300000000, 0}, {1300000001, 0}};
  ASSERT_EQ(utimes(file.c_str(), times), 0);
  EXPECT_EQ(platform::lastWriteTime(file.string()), 1300000001);
  EXPECT_EQ(platform::lastWriteTime((dir / "missing").string()), std::nullopt);
}

}  // namespace
