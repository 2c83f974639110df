// An entry above 4 GiB (a hole in a sparse archive file) lists its true
// size, and the walk steps over its data to the next entry.
#include <gtest/gtest.h>

#include "archive_writer.h"
#include "rar_session.h"

namespace unrartest {
namespace {

TEST(LargeEntry, SizeAbove4GiBIsReportedInBothHalves) {
  ScratchDir dir;
  constexpr uint64_t kSize = 5ull * 1024 * 1024 * 1024 + 123;
  {
    testsupport::ArchiveWriter w((dir / "big.rar").string());
    w.add({.name = "huge.bin", .sparseSize = kSize});
    w.add({.name = "after.txt", .data = "after"});
    ASSERT_TRUE(w.finish());
  }
  Walk w = Archive(dir / "big.rar", RAR_OM_EXTRACT).walk(RAR_SKIP);
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].unpSize, kSize);
  EXPECT_EQ(w.entries[0].packSize, kSize);
  EXPECT_EQ(w.entries[1].name, "after.txt");
  EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE);
}

}  // namespace
}  // namespace unrartest
