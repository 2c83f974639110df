// Progress reports, stopping from the callback, and password requests.
#include <gtest/gtest.h>

#include "archive_writer.h"
#include "rar_session.h"

namespace unrartest {
namespace {

class CallbackTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::ArchiveWriter w(path().string());
    // Large enough to be reported in several blocks; the odd 17 bytes leave a short tail that a
    // count of whole blocks would miss.
    w.add({.name = "big.bin", .data = std::string(3 * 1024 * 1024 + 17, 'b')});
    w.add({.name = "empty.txt", .data = ""});
    // Octal Unix mode: 040000 marks a directory, 0755 gives its permissions.
    w.add({.name = "dir", .directory = true, .attributes = 040755});
    ASSERT_TRUE(w.finish());
  }
  fs::path path() const { return dir / "cb.rar"; }
  ScratchDir dir;
};

TEST_F(CallbackTest, ProgressCoversEveryByteAndEveryEntry) {
  CallbackLog log;
  Walk w = Archive(path(), RAR_OM_EXTRACT, &log).walk(RAR_TEST);
  ASSERT_EQ(w.entries.size(), 3u);
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  // Only big.bin holds data, so the sum must be exactly 3145728 + 17 = 3145745 bytes.
  EXPECT_EQ(log.processed, 3u * 1024 * 1024 + 17);
  EXPECT_GE(log.processCalls, 3 + 2) << "blocks of the big file, and one report per other entry";
  EXPECT_LE(log.processCalls, 3 + 2 + 3) << "blocks are large, not byte by byte";
}

TEST_F(CallbackTest, MinusOneStopsExtractionAndLeavesNothingBehind) {
  const fs::path dest = dir / "out";
  fs::create_directories(dest);
  // An older file under the same name shows whether a stopped extraction replaces or truncates
  // what was there.
  writeFile(dest / "big.bin", "the file already there");
  CallbackLog log;
  log.stopProcessingAfter = 1;
  Archive a(path(), RAR_OM_EXTRACT, &log);
  RARHeaderDataEx hd{};
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  std::string destStr = dest.string();
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_UNKNOWN);
  EXPECT_EQ(readFile(dest / "big.bin"), "the file already there");
  // A leftover partial or temporary file would show up as a second name here.
  EXPECT_EQ(listTree(dest), std::vector<std::string>{"big.bin"});
  // The walk goes on with the next entry after a stopped one.
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  EXPECT_STREQ(hd.FileName, "empty.txt");
}

// Global because the procedure's signature has no user pointer to carry state. It is never reset,
// so only a lower bound can be checked.
int processDataCalls = 0;
int countingProc(unsigned char*, int) {
  ++processDataCalls;
  return 0;
}
int stoppingProc(unsigned char*, int) { return -1; }

TEST_F(CallbackTest, OlderProcessDataProcedureIsCalledAndCanStop) {
  Archive a(path(), RAR_OM_EXTRACT);
  RARSetProcessDataProc(a.handle(), countingProc);
  RARHeaderDataEx hd{};
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_TEST, nullptr, nullptr), ERAR_SUCCESS);
  EXPECT_GE(processDataCalls, 3);
  RARSetProcessDataProc(a.handle(), stoppingProc);
  // This entry is empty.txt, so the stop below also requires the procedure to be called for an
  // entry without data.
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_TEST, nullptr, nullptr), ERAR_UNKNOWN);
}

// The longest key derivation the format allows takes seconds; the callback
// is asked during it, so answering -1 stops it before any data is read.
TEST(KeyDerivationStop, MinusOneDuringTheDerivationStopsTheEntry) {
  ScratchDir dir;
  const fs::path path = dir / "slow-key.rar";
  testsupport::ArchiveWriter w(path.string());
  // 24 is a base-2 logarithm: 2^24 = 16777216 rounds.
  w.add({.name = "secret.bin", .data = std::string(32, 'x'), .withCrc = false, .kdfLog2 = 24});
  w.add({.name = "plain.txt", .data = "after"});
  ASSERT_TRUE(w.finish());
  const fs::path dest = dir / "out";
  fs::create_directories(dest);

  CallbackLog log;
  log.password = "pw";
  // Zero makes the very first call answer -1.
  log.stopProcessingAfter = 0;
  Archive a(path, RAR_OM_EXTRACT, &log);
  RARHeaderDataEx hd{};
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  ASSERT_TRUE(hd.Flags & RAR_HDR_ENCRYPTED);
  std::string destStr = dest.string();
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_UNKNOWN);
  // A missing password also ends in ERAR_UNKNOWN, so this single call is what ties the result to
  // the callback's stop.
  EXPECT_EQ(log.processCalls, 1);
  EXPECT_EQ(log.processed, 0u) << "stopped while deriving, before any data";
  EXPECT_TRUE(listTree(dest).empty());
  // The archive goes on: the next entry reads and extracts.
  log.stopProcessingAfter = -1;
  // With stopping switched off, this entry must succeed on the same handle, showing that the stop
  // did not stick.
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_SUCCESS);
  EXPECT_EQ(readFile(dest / "plain.txt"), "after");
}

}  // namespace
}  // namespace unrartest
