// Multi-volume sets: walking on through volumes, reporting parts, and
// asking for volumes that are missing.
#include <gtest/gtest.h>

#include "archive_writer.h"
#include "corpus.h"
#include "rar_session.h"

namespace unrartest {
namespace {

TEST(Volumes, ListWalksThroughEveryVolumeInBothNamingSchemes) {
  QUILLFEN_REQUIRE_CORPUS();
  struct Case {
    const char* first;
    size_t entries;
    const char* lastVolume;
  };
  // Each case pairs a set's first volume with the name its last one must have. In the older scheme
  // the plain .rar comes first and .r00 second, so Rar2.multi.r05 is the seventh volume.
  for (const Case& c : {Case{"libarchive/test_rar_multivolume_uncompressed_files.part01.rar", 16,
                             "test_rar_multivolume_uncompressed_files.part10.rar"},
                        Case{"sharpcompress/Rar2.multi.rar", 5, "Rar2.multi.r05"},
                        Case{"sharpcompress/Rar5.multi.part01.rar", 6, "Rar5.multi.part06.rar"}}) {
    CallbackLog log;
    Walk w = Archive(testsupport::corpusFile(c.first), RAR_OM_LIST, &log).walk();
    EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE) << c.first;
    EXPECT_EQ(w.entries.size(), c.entries) << c.first;
    // The next line calls back(), which is undefined on an empty vector, so the test has to stop
    // here when no volume change was reported.
    ASSERT_FALSE(log.notified.empty()) << c.first;
    EXPECT_EQ(fs::path(log.notified.back()).filename(), c.lastVolume);
    // Every later volume lies beside the first under the expected name, so the callback must never
    // be asked for one.
    EXPECT_TRUE(log.asked.empty());
  }
}

TEST(Volumes, IncSplitReportsEveryPart) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path first = testsupport::corpusFile("libarchive/test_rar_multivolume_single_file.part1.rar");
  Walk parts = Archive(first, RAR_OM_LIST_INCSPLIT).walk();
  ASSERT_EQ(parts.entries.size(), 3u);
  // The mask leaves just the two split bits, so other flags can't disturb the comparison. Of the
  // three parts the first continues only onward, the middle one in both directions and the last
  // only backward.
  EXPECT_EQ(parts.entries[0].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER), unsigned{RAR_HDR_SPLIT_AFTER});
  EXPECT_EQ(parts.entries[1].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER),
            unsigned{RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER});
  EXPECT_EQ(parts.entries[2].flags & (RAR_HDR_SPLIT_BEFORE | RAR_HDR_SPLIT_AFTER), unsigned{RAR_HDR_SPLIT_BEFORE});
  // Plain list mode joins the same three parts into one entry.
  EXPECT_EQ(Archive(first, RAR_OM_LIST).walk().entries.size(), 1u);
}

// A three-volume set whose second volume lies under a name that the set's numbering does not lead
// to. GoogleTest builds a new fixture for each test, so every test starts from its own copies.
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
  // The buffer carries the wanted name in and the replacement out; returning 0 tells the library
  // to try what the buffer now holds. The lambda captures by reference, so the replacement string
  // must outlive the walk.
  log.onAsk = [&](char* name) {
    snprintf(name, UNRAR_VOLNAME_CAPACITY, "%s", replacement.c_str());
    return 0;
  };
  Walk w = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT, &log).walk(RAR_TEST);
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  ASSERT_EQ(log.asked.size(), 1u);
  EXPECT_EQ(fs::path(log.asked[0]).filename(), "set.part2.rar");
  // The volume that was opened is not reported, so the first notification is already for the
  // second volume, under its replaced name.
  EXPECT_EQ(fs::path(log.notified.at(0)).filename(), "elsewhere.rar");
  EXPECT_EQ(fs::path(log.notified.at(1)).filename(), "set.part3.rar") << "numbering goes on from the set's names";
}

TEST_F(MissingVolume, RefusalStopsWithAClearCode) {
  CallbackLog log;  // answers -1 when asked
  const fs::path dest = dir / "out";
  Walk w = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT, &log).walk(RAR_EXTRACT, dest);
  // The entry is still listed because its header is in part1, which is present; only the rest of
  // its data is out of reach.
  ASSERT_EQ(w.entries.size(), 1u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_EOPEN);
  // The header read after it needs the same volume and asks again; part3,
  // which is there, is never read in its place.
  EXPECT_EQ(w.endCode, ERAR_EOPEN);
  ASSERT_EQ(log.asked.size(), 2u);
  EXPECT_EQ(log.asked[1], log.asked[0]);
  EXPECT_TRUE(log.notified.empty());
  // The destination folder may never have been created, so its existence is checked before it is
  // listed.
  EXPECT_TRUE(!fs::exists(dest) || listTree(dest).empty()) << "no partial file is left";

  // With no callback there is nobody to ask, and the result is the same code as for a refusal.
  Walk noCallback = Archive(dir / "set.part1.rar", RAR_OM_EXTRACT).walk(RAR_TEST);
  EXPECT_EQ(noCallback.entries.at(0).processResult, ERAR_EOPEN);
}

// Copies the named volumes of a corpus set into a scratch folder.
void copyVolumes(const ScratchDir& dir, const std::string& folder, const std::vector<std::string>& names) {
  // Without an overwrite option copy_file throws when the target exists, so a name can be copied
  // only once into the same folder.
  for (const std::string& name : names) fs::copy_file(testsupport::corpusFile(folder + "/" + name), dir / name);
}

// Gives names such as Rar5.multi.part01.rar to Rar5.multi.part06.rar for a count of 6. The zero is
// a fixed part of the text, so count must stay below 10: a tenth name would come out as part010.
std::vector<std::string> partNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + ".part0" + std::to_string(i) + ".rar");
  return names;
}

// A volume that is not the set's next one counts as missing, and the same
// volume is asked for again: another number of the same set (both format
// families store numbers), the same volume again, another set's volume.
TEST(WrongVolume, IsAskedForAgainUntilTheRightOneComes) {
  QUILLFEN_REQUIRE_CORPUS();
  struct Case {
    const char* stem;
    int parts;
    size_t entries;
    std::vector<std::string> wrongAnswers;  // file names in the scratch folder
    const char* otherSet;                   // volume 4 of another set of the same family
  };
  for (const Case& c :
       {Case{"Rar5.multi", 6, 6, {"Rar5.multi.part05.rar", "Rar5.multi.part03.rar", "other.rar"},
             "libarchive/test_read_format_rar5_multiarchive.part04.rar"},
        Case{"Rar4.multi", 7, 5, {"Rar4.multi.part05.rar", "Rar4.multi.part03.rar", "other.rar"},
             "libarchive/test_rar_multivolume_uncompressed_files.part04.rar"}}) {
    SCOPED_TRACE(c.stem);
    ScratchDir dir;
    copyVolumes(dir, "sharpcompress", partNames(c.stem, c.parts));
    // The fourth volume is elsewhere; in its place lies another set's volume.
    const std::string fourth = std::string(c.stem) + ".part04.rar";
    // The rename has to come first: it frees the fourth volume's name, which the second copy below
    // then fills with the other set's volume.
    fs::rename(dir / fourth, dir / "right.rar");
    fs::copy_file(testsupport::corpusFile(c.otherSet), dir / "other.rar");
    fs::copy_file(dir / "other.rar", dir / fourth);

    // Three wrong answers followed by the right one make four requests in all, which is the count
    // checked after the walk.
    std::vector<std::string> answers = c.wrongAnswers;
    answers.push_back("right.rar");
    size_t next = 0;
    CallbackLog log;
    log.onAsk = [&](char* name) {
      // Once the answers are used up the callback declines, so an unexpected fifth request ends
      // the walk instead of indexing past the end.
      if (next == answers.size()) return -1;
      snprintf(name, UNRAR_VOLNAME_CAPACITY, "%s", (dir / answers[next++]).c_str());
      return 0;
    };
    Walk w = Archive(dir / (std::string(c.stem) + ".part01.rar"), RAR_OM_EXTRACT, &log).walk(RAR_TEST);
    EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE);
    ASSERT_EQ(w.entries.size(), c.entries) << "no entry is read twice";
    for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
    ASSERT_EQ(log.asked.size(), answers.size()) << "the one found by name is not the volume either";
    // Each request must name the fourth volume itself, whatever the previous answer was; a name
    // derived from a wrong answer would show up here.
    for (const std::string& asked : log.asked) EXPECT_EQ(fs::path(asked).filename(), fourth);
    // Only the accepted volume is announced, and only once.
    EXPECT_EQ(std::count(log.notified.begin(), log.notified.end(), (dir / "right.rar").string()), 1);
  }
}

// A caller that always gives the same wrong file, or always declines, ends
// the request with the missing-volume code; names found by name that all
// lead to the first volume are not walked.
TEST(WrongVolume, SameWrongAnswerOrLinkedNamesEndWithTheMissingVolumeCode) {
  // This test builds its own set and needs no corpus. The entry stores 10 of its 20 bytes and is
  // marked as split, so reading it through always calls for a second volume.
  ScratchDir dir;
  // An entry split over two volumes; the second volume's names are links
  // to the first, like 300 names of a set that all point at its first part.
  testsupport::WriterEntry head{.name = "big.bin", .data = "first half", .withCrc = false,
                                .splitAfter = true, .unpackedSize = 20};
  {
    testsupport::ArchiveWriter writer((dir / "set.part001.rar").string(), 0x3, 0);
    writer.add(head);
    ASSERT_TRUE(writer.finish(true));
  }
  for (int i = 2; i <= 300; ++i) {
    char name[32];
    // Three digits match the width in set.part001.rar, so the links run from set.part002.rar to
    // set.part300.rar.
    snprintf(name, sizeof name, "set.part%03d.rar", i);
    fs::create_symlink(dir / "set.part001.rar", dir / name);
  }
  const fs::path first = dir / "set.part001.rar";

  // This mode reports every part separately, so following the links would add an entry for each
  // one. A single entry shows that the first link was already turned down.
  Walk noCallback = Archive(first, RAR_OM_LIST_INCSPLIT).walk();
  EXPECT_EQ(noCallback.entries.size(), 1u);
  EXPECT_EQ(noCallback.endCode, ERAR_EOPEN);

  CallbackLog same;
  same.onAsk = [&](char* name) {
    snprintf(name, UNRAR_VOLNAME_CAPACITY, "%s", first.c_str());
    return 0;
  };
  Walk repeated = Archive(first, RAR_OM_EXTRACT, &same).walk(RAR_TEST);
  ASSERT_EQ(repeated.entries.size(), 1u);
  // The callback never declines, so the request can end only through the library's own limit on
  // answers.
  EXPECT_EQ(repeated.entries[0].processResult, ERAR_EOPEN);
  EXPECT_EQ(same.asked.size(), 100u + 100u) << "a bounded number of answers, for the data and the next header";
  EXPECT_TRUE(same.notified.empty());
}

TEST(FirstVolume, IsFoundBesideALaterVolumeOrTheMissingOneNamed) {
  QUILLFEN_REQUIRE_CORPUS();
  // The number counts from zero and belongs to the volume found, so part01 gives 0 and part03
  // gives 2. An empty missing name means that the search reached the true start of the set.
  struct Case {
    const char* name;
    std::string folder;
    std::vector<std::string> present;
    std::string opened;
    std::string first;
    unsigned number;
    std::string missing;
  };
  const std::vector<std::string> rar2 = {"Rar2.multi.rar", "Rar2.multi.r00", "Rar2.multi.r01", "Rar2.multi.r02"};
  const std::vector<std::string> rar5 = partNames("Rar5.multi", 6);
  const std::vector<std::string> rar4 = partNames("Rar4.multi", 4);
  // Dropping two names from the newer set leaves part03 as the earliest volume, with number 2 and
  // part02 reported missing: the nearest gap is named, not the set's start. Dropping one from the
  // older set lets part04 lead back to part02, number 1, with part01 missing.
  const std::vector<Case> cases = {
      {"newer family, all there", "sharpcompress", rar5, "Rar5.multi.part03.rar", "Rar5.multi.part01.rar", 0, ""},
      {"newer family, two missing", "sharpcompress", {rar5.begin() + 2, rar5.end()}, "Rar5.multi.part03.rar",
       "Rar5.multi.part03.rar", 2, "Rar5.multi.part02.rar"},
      {"older family with numbers, first missing", "sharpcompress", {rar4.begin() + 1, rar4.end()},
       "Rar4.multi.part04.rar", "Rar4.multi.part02.rar", 1, "Rar4.multi.part01.rar"},
      {"older family without numbers", "sharpcompress", rar2, "Rar2.multi.r02", "Rar2.multi.rar", 0, ""},
      {"the first volume itself", "sharpcompress", rar5, "Rar5.multi.part01.rar", "Rar5.multi.part01.rar", 0, ""},
      {"no volume", "sharpcompress", {"Rar.rar"}, "Rar.rar", "Rar.rar", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    copyVolumes(dir, c.folder, c.present);
    std::string arcName = (dir / c.opened).string();
    std::vector<char> first(4096), missing(4096);
    RARFirstVolumeData d{};
    d.ArcName = arcName.data();
    d.FirstVolume = first.data();
    d.FirstVolumeSize = static_cast<unsigned>(first.size());
    d.MissingVolume = missing.data();
    d.MissingVolumeSize = static_cast<unsigned>(missing.size());
    ASSERT_EQ(RARFindFirstVolume(&d), ERAR_SUCCESS);
    EXPECT_EQ(std::string(first.data()), (dir / c.first).string());
    EXPECT_EQ(d.VolumeNumber, c.number);
    // Joining the folder with an empty name would still give the folder's path, so the empty case
    // is compared separately.
    EXPECT_EQ(std::string(missing.data()), c.missing.empty() ? "" : (dir / c.missing).string());
  }

  // A set whose earlier volume is another set's: that one counts as missing.
  ScratchDir dir;
  copyVolumes(dir, "sharpcompress", {"Rar5.multi.part02.rar", "Rar5.multi.part03.rar"});
  // The name fits but the content is from another set, so the search back from part03 must stop at
  // part02.
  fs::copy_file(testsupport::corpusFile("sharpcompress/Rar4.multi.part01.rar"), dir / "Rar5.multi.part01.rar");
  std::string arcName = (dir / "Rar5.multi.part03.rar").string();
  // Eight bytes cannot hold the full path. The call must report that and leave an empty string,
  // not a shortened path that could be taken for a real one.
  char small[8];
  RARFirstVolumeData d{};
  d.ArcName = arcName.data();
  d.FirstVolume = small;
  d.FirstVolumeSize = sizeof small;
  EXPECT_EQ(RARFindFirstVolume(&d), ERAR_SMALL_BUF);
  EXPECT_EQ(small[0], '\0');
  std::vector<char> first(4096);
  // The same request is repeated with only the buffer changed. MissingVolume is still null, which
  // shows that a caller may leave that name out.
  d.FirstVolume = first.data();
  d.FirstVolumeSize = static_cast<unsigned>(first.size());
  ASSERT_EQ(RARFindFirstVolume(&d), ERAR_SUCCESS);
  EXPECT_EQ(std::string(first.data()), (dir / "Rar5.multi.part02.rar").string());
  EXPECT_EQ(d.VolumeNumber, 1u);

  std::string absent = (dir / "absent.part02.rar").string();
  d.ArcName = absent.data();
  EXPECT_EQ(RARFindFirstVolume(&d), ERAR_EOPEN);
}

}  // namespace
}  // namespace unrartest
