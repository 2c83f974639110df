// Entries of a non-solid archive decoded ahead on a second thread and given
// to the caller afterwards. The caller must not be able to tell: the same
// results, the same progress blocks on its own thread in entry order, the
// same files, and a damaged entry or a stop failing that entry alone with
// no file left behind, with the second thread and without it.
#include <gtest/gtest.h>

#include "api/lookahead_worker.h"
#include "common/corpus_manifest.h"
#include "corpus.h"
#include "rar5/rar5_stream_writer.h"
#include "rar5_blocks.h"
#include "threaded_run.h"

namespace unrartest {
namespace {

// Five copies of one compressed entry of 4 MB: entries of equal size, so the
// two threads alternate (the caller decodes 0, 2 and 4, the second thread 1
// and 3, which the caller then replays).
constexpr int kCopies = 5;
constexpr size_t kBraidEntry = 14;  // Braid/766728.tr11dtp among the set's file blocks

uint64_t replays() { return unrar::lookaheadCounts().replayed.load(); }
uint64_t posts() { return unrar::lookaheadCounts().posted.load(); }

class EntryLookahead : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    QUILLFEN_REQUIRE_CORPUS();
    // The caller always waits for the second thread here, so the entries
    // meant to come from it do on a busy machine too.
    unrar::setAlwaysAwaitAhead(true);
    source_ = readFile(testsupport::corpusFile("sharpcompress/Rar.issue1050.rar"));
    whole_ = write("whole.rar", -1);
    reference_ = run(whole_, false, RAR_TEST, {});
    ASSERT_EQ(reference_.results, std::vector<int>(kCopies, ERAR_SUCCESS));
  }
  void TearDown() override { unrar::setAlwaysAwaitAhead(false); }
  fs::path write(const std::string& name, int damaged) {
    const fs::path path = dir_ / name;
    const std::string bytes = repeatedEntries(source_, kBraidEntry, kCopies, damaged);
    EXPECT_FALSE(bytes.empty()) << "the corpus archive is not as expected";
    writeFile(path, bytes);
    return path;
  }
  fs::path freshDest() {
    const fs::path dest = dir_ / "out";
    fs::remove_all(dest);
    fs::create_directories(dest);
    return dest;
  }
  // The extracted files, each checked against what testing reported.
  void expectFiles(const fs::path& dest, const Outcome& o, int missing) {
    std::vector<std::string> want;
    for (int i = 0; i < kCopies; ++i) {
      if (i == missing) continue;
      want.push_back(o.names[static_cast<size_t>(i)]);
      EXPECT_EQ(testsupport::crc32Of(readFile(dest / want.back())), reference_.reportedCrc[static_cast<size_t>(i)])
          << want.back();
    }
    want.insert(want.begin(), "Braid");
    EXPECT_EQ(listTree(dest), want);
  }
  bool threaded() const { return GetParam(); }

  ScratchDir dir_;
  std::string source_;
  fs::path whole_;
  Outcome reference_;  // testing the whole set on one thread
};

TEST_F(EntryLookahead, CallerSeesTheSameAsOnOneThread) {
  QUILLFEN_REQUIRE_CORPUS();
  for (int op : {RAR_TEST, RAR_EXTRACT}) {
    SCOPED_TRACE(op == RAR_TEST ? "test" : "extract");
    const fs::path dest = op == RAR_EXTRACT ? freshDest() : fs::path{};
    const uint64_t replaysBefore = replays();
    const Outcome o = run(whole_, true, op, dest);
    EXPECT_EQ(replays() - replaysBefore, 2u) << "entries 1 and 3 come from the second thread";
    EXPECT_EQ(o.results, reference_.results);
    EXPECT_EQ(o.blocks, reference_.blocks) << "progress in the same blocks, entry by entry";
    EXPECT_EQ(o.reportedCrc, reference_.reportedCrc);
    EXPECT_FALSE(o.offThread);
    if (op == RAR_EXTRACT) expectFiles(dest, o, -1);
  }
  // One thread means one thread.
  const uint64_t postsBefore = posts();
  run(whole_, false, RAR_TEST, {});
  EXPECT_EQ(posts(), postsBefore);
}

TEST_P(EntryLookahead, DamagedEntryDecodedAheadFailsAloneInItsTurn) {
  const fs::path damaged = write("damaged.rar", 1);
  for (int op : {RAR_TEST, RAR_EXTRACT}) {
    SCOPED_TRACE(op == RAR_TEST ? "test" : "extract");
    const fs::path dest = op == RAR_EXTRACT ? freshDest() : fs::path{};
    const uint64_t postsBefore = posts(), replaysBefore = replays();
    const Outcome o = run(damaged, threaded(), op, dest);
    if (threaded()) {
      EXPECT_GT(replays(), replaysBefore) << "later entries still come from the second thread";
      EXPECT_GT(posts() - postsBefore, replays() - replaysBefore) << "the damaged entry was decoded ahead";
    }
    EXPECT_EQ(o.results, (std::vector<int>{ERAR_SUCCESS, ERAR_BAD_DATA, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}));
    EXPECT_EQ(o.reportedCrc[2], reference_.reportedCrc[2]);
    EXPECT_FALSE(o.offThread);
    if (op == RAR_EXTRACT) expectFiles(dest, o, 1);
  }
}

TEST_P(EntryLookahead, StopWhileAnEntryDecodedAheadIsGivenDropsItAndTheRunGoesOn) {
  const int calls = static_cast<int>(reference_.blocks[1].size());
  ASSERT_GE(calls, 3) << "the entry needs a first, middle and last block";
  for (int call : {1, calls / 2 + 1, calls}) {
    SCOPED_TRACE("stop at progress call " + std::to_string(call));
    const fs::path dest = freshDest();
    const uint64_t replaysBefore = replays();
    const Outcome o = run(whole_, threaded(), RAR_EXTRACT, dest, 1, call);
    EXPECT_EQ(replays() - replaysBefore, threaded() ? 2u : 0u) << "entry 1 was given from memory";
    EXPECT_EQ(o.results, (std::vector<int>{ERAR_SUCCESS, ERAR_UNKNOWN, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}));
    EXPECT_EQ(o.blocks[1].size(), static_cast<size_t>(call));
    expectFiles(dest, o, 1);
  }
}

TEST_P(EntryLookahead, SkippingAnEntryDecodedAheadThenTestingTheNext) {
  for (int op : {RAR_TEST, RAR_EXTRACT}) {
    SCOPED_TRACE(op == RAR_TEST ? "test" : "extract");
    const fs::path dest = op == RAR_EXTRACT ? freshDest() : fs::path{};
    const Outcome o = run(whole_, threaded(), op, dest, -1, -1, 1);
    EXPECT_EQ(o.results, reference_.results);
    EXPECT_EQ(o.reported[1], 0u) << "a skipped entry reports nothing";
    for (size_t i : {0, 2, 3, 4}) {
      EXPECT_EQ(o.reportedCrc[i], reference_.reportedCrc[i]) << i;
      EXPECT_EQ(o.blocks[i], reference_.blocks[i]) << i;
    }
    if (op == RAR_EXTRACT) expectFiles(dest, o, 1);
  }
}

// A caller waiting for an entry the second thread is still decoding hears
// from the library as while decoding, and can stop there: the entry fails
// as stopped, leaves no file, and the run goes on.
TEST_F(EntryLookahead, StopWhileWaitingForTheSecondThread) {
  unrar::setAheadStartDelay(std::chrono::milliseconds(300));  // the wait outlasts a few polls
  const fs::path dest = freshDest();
  const Outcome o = run(whole_, true, RAR_EXTRACT, dest, 1, 0);
  unrar::setAheadStartDelay(std::chrono::milliseconds(0));
  EXPECT_EQ(o.results, (std::vector<int>{ERAR_SUCCESS, ERAR_UNKNOWN, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}));
  EXPECT_TRUE(o.blocks[1].empty()) << "stopped before any data";
  EXPECT_FALSE(o.offThread);
  expectFiles(dest, o, 1);
}

// The second decoder counts against the caller's memory limit, together
// with the caller's own: nothing is decoded ahead when the two do not fit,
// and every entry still tests with the one decoder. The newer family's
// windows here take about 4 MB each; a decoder of the older family may take
// its 4 MiB window and a PPMd model of up to 256 MiB.
TEST_F(EntryLookahead, SecondDecoderCountsAgainstTheMemoryLimit) {
  const fs::path older = testsupport::corpusFile("libarchive/test_read_format_rar_compress_best.rar");
  const struct {
    fs::path archive;
    unsigned limitMiB;
    bool ahead;
  } cases[] = {{whole_, 6, false}, {whole_, 9, true}, {older, 519, false}, {older, 520, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.archive.filename().string() + ", limit " + std::to_string(c.limitMiB) + " MiB");
    RAROpenArchiveDataEx d{};
    std::string name = c.archive.string();
    d.ArcName = name.data();
    d.OpenMode = RAR_OM_EXTRACT;
    d.MaxMemoryMiB = c.limitMiB;
    RARHANDLE h = RAROpenArchiveEx(&d);
    ASSERT_NE(h, nullptr);
    const uint64_t postsBefore = posts();
    RARHeaderDataEx hd{};
    while (RARReadHeaderEx(h, &hd) == ERAR_SUCCESS)
      EXPECT_EQ(RARProcessFile(h, RAR_TEST, nullptr, nullptr), ERAR_SUCCESS) << hd.FileName;
    RARCloseArchive(h);
    EXPECT_EQ(posts() > postsBefore, c.ahead);
  }
}

INSTANTIATE_TEST_SUITE_P(Threading, EntryLookahead, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "TwoThreads" : "OneThread"; });

// Every set of the corpus, damaged ones included, tested with and without
// the second thread: the caller must see the same results and the same
// bytes in the same blocks. Run as it comes (the caller decodes an entry
// itself when the second thread is slow to start on it) and always waiting
// for the second thread.
TEST(EntryLookaheadCorpus, EverySetTestsAlikeOnOneOrTwoThreads) {
  QUILLFEN_REQUIRE_CORPUS();
  const uint64_t replaysBefore = replays();
  for (const bool await : {false, true}) {
    unrar::setAlwaysAwaitAhead(await);
    for (const auto& row : testsupport::readManifests(testsupport::corpusDir())) {
      if (row.has("byte-split")) continue;  // read joined elsewhere; one file here
      SCOPED_TRACE(row.path + (await ? ", awaiting" : ""));
      const fs::path path = testsupport::corpusFile(row.path);
      const Outcome one = run(path, false, RAR_TEST, {});
      const Outcome two = run(path, true, RAR_TEST, {});
      EXPECT_EQ(two.openResult, one.openResult);
      EXPECT_EQ(two.names, one.names);
      EXPECT_EQ(two.results, one.results);
      EXPECT_EQ(two.blocks, one.blocks);
      EXPECT_EQ(two.reportedCrc, one.reportedCrc);
      EXPECT_FALSE(two.offThread);
    }
  }
  unrar::setAlwaysAwaitAhead(false);
  EXPECT_GT(replays(), replaysBefore) << "some entries of the corpus were decoded ahead";
}

// An archive not flagged solid whose third entry carries the per-entry
// solid bit: it copies the second entry through the window, so it decodes
// only where the second entry was decoded by the caller's own decoder. The
// second thread must leave such a predecessor alone, whatever the timing;
// the fourth entry stands alone and may still be decoded ahead.
TEST(EntryLookaheadSolidBit, EntryContinuingTheWindowTestsAlikeOnOneOrTwoThreads) {
  constexpr size_t kSize = 20000;  // large enough to be worth the second thread
  rar5test::StreamWriter stream;
  std::mt19937 random(23);
  std::vector<testsupport::WriterEntry> entries;
  for (int i = 0; i < 4; ++i) {
    const bool continues = i == 2;
    if (continues) {
      for (size_t done = 0; done < kSize; done += 4000) stream.match(4000, kSize);
    } else {
      for (size_t n = 0; n < kSize; ++n) stream.literal(static_cast<uint8_t>(random()));
    }
    stream.endBlock(true);
    const std::string unpacked = stream.expected();
    const std::vector<uint8_t> packed = stream.takeBytes();
    entries.push_back({.name = "entry" + std::to_string(i),
                       .data = std::string(packed.begin(), packed.end()),
                       .unpackedSize = unpacked.size(),
                       .crc = testsupport::crc32Of(unpacked),
                       .method = 3,
                       .solid = continues});
  }
  ScratchDir dir;
  const fs::path path = dir.path() / "solid-bit.rar";
  testsupport::ArchiveWriter writer(path.string());
  for (const auto& e : entries) writer.add(e);
  ASSERT_TRUE(writer.finish());

  const Outcome reference = run(path, false, RAR_TEST, {});
  ASSERT_EQ(reference.results, std::vector<int>(4, ERAR_SUCCESS));
  const uint64_t replaysBefore = replays();
  for (const bool await : {false, true}) {
    unrar::setAlwaysAwaitAhead(await);
    for (int round = 0; round < 15; ++round) {
      for (const bool threaded : {false, true}) {
        for (const int op : {RAR_TEST, RAR_EXTRACT}) {
          SCOPED_TRACE(std::string(threaded ? "two threads" : "one thread") + (await ? ", awaiting" : "") +
                       (op == RAR_TEST ? ", test" : ", extract") + ", round " + std::to_string(round));
          const fs::path dest = dir.path() / "out";
          fs::remove_all(dest);
          if (op == RAR_EXTRACT) fs::create_directories(dest);
          const Outcome o = run(path, threaded, op, op == RAR_EXTRACT ? dest : fs::path{});
          ASSERT_EQ(o.results, reference.results);
          EXPECT_EQ(o.reportedCrc, reference.reportedCrc);
          if (op == RAR_EXTRACT) {
            EXPECT_EQ(testsupport::crc32Of(readFile(dest / "entry2")), reference.reportedCrc[2]);
          }
        }
      }
    }
  }
  unrar::setAlwaysAwaitAhead(false);
  EXPECT_GT(replays(), replaysBefore) << "the last entry still comes from the second thread";
}

}  // namespace
}  // namespace unrartest
