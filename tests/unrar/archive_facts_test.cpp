// Archive-wide facts and per-entry fields as the C interface reports them.
#include <gtest/gtest.h>

#include "archive_writer.h"
#include "rar_session.h"
#include "corpus.h"

namespace unrartest {
namespace {

// One archive and what its flags must show. Bits named in neither mask are not checked, so a row
// states only what matters for its file.
struct FlagCase {
  const char* path;
  unsigned set;    // flags that must be present
  unsigned clear;  // flags that must be absent
};

class ArchiveFlags : public testing::TestWithParam<FlagCase> {};

// Opening alone must supply the flags; no header is read. A failed open stops the test first,
// since its flags would say nothing about the archive.
TEST_P(ArchiveFlags, ComeOutInTheClassicLayout) {
  QUILLFEN_REQUIRE_CORPUS();
  const FlagCase& c = GetParam();
  Archive a(testsupport::corpusFile(c.path), RAR_OM_LIST);
  ASSERT_EQ(a.openResult, ERAR_SUCCESS) << c.path;
  // Comparing with the whole mask demands every bit of it, not just one. A mask of 0 passes for
  // any flags, so such a row tests only the absent ones.
  EXPECT_EQ(a.flags & c.set, c.set) << std::hex << a.flags;
  EXPECT_EQ(a.flags & c.clear, 0u) << std::hex << a.flags;
}

// Rows for a single feature also name another flag that must stay clear, so a flag reported for
// every archive would be caught. The plain archives ask for no flag and only list those that must
// be absent. The multi-volume row needs three flags together, as the first volume of a set with
// the newer naming.
INSTANTIATE_TEST_SUITE_P(
    RarTestFiles, ArchiveFlags,
    testing::Values(
        FlagCase{"rar-test-files/testfile.rar3.rar", 0, RAR_ARC_LOCKED | RAR_ARC_SOLID | RAR_ARC_RECOVERY | RAR_ARC_SIGNED},
        FlagCase{"rar-test-files/testfile.rar3.locked.rar", RAR_ARC_LOCKED, RAR_ARC_SOLID},
        FlagCase{"rar-test-files/testfile.rar3.rr.rar", RAR_ARC_RECOVERY, RAR_ARC_LOCKED},
        FlagCase{"rar-test-files/testfile.rar3.av.rar", RAR_ARC_SIGNED, RAR_ARC_RECOVERY},
        FlagCase{"rar-test-files/testfile.rar3.solid.rar", RAR_ARC_SOLID, RAR_ARC_LOCKED},
        FlagCase{"rar-test-files/testfile.rar3.dos_sfx.exe", 0, RAR_ARC_VOLUME},
        FlagCase{"rar-test-files/testfile.rar5.rar", 0, RAR_ARC_LOCKED | RAR_ARC_SOLID | RAR_ARC_RECOVERY},
        FlagCase{"rar-test-files/testfile.rar5.locked.rar", RAR_ARC_LOCKED, RAR_ARC_SOLID},
        FlagCase{"rar-test-files/testfile.rar5.rr.rar", RAR_ARC_RECOVERY, RAR_ARC_LOCKED},
        FlagCase{"rar-test-files/testfile.rar5.solid.rar", RAR_ARC_SOLID, RAR_ARC_LOCKED},
        FlagCase{"rar-test-files/testfile.rar5.linux_sfx.bin", 0, RAR_ARC_VOLUME},
        FlagCase{"libarchive/test_rar_multivolume_single_file.part1.rar",
                 RAR_ARC_VOLUME | RAR_ARC_NEWNAMING | RAR_ARC_FIRSTVOLUME, 0},
        FlagCase{"libarchive/test_read_format_rar_encryption_header.rar", RAR_ARC_ENCHEADERS, 0},
        FlagCase{"libarchive/test_read_format_rar5_encrypted_filenames.rar", RAR_ARC_ENCHEADERS, 0}));

TEST(EntryFields, OlderFamilyFilesFoldersAndLinks) {
  QUILLFEN_REQUIRE_CORPUS();
  // The Archive is a temporary and is gone after this statement, so everything checked below comes
  // from the Walk it returned.
  Walk w = Archive(testsupport::corpusFile("libarchive/test_read_format_rar.rar"), RAR_OM_LIST).walk();
  // A hard stop, because the checks below index into the list.
  ASSERT_EQ(w.entries.size(), 5u);
  const Entry& text = w.entries[0];
  EXPECT_EQ(text.name, "test.txt");
  EXPECT_EQ(text.nameW, u"test.txt");
  EXPECT_EQ(text.unpSize, 20u);
  EXPECT_EQ(text.method, 0x30u);
  // The braces turn the constant into an unsigned value, so both sides of the comparison have the
  // same type.
  EXPECT_EQ(text.hostOS, unsigned{RAR_HOST_UNIX});
  EXPECT_EQ(text.hashType, unsigned{RAR_HASH_CRC32});
  EXPECT_NE(text.crc, 0u);
  EXPECT_NE(text.fileTime, 0u);
  EXPECT_EQ(w.entries[1].redirType, unsigned{RAR_REDIR_UNIXSYMLINK});
  EXPECT_EQ(w.entries[2].name, "testdir/test.txt");
  EXPECT_TRUE(w.entries[3].isDir());
  // A folder has no packed data to decode, so it must report no dictionary.
  EXPECT_EQ(w.entries[3].dictSize, 0u);
}

TEST(EntryFields, NewerFamilyHashLinksAndUnicodeNames) {
  QUILLFEN_REQUIRE_CORPUS();
  Walk blake = Archive(testsupport::corpusFile("libarchive/test_read_format_rar5_blake2.rar"), RAR_OM_LIST).walk();
  // Each archive's entry count is asserted before its entries are indexed.
  ASSERT_EQ(blake.entries.size(), 1u);
  EXPECT_EQ(blake.entries[0].hashType, unsigned{RAR_HASH_BLAKE2});
  EXPECT_EQ(blake.entries[0].unpVer, 50u);

  Walk links = Archive(testsupport::corpusFile("libarchive/test_read_format_rar5_symlink.rar"), RAR_OM_LIST).walk();
  ASSERT_EQ(links.entries.size(), 4u);
  EXPECT_EQ(links.entries[1].name, "symlink.txt");
  EXPECT_EQ(links.entries[1].redirType, unsigned{RAR_REDIR_UNIXSYMLINK});
  // The link's target is reported as wide text, apart from the entry's own name.
  EXPECT_EQ(links.entries[1].redirName, u"file.txt");

  Walk uni = Archive(testsupport::corpusFile("libarchive/test_read_format_rar_unicode.rar"), RAR_OM_LIST).walk();
  ASSERT_EQ(uni.entries.size(), 6u);
  for (const Entry& e : uni.entries) {
    // Names must use '/' between folders, whatever separator the archive stores.
    EXPECT_EQ(e.name.find('\\'), std::string::npos);
    // One character above 0x7F in each name is enough: a name that fell back to plain ASCII would
    // have none.
    bool wide = false;
    for (char16_t c : e.nameW) wide = wide || c > 0x7F;
    EXPECT_TRUE(wide) << e.name;  // the Unicode name encoding was decoded
  }
}

// Versions of one file list and extract under distinct names, as the older
// family stores them ("name;N").
TEST(EntryFields, NewerFamilyFileVersionsKeepTheirNumber) {
  QUILLFEN_REQUIRE_CORPUS();
  ScratchDir dir;
  // Extracts for real, since two versions of one path could overwrite each other on disk even if
  // they were listed correctly.
  Walk w = Archive(testsupport::corpusFile("libarchive/test_read_format_rar5_extra_field_version.rar"), RAR_OM_EXTRACT)
               .walk(RAR_EXTRACT, dir.path());
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].name, "bin/2to3;1");
  EXPECT_EQ(w.entries[0].nameW, u"bin/2to3;1");
  EXPECT_EQ(w.entries[1].name, "bin/2to3");
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  // Both files must exist side by side. The versioned entry comes first in the archive but last in
  // this listing.
  EXPECT_EQ(listTree(dir.path()), (std::vector<std::string>{"bin", "bin/2to3", "bin/2to3;1"}));
}

// Names longer than the record's field: the field is cut, the caller's
// long-name buffer receives the whole name (or as much as fits, at a
// character boundary) and the whole length is always told.
TEST(EntryFields, WholeNamesBeyondTheRecordsField) {
  ScratchDir dir;
  std::string stem;
  // Eleven folders of 99 letters and a slash make a stem of 1100 bytes; the two-byte character and
  // the four letters after it bring each name to 1106.
  for (int i = 0; i < 11; ++i) stem += std::string(99, char('a' + i)) + "/";
  const std::string first = stem + "\xC3\xA9-one", second = stem + "\xC3\xA9-two";
  testsupport::ArchiveWriter w((dir / "long.rar").string());
  w.add({.name = first, .data = "1"});
  w.add({.name = second, .data = "2"});
  ASSERT_TRUE(w.finish());

  Archive a(dir / "long.rar", RAR_OM_LIST);
  // Filled with 'x' so that a missing terminator would show up as extra characters in the
  // comparison.
  std::vector<char> whole(4096, 'x');
  // make_unique zeroes the record, so every field not set here starts as 0 or null.
  auto hd = std::make_unique<RARHeaderDataEx>();
  hd->FileNameLong = whole.data();
  hd->FileNameLongSize = static_cast<unsigned>(whole.size());
  ASSERT_EQ(RARReadHeaderEx(a.handle(), hd.get()), ERAR_SUCCESS);
  // One place of the field goes to the terminator. The cut falls inside the ASCII stem, so no
  // character is split.
  EXPECT_EQ(std::string(hd->FileName), first.substr(0, RAR_NAME_CAPACITY - 1));
  EXPECT_EQ(std::string(whole.data()), first);
  // The length leaves out the terminator: 1106, not 1107.
  EXPECT_EQ(hd->FileNameLongLength, first.size());
  // The entry has to be passed over before the next header can be read.
  ASSERT_EQ(RARProcessFile(a.handle(), RAR_SKIP, nullptr, nullptr), ERAR_SUCCESS);

  // A buffer too small for the whole name gets the longest whole-character
  // prefix; the length still tells the whole name's size.
  std::vector<char> small(stem.size() + 2, 'x');
  *hd = RARHeaderDataEx{};
  // Resetting the record also cleared the buffer fields, so they are set again. The buffer has
  // 1102 bytes: after the 1100 of the stem and the terminator one is left, too few for the
  // two-byte character.
  hd->FileNameLong = small.data();
  hd->FileNameLongSize = static_cast<unsigned>(small.size());
  ASSERT_EQ(RARReadHeaderEx(a.handle(), hd.get()), ERAR_SUCCESS);
  EXPECT_EQ(std::string(small.data()), stem) << "the two-byte character does not fit after the stem";
  EXPECT_EQ(hd->FileNameLongLength, second.size());
}

TEST(Comments, BothFamiliesReadAndCutToFit) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* path : {"sharpcompress/Rar.comment.rar", "sharpcompress/Rar5.comment.rar",
                           "libarchive/test_read_format_rar_subblock.rar"}) {
    Archive full(testsupport::corpusFile(path), RAR_OM_LIST);
    ASSERT_EQ(full.openResult, ERAR_SUCCESS) << path;
    // State 1 means a comment was read whole; 0, checked at the end of this test, means there is
    // none.
    EXPECT_EQ(full.cmtState, 1u) << path;
    EXPECT_TRUE(full.flags & RAR_ARC_COMMENT) << path;
    const std::string text = full.commentBuffer();
    // Longer than four bytes, so that the small buffer below is sure to cut it.
    ASSERT_GT(text.size(), 4u) << path;
    // Unlike the length of a long name, the comment's size counts the terminator.
    EXPECT_EQ(full.cmtSize, text.size() + 1) << path;

    // Four bytes hold three characters and the terminator.
    Archive small(testsupport::corpusFile(path), RAR_OM_LIST, nullptr, 4);
    EXPECT_EQ(small.cmtState, unsigned{ERAR_SMALL_BUF}) << path;
    EXPECT_EQ(std::string(small.commentBuffer()), text.substr(0, 3)) << path;

    // No buffer: the comment is not decoded, but its presence is still told.
    Archive unasked(testsupport::corpusFile(path), RAR_OM_LIST, nullptr, 0);
    EXPECT_EQ(unasked.openResult, ERAR_SUCCESS) << path;
    EXPECT_EQ(unasked.cmtState, unsigned{ERAR_SMALL_BUF}) << path;
    EXPECT_EQ(unasked.cmtSize, 0u) << path;
    EXPECT_TRUE(unasked.flags & RAR_ARC_COMMENT) << path;
  }
  // With no comment the state is 0 whatever the buffer size, so a caller without a buffer can
  // still tell "none" from "not asked for".
  for (const unsigned bufferSize : {65536u, 0u}) {
    Archive none(testsupport::corpusFile("libarchive/test_read_format_rar5_stored.rar"), RAR_OM_LIST, nullptr,
                 bufferSize);
    EXPECT_EQ(none.cmtState, 0u);
    EXPECT_FALSE(none.flags & RAR_ARC_COMMENT);
  }
}

TEST(Comments, WrittenCommentComesBackExactly) {
  ScratchDir dir;
  testsupport::ArchiveWriter w((dir / "c.rar").string());
  // The line break and the two-byte character must come back unchanged, with no conversion of line
  // ends or encoding.
  w.addComment("Line one\nLine two \xC3\xA9");
  w.add({.name = "a.txt", .data = "abc"});
  ASSERT_TRUE(w.finish());
  Archive a(dir / "c.rar", RAR_OM_LIST);
  EXPECT_EQ(std::string(a.commentBuffer()), "Line one\nLine two \xC3\xA9");
  // The comment is stored in the archive too but must not be counted as an entry.
  EXPECT_EQ(a.walk().entries.size(), 1u);
}

// A comment the library cannot hand out whole: a stored one over 1 MiB is
// cut to its first MiB (the rest is not read), one with a wrong checksum or
// a compressed one said to unpack past 1 MiB is damaged. The entries read
// either way.
TEST(Comments, LongOrDamagedCommentIsToldAndTheEntriesRead) {
  ScratchDir dir;
  const struct {
    const char* name;
    testsupport::WriterComment comment;
    unsigned state;
  } cases[] = {
      {"2 MiB stored", {.text = std::string(2 << 20, 'c')}, ERAR_SMALL_BUF},
      {"wrong checksum", {.text = "comment", .corruptCrc = true}, ERAR_BAD_DATA},
      {"256 MiB compressed",
       {.text = std::string(4096, 'Z'), .compressionInfo = 3u << 7, .unpackedSize = 256u << 20},
       ERAR_BAD_DATA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner scope ends the writer before the file is opened for reading. Each case writes
      // the same path anew.
      testsupport::ArchiveWriter w((dir / "c.rar").string());
      w.addComment(c.comment);
      w.add({.name = "a.txt", .data = "abc"});
      ASSERT_TRUE(w.finish());
    }
    // The buffer of 4 MiB is larger than the 2 MiB comment, so a "too small" answer can only come
    // from the library's own limit.
    Archive a(dir / "c.rar", RAR_OM_EXTRACT, nullptr, 4u << 20);
    // Even a damaged comment must not make opening fail.
    ASSERT_EQ(a.openResult, ERAR_SUCCESS);
    EXPECT_EQ(a.cmtState, c.state);
    if (c.state == ERAR_SMALL_BUF) {
      const std::string kept = a.commentBuffer();
      EXPECT_EQ(kept.size(), size_t{1} << 20);
      // The kept part has to be the start of the text, not just any piece of the right length.
      EXPECT_TRUE(c.comment.text.starts_with(kept));
    }
    const Walk w = a.walk(RAR_TEST);
    ASSERT_EQ(w.entries.size(), 1u);
    EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  }
}

TEST(BadInput, OpenFailsWithTheRightCode) {
  ScratchDir dir;
  // Long enough that a search for the signature has real data to go through before giving up.
  writeFile(dir / "plain.txt", std::string(100000, 'x'));
  writeFile(dir / "empty.rar", "");
  // A whole eight-byte signature and two bytes of what follows. The length is given because the
  // signature contains a zero byte. The file is recognised as an archive, so it must be called
  // damaged, not unknown.
  writeFile(dir / "cut.rar", std::string("Rar!\x1A\x07\x01\x00\x12\x34", 10));
  EXPECT_EQ(Archive(dir / "missing.rar", RAR_OM_LIST).openResult, ERAR_EOPEN);
  EXPECT_EQ(Archive(dir.path(), RAR_OM_LIST).openResult, ERAR_EOPEN);  // a folder
  EXPECT_EQ(Archive(dir / "plain.txt", RAR_OM_LIST).openResult, ERAR_UNKNOWN_FORMAT);
  EXPECT_EQ(Archive(dir / "empty.rar", RAR_OM_LIST).openResult, ERAR_UNKNOWN_FORMAT);
  EXPECT_EQ(Archive(dir / "cut.rar", RAR_OM_LIST).openResult, ERAR_BAD_DATA);
}

// Cuts one small archive at every possible length, from an empty file to one byte short of whole,
// and tests each piece.
TEST(BadInput, EveryTruncationIsHandledAndCutDataFails) {
  ScratchDir dir;
  {
    testsupport::ArchiveWriter w((dir / "whole.rar").string());
    w.addComment("comment");
    w.add({.name = "one.txt", .data = "PAYLOAD-ONE-0123456789"});
    w.add({.name = "d", .directory = true, .attributes = 040755});
    w.add({.name = "two.txt", .data = "PAYLOAD-TWO-0123456789", .withBlake2 = true});
    ASSERT_TRUE(w.finish());
  }
  const std::string whole = readFile(dir / "whole.rar");
  // The payloads are stored as they are, so searching the file finds where each one's data begins.
  const size_t one = whole.find("PAYLOAD-ONE"), two = whole.find("PAYLOAD-TWO");
  for (size_t len = 0; len < whole.size(); ++len) {
    writeFile(dir / "t.rar", whole.substr(0, len));
    Walk w = Archive(dir / "t.rar", RAR_OM_EXTRACT).walk(RAR_TEST);
    // A cut may show up in three places: at opening, at the end of the walk, or in the result of
    // an entry. Any of them counts as failure.
    bool failed = w.openResult != ERAR_SUCCESS || w.endCode != ERAR_END_ARCHIVE;
    for (const Entry& e : w.entries) failed = failed || e.processResult != ERAR_SUCCESS;
    // Each payload has 22 bytes, and these lengths keep at least one and lose at least one. With
    // data starting at 100, they run from 101 to 121. At other lengths either outcome is accepted.
    const bool insideData = (len > one && len < one + 22) || (len > two && len < two + 22);
    if (insideData) {
      EXPECT_TRUE(failed) << "cut at " << len;
    }
    // Three entries were written, so damage must never produce a fourth.
    EXPECT_LE(w.entries.size(), 3u);
  }
}

// Calls with a null argument, in the wrong order or with an unknown operation must answer with a
// code or a null handle, never crash.
TEST(BadInput, HandleMisuseAnswersWithCodes) {
  EXPECT_EQ(RARCloseArchive(nullptr), ERAR_ECLOSE);
  RARHeaderDataEx hd{};
  EXPECT_EQ(RARReadHeaderEx(nullptr, &hd), ERAR_UNKNOWN);
  EXPECT_EQ(RARProcessFile(nullptr, RAR_TEST, nullptr, nullptr), ERAR_UNKNOWN);
  EXPECT_EQ(RAROpenArchiveEx(nullptr), nullptr);
  EXPECT_EQ(RARGetDllVersion(), RAR_DLL_VERSION);

  ScratchDir dir;
  testsupport::ArchiveWriter w((dir / "a.rar").string());
  w.add({.name = "a.txt", .data = "abc"});
  ASSERT_TRUE(w.finish());
  Archive a(dir / "a.rar", RAR_OM_EXTRACT);
  EXPECT_EQ(RARProcessFile(a.handle(), RAR_TEST, nullptr, nullptr), ERAR_UNKNOWN) << "no header read yet";
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  // The unknown operation is refused, yet the entry is not left blocking the archive: the next
  // header read reports the end.
  EXPECT_EQ(RARProcessFile(a.handle(), 7, nullptr, nullptr), ERAR_UNKNOWN);
  EXPECT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_END_ARCHIVE);
}

TEST(OlderInterface, OpenAndReadHeaderFillTheShortRecords) {
  ScratchDir dir;
  testsupport::ArchiveWriter w((dir / "a.rar").string());
  w.add({.name = std::string(300, 'n'), .data = "abc"});
  ASSERT_TRUE(w.finish());
  // The record takes a pointer to writable characters, so the path sits in a non-const string that
  // outlives the open call.
  std::string path = (dir / "a.rar").string();
  RAROpenArchiveData d{};
  d.ArcName = path.data();
  d.OpenMode = RAR_OM_LIST;
  RARHANDLE h = RAROpenArchive(&d);
  ASSERT_NE(h, nullptr);
  RARHeaderData hd{};
  ASSERT_EQ(RARReadHeader(h, &hd), ERAR_SUCCESS);
  // The short record cuts the 300-letter name to 259 characters and ends it with a terminator.
  EXPECT_EQ(std::string(hd.FileName), std::string(259, 'n'));
  EXPECT_EQ(hd.UnpSize, 3u);
  EXPECT_EQ(RARProcessFile(h, RAR_SKIP, nullptr, nullptr), ERAR_SUCCESS);
  EXPECT_EQ(RARReadHeader(h, &hd), ERAR_END_ARCHIVE);
  EXPECT_EQ(RARCloseArchive(h), ERAR_SUCCESS);
}

}  // namespace
}  // namespace unrartest
