// The caller's ceiling on dictionary memory: an entry whose window needs
// more fails with ERAR_NO_MEMORY, and its header says how much it asks for.
#include <gtest/gtest.h>

#include "corpus.h"
#include "rar_session.h"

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

}  // namespace
}  // namespace unrartest
