// The caller's ceiling on decoding memory: what an entry needs (one rule,
// told in its header record and kept by the decoders), and the refusal of
// an entry that needs more than the ceiling with ERAR_NO_MEMORY.
#include <gtest/gtest.h>

#include "archive_writer.h"
#include "corpus.h"
#include "rar5/rar5_entries.h"
#include "rar_session.h"
#include "unpack/memory_bound.h"
#include "unpack/rar3/output_window.h"
#include "unpack/rar3/ppmd_model.h"

namespace unrartest {
namespace {

// large.bin: 64 MiB unpacked with a 32 MiB dictionary, so its window is the
// dictionary's full 32 MiB.
TEST(MemoryLimit, EntryNeedingMoreThanTheCeilingIsRefused) {
  QUILLFEN_REQUIRE_CORPUS();
  std::string path = testsupport::corpusFile("sharpcompress/Large.rar").string();
  const struct {
    unsigned maxMiB;
    int want;
  } cases[] = {{16, ERAR_NO_MEMORY}, {32, ERAR_SUCCESS}, {0, ERAR_SUCCESS}};
  for (const auto& c : cases) {
    SCOPED_TRACE("MaxMemoryMiB " + std::to_string(c.maxMiB));
    RAROpenArchiveDataEx d{};
    d.ArcName = path.data();
    d.OpenMode = RAR_OM_EXTRACT;
    d.MaxMemoryMiB = c.maxMiB;
    RARHANDLE h = RAROpenArchiveEx(&d);
    ASSERT_NE(h, nullptr);
    RARHeaderDataEx hd{};
    ASSERT_EQ(RARReadHeaderEx(h, &hd), ERAR_SUCCESS);
    EXPECT_EQ(hd.DictSize, 32u * 1024) << "the header names what the entry needs";
    EXPECT_EQ(RARProcessFile(h, RAR_TEST, nullptr, nullptr), c.want);
    RARCloseArchive(h);
  }
}

constexpr uint64_t kKiB = 1024;
constexpr uint64_t kMiB = kKiB << 10;
constexpr uint64_t kGiB = kMiB << 10;

// The need of one entry: the window of its dictionary, but no larger than
// the entry plus its solid history plus 16 KiB of slack for the last
// token, rounded up to the power of two the window is made of.
TEST(MemoryNeed, WindowOfTheDictionaryCappedByWhatTheEntryCanUse) {
  constexpr uint64_t oldWindow = unrar::rar3::OutputWindow::kSize;
  const struct {
    const char* what;
    unsigned version;
    uint64_t dictionary, size;
    bool sizeKnown;
    uint64_t history, want;
  } cases[] = {
      {"small entry, big dictionary", 50, 4 * kGiB, 3 * kMiB, true, 0, 4 * kMiB},
      {"1.5 GiB entry, 2 GiB dictionary", 50, 2 * kGiB, 1536 * kMiB, true, 0, 2 * kGiB},
      {"entry just under a power of two, with the slack over it", 70, 1 * kGiB, 32 * kMiB - 8 * kKiB, true, 0,
       64 * kMiB},
      {"solid: the run before it counts", 50, 1 * kGiB, 5 * kMiB, true, 20 * kMiB, 32 * kMiB},
      {"solid: never past the dictionary", 50, 1 * kGiB, 1 * kMiB, true, 3 * kGiB, 1 * kGiB},
      {"empty entry", 50, 4 * kGiB, 0, true, 0, 16 * kKiB},
      {"small dictionary: the filters' 8 MiB", 50, 1 * kMiB, 100 * kMiB, true, 0, 8 * kMiB},
      {"unknown size: the whole dictionary", 50, 256 * kMiB, 0, false, 0, 256 * kMiB},
      {"dictionary not a power of two", 70, 3 * kGiB, 10 * kGiB, true, 0, 4 * kGiB},
      {"past the largest power of two", 70, (uint64_t{1} << 63) + 1, 0, false, 0, UINT64_MAX},
      {"older family, PPMd", 29, 4 * kGiB, 1 * kKiB, true, 0,
       oldWindow + (uint64_t{unrar::rar3::PpmdModel::kMaxMemoryMB} << 20)},
      {"older family, no PPMd", 20, 4 * kGiB, 100 * kMiB, true, 0, oldWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(unrar::decoderMemoryBound(c.version, c.dictionary, c.size, c.sizeKnown, c.history), c.want);
  }
}

// Written archive: a 20 MiB entry with a 1 GiB dictionary (needs 32 MiB),
// a small one after it (needs 1 MiB), and a 5 MiB entry continuing the
// small one's window (needs 8 MiB). The header records say so, and the
// ceiling refuses exactly the entries that need more than it.
TEST(MemoryNeed, HeadersTellItAndTheCeilingRefusesExactlyPastIt) {
  ScratchDir dir;
  const fs::path path = dir.path() / "needs.rar";
  {
    rar5test::StreamWriter stream;
    testsupport::ArchiveWriter writer(path.string());
    constexpr unsigned k1GiB = 13;  // 128 KiB << 13
    writer.add(rar5test::repeatedByteEntry(stream, "big", 20 * kMiB, k1GiB));
    writer.add(rar5test::repeatedByteEntry(stream, "small", 1000, k1GiB));
    writer.add(rar5test::repeatedByteEntry(stream, "continued", 5 * kMiB, k1GiB, true));
    writer.add({.name = "stored", .data = "plain"});
    ASSERT_TRUE(writer.finish());
  }
  const std::vector<unsigned> needs = {32, 1, 8, 0};
  const struct {
    unsigned maxMiB;
    std::vector<int> want;
  } cases[] = {
      {31, {ERAR_NO_MEMORY, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}},
      {32, {ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}},
      {7, {ERAR_NO_MEMORY, ERAR_SUCCESS, ERAR_NO_MEMORY, ERAR_SUCCESS}},
      {8, {ERAR_NO_MEMORY, ERAR_SUCCESS, ERAR_SUCCESS, ERAR_SUCCESS}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("MaxMemoryMiB " + std::to_string(c.maxMiB));
    std::string name = path.string();
    RAROpenArchiveDataEx d{};
    d.ArcName = name.data();
    d.OpenMode = RAR_OM_EXTRACT;
    d.MaxMemoryMiB = c.maxMiB;
    RARHANDLE h = RAROpenArchiveEx(&d);
    ASSERT_NE(h, nullptr);
    std::vector<unsigned> told;
    std::vector<int> results;
    RARHeaderDataEx hd{};
    while (RARReadHeaderEx(h, &hd) == ERAR_SUCCESS) {
      told.push_back(hd.MemoryNeedMiB);
      results.push_back(RARProcessFile(h, RAR_TEST, nullptr, nullptr));
    }
    RARCloseArchive(h);
    EXPECT_EQ(told, needs);
    EXPECT_EQ(results, c.want);
  }
}

}  // namespace
}  // namespace unrartest
