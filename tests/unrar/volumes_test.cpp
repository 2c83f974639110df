// Multi-volume sets: walking on through volumes, reporting parts, and
// asking for volumes that are missing.
#include <gtest/gtest.h>

#include "rar_session.h"
#include "corpus.h"

namespace unrartest {
namespace {

TEST(Volumes, ListWalksThroughEveryVolumeInBothNamingSchemes) {
  QUILLFEN_REQUIRE_CORPUS();
  struct Case {
    const char* first;
    size_t entries;
    const char* lastVolume;
  };
  for (const Case& c : {Case{"libarchive/test_rar_multivolume_uncompressed_files.part01.rar", 16,
                             "test_rar_multivolume_uncompressed_files.part10.rar"},
                        Case{"sharpcompress/Rar2.multi.rar", 5, "Rar2.multi.r05"},
                        Case{"sharpcompress/Rar5.multi.part01.rar", 6, "Rar5.multi.part06.rar"}}) {
    CallbackLog log;
    Walk w = Archive(testsupport::corpusFile(c.first), RAR_OM_LIST, &log).walk();
    EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE) << c.first;
    EXPECT_EQ(w.entries.size(), c.entries) << c.first;
    ASSERT_FALSE(log.notified.empty()) << c.first;
    EXPECT_EQ(fs::path(log.notified.back()).filename(), c.lastVolume);
    EXPECT_TRUE(log.asked.empty());
  }
}

TEST(Volumes, IncSplitReportsEveryPart) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path first = testsupport::corpusFile("libarchive/test_rar_multivolume_single_file.part1.rar");
  Walk parts = Archive(first, RAR_OM_LIST_INCSPLIT).walk();
  ASSERT_EQ(parts.entries.size(), 3u);
  EXPECT_EQ(parts.entries[0].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER), unsigned{RAR_HDR_SPLIT_AFTER});
  EXPECT_EQ(parts.entries[1].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER),
            unsigned{RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER});
  EXPECT_EQ(parts.entries[2].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER), unsigned{RAR_HDR_SPLIT_BEFORE});
  EXPECT_EQ(Archive(first, RAR_OM_LIST).walk().entries.size(), 1u);
}

class MissingVolume : public testing::Test {
 protected:
  void SetUp() override {
    QUILLFEN_REQUIRE_CORPUS();
    const std::string base = "libarchive/test_rar_multivolume_single_file.part";
    fs::copy_file(testsupport::corpusFile(base + "1.rar"), dir / "set.part1.rar");
    fs::copy_file(testsupport::corpusFile(base + "2.rar"), dir / "elsewhere.rar");
    fs::copy_file(testsupport::corpusFile(base + "3.rar"), dir / "set.part3.rar");
  }
  ScratchDir dir;
};

TEST_F(MissingVolume, IsAskedForAndTheCallbackMayRename) {
  CallbackLog log;
  const std::string replacement = (dir / "elsewhere.rar").string();
  log.onAsk = [&](char* name) {
    snprintf(name, UNRAR_VOLNAME_CAPACITY, "%s", replacement.c_str());
    return 0;
  };
  Walk w = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT, &log).walk(RAR_TEST);
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  ASSERT_EQ(log.asked.size(), 1u);
  EXPECT_EQ(fs::path(log.asked[0]).filename(), "set.part2.rar");
  EXPECT_EQ(fs::path(log.notified.at(0)).filename(), "elsewhere.rar");
  EXPECT_EQ(fs::path(log.notified.at(1)).filename(), "set.part3.rar") << "numbering goes on from the set's names";
}

TEST_F(MissingVolume, RefusalStopsWithAClearCode) {
  CallbackLog log;  // answers -1 when asked
  const fs::path dest = dir / "out";
  Walk w = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT, &log).walk(RAR_EXTRACT, dest);
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_EOPEN);
  // The header read after it needs the same volume and asks again; part3,
  // which is there, is never read in its place.
  EXPECT_EQ(w.endCode, ERAR_EOPEN);
  ASSERT_EQ(log.asked.size(), 2u);
  EXPECT_EQ(log.asked[1], log.asked[0]);
  EXPECT_TRUE(log.notified.empty());
  EXPECT_TRUE(!fs::exists(dest) || listTree(dest).empty()) << "no partial file is left";

  Walk noCallback = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT).walk(RAR_TEST);
  EXPECT_EQ(noCallback.entries.at(0).processResult, ERAR_EOPEN);
}

}  // namespace
}  // namespace unrartest
