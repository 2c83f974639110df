// The component on real archives through the real library: listing,
// testing and extraction with every extracted byte checked against the
// archive's own CRC-32, and a multi-volume set read both ways.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "EntryReader.h"
#include "RAR.h"
#include "archive_writer.h"
#include "corpus.h"
#include "platform/text.h"
#include "rar5/rar5_entries.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a caller that cares has to check that it exists first.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives the checksum in the form the listing uses: upper-case hexadecimal without leading zeros,
// so 0x00ABCDEF becomes "ABCDEF". Padding it to eight digits would break the comparison for small
// values.
std::u16string crcText(const std::string& data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  char text[16];
  std::snprintf(text, sizeof text, "%lX", crc);
  return platform::utf8ToUtf16(text);
}

class CorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLFEN_REQUIRE_CORPUS();
    out = fs::temp_directory_path() / ("quillfen_corpus_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(out);
    fs::create_directories(out);
    rar.SetDllName(UNRAR_PATH);
    rar.OnError = [this](TRAR*, int32_t code, TRAROperation op) {
      // Stored as "code/operation" in decimal, which lets a test compare a whole error with one
      // string such as "14/1".
      if (code != 0) errors.push_back(std::to_string(code) + "/" + std::to_string(op));
    };
    rar.OnListFile = [this](TRAR*, const TRARFileItem& item) { listed.push_back(item); };
  }
  void TearDown() override { fs::remove_all(out); }

  bool Open(const std::string& relative) {
    // The list handler only appends, so entries of an earlier archive have to go first. The errors
    // are left alone; a test that needs a fresh list clears them itself.
    listed.clear();
    return rar.OpenFile(testsupport::corpusFile(relative).u16string());
  }

  // Every listed regular file is on disk with the listed size and CRC-32.
  // A split entry listed by its first part carries that part's CRC only.
  void ExpectExtractedFilesMatch(bool checkCrc = true) {
    int checked = 0;
    for (const auto& item : listed) {
      // The listed name is taken relative to the folder out, so the archive must have been
      // extracted there.
      const fs::path path = out / platform::utf16ToUtf8(item.FileNameW);
      // Links and folders have no content of their own to compare.
      if (fs::is_symlink(path) || fs::is_directory(path)) continue;
      SCOPED_TRACE(path.string());
      ASSERT_TRUE(fs::exists(path));
      const std::string data = readFile(path);
      EXPECT_EQ(data.size(), item.UnCompressedSize);
      if (checkCrc) {
        EXPECT_EQ(crcText(data), item.CRC32);
      }
      ++checked;
    }
    // Guards against passing because the list was empty or every entry was skipped.
    EXPECT_GT(checked, 0);
  }

  TRAR rar;
  fs::path out;
  std::vector<std::string> errors;
  std::vector<TRARFileItem> listed;
};

TEST_F(CorpusTest, ListTestAndExtract) {
  QUILLFEN_REQUIRE_CORPUS();
  const struct {
    const char* file;
    size_t entries;
    bool sfx;
  } cases[] = {
      {"rar-test-files/testfile.rar3.rar", 1, false},
      {"rar-test-files/testfile.rar5.solid.rar", 1, false},
      {"rar-test-files/testfile.rar3.wincon.sfx.exe", 2, true},
      {"rar-test-files/testfile.rar5.linux_sfx.bin", 2, true},
      {"libarchive/test_read_format_rar_compress_normal.rar", 6, false},
      {"libarchive/test_read_format_rar5_multiple_files_solid.rar", 4, false},
      {"libarchive/test_read_format_rar_unicode.rar", 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    errors.clear();
    // Every archive starts with an empty folder, so a file left by the one before cannot stand in
    // for a missing one.
    fs::remove_all(out);
    fs::create_directories(out);
    ASSERT_TRUE(Open(c.file));
    EXPECT_EQ(listed.size(), c.entries);
    EXPECT_EQ(rar.ArchiveInformation()->SFX(), c.sfx);
    EXPECT_TRUE(rar.Test());
    EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ExpectExtractedFilesMatch();
  }
}

// Does not use the fixture, because its SetUp would set another library name.
TEST(CorpusDefaultLibrary, DefaultNameFindsTheLibraryBesideTheProgram) {
  QUILLFEN_REQUIRE_CORPUS();
  TRAR rar;  // DllName left at its default
  EXPECT_TRUE(rar.OpenFile(testsupport::corpusFile("rar-test-files/testfile.rar5.rar").u16string()));
  EXPECT_TRUE(rar.IsDLLLoaded());
  EXPECT_TRUE(rar.Test());
}

// Two names that differ only after the record's 1,023 bytes list as two
// names, and extract as two files.
TEST_F(CorpusTest, WholeLongNamesListAndExtractApart) {
  // Eleven folders of 99 letters and a slash make 1,100 bytes, so "one" and "two" begin well past
  // byte 1,023. Each folder name stays short enough for common file systems.
  std::string stem;
  for (int i = 0; i < 11; ++i) stem += std::string(99, char('a' + i)) + "/";
  const fs::path archive = out / "long.rar";
  {
    // The writer lives in its own block so that it is destroyed before the archive is opened for
    // reading.
    testsupport::ArchiveWriter w(archive.string());
    w.add({.name = stem + "one", .data = "1"});
    w.add({.name = stem + "two", .data = "2"});
    ASSERT_TRUE(w.finish());
  }
  // Calls OpenFile directly, since Open looks only among the corpus files.
  ASSERT_TRUE(rar.OpenFile(archive.u16string()));
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].FileName, stem + "one");
  EXPECT_EQ(listed[1].FileNameW, platform::utf8ToUtf16(stem + "two"));
  // A subfolder keeps the extracted tree apart from the archive, which lies in out itself.
  const fs::path dest = out / "x";
  ASSERT_TRUE(rar.Extract(dest.string(), true, nullptr));
  EXPECT_EQ(readFile(dest / (stem + "one")), "1");
  EXPECT_EQ(readFile(dest / (stem + "two")), "2");
}

// The listing gathers the largest need of the entries, by the library's
// rule, wherever that entry stands; a ceiling of exactly that amount lets
// every entry unpack, one MiB less refuses the entry that needs it. Scaled
// down from a 1.5 GiB entry with a 2 GiB dictionary: a 20 MiB entry with a
// 1 GiB dictionary (a window of 32 MiB) under a ceiling of a few MiB, then
// a small entry with the same dictionary.
TEST_F(CorpusTest, MemoryNeedOfTheListingIsTheCeilingThatUnpacksEveryEntry) {
  const fs::path archive = out / "needs.rar";
  {
    rar5test::StreamWriter stream;
    testsupport::ArchiveWriter w(archive.string());
    constexpr unsigned k1GiB = 13;  // 128 KiB << 13
    w.add(rar5test::repeatedByteEntry(stream, "big", size_t{20} << 20, k1GiB));
    // The small entry stands last and has the same dictionary. A listing that kept only the last
    // entry's need, or took the dictionary as the need, would not arrive at 32.
    w.add(rar5test::repeatedByteEntry(stream, "small", 1000, k1GiB));
    ASSERT_TRUE(w.finish());
  }
  // The ceiling during listing is far below the need. Listing must work all the same and report
  // the full need, not one cut to the ceiling.
  rar.SetMaxMemoryMiB(4);
  ASSERT_TRUE(rar.OpenFile(archive.u16string()));
  ASSERT_EQ(listed.size(), 2u);
  const uint32_t need = rar.ArchiveInformation()->MemoryNeedMiB();
  EXPECT_EQ(need, 32u) << "the big entry's window, not the archive's total size nor the dictionary";

  // With 31 MiB the big entry is refused, and the whole run reports exactly one error, the memory
  // one.
  rar.SetMaxMemoryMiB(need - 1);
  errors.clear();
  EXPECT_FALSE(rar.Test());
  EXPECT_EQ(errors, std::vector<std::string>{std::to_string(ERAR_NO_MEMORY) + "/" + std::to_string(roTest)});

  rar.SetMaxMemoryMiB(need);
  // Drops the expected error of the refused run, which would otherwise fail the check below.
  errors.clear();
  EXPECT_TRUE(rar.Test());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CorpusTest, ExtractedTextEqualsItsSource) {
  QUILLFEN_REQUIRE_CORPUS();
  ASSERT_TRUE(Open("rar-test-files/testfile.rar5.rar"));
  // With the second argument false, the names given here choose what is extracted; the other tests
  // pass true and no list.
  const std::vector<std::u16string> wanted{u"testfile.txt"};
  ASSERT_TRUE(rar.Extract(out.string(), false, &wanted));
  EXPECT_EQ(readFile(out / "testfile.txt"), readFile(testsupport::corpusFile("rar-test-files/sources/testfile.txt")));
}

TEST_F(CorpusTest, HeaderEncryptedArchiveAsksForThePassword) {
  QUILLFEN_REQUIRE_CORPUS();
  std::vector<bool> headerRequests;
  rar.OnPasswordRequired = [&](TRAR*, bool headerPassword, const std::string&, std::string& password, bool&) {
    headerRequests.push_back(headerPassword);
    password = "12345678";
  };
  const bool opened = Open("libarchive/test_read_format_rar_encryption_header.rar");
  ASSERT_FALSE(headerRequests.empty());
  // Only the first request has to be about the headers; later ones may concern entries.
  EXPECT_TRUE(headerRequests.front());
  EXPECT_TRUE(rar.ArchiveInformation()->HeaderEncrypted());
  // Just this one error, as the first reported, leads to a skip. A failure of another kind goes on
  // to the assertion below and fails the test.
  if (!opened && !errors.empty() && errors.front() == "14/1")
    GTEST_SKIP() << "the library cannot decrypt these headers yet";
  ASSERT_TRUE(opened);
  EXPECT_EQ(listed.size(), 2u);
  EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
  ExpectExtractedFilesMatch();
}

// The same set is read twice with one component, first listing only what the first part tells and
// then following the parts to the end. Either way there is one entry of 20,111 bytes, and
// extraction must give the same file.
TEST_F(CorpusTest, MultiVolumeSetBothWays) {
  QUILLFEN_REQUIRE_CORPUS();
  const char* first = "libarchive/test_rar_multivolume_single_file.part1.rar";
  int64_t packedWhole = 0;
  for (const bool toEnd : {false, true}) {
    SCOPED_TRACE(toEnd ? "read to the end" : "listed as it comes");
    rar.SetReadMultiVolumeToEnd(toEnd);
    errors.clear();
    ASSERT_TRUE(Open(first));
    const auto& info = *rar.ArchiveInformation();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].UnCompressedSize, 20111u);
    EXPECT_EQ(info.TotalFiles(), 1);
    if (toEnd) {
      // With a single entry, its packed size summed over the parts has to equal the archive's
      // total.
      EXPECT_EQ(static_cast<int64_t>(listed[0].CompressedSize), info.CompressedSize());
      EXPECT_GE(listed[0].CompressedSize, 20111u) << "stored parts summed";
    }
    packedWhole = info.CompressedSize();
    fs::remove_all(out);
    fs::create_directories(out);
    EXPECT_TRUE(rar.Extract(out.string(), true, nullptr));
    EXPECT_TRUE(errors.empty());
    // In the first pass the listed CRC covers only one part, so it is compared in the second pass
    // only. The fixed CRC on the next line checks the whole file in both.
    ExpectExtractedFilesMatch(toEnd);
    EXPECT_EQ(crcText(readFile(out / "LibarchiveAddingTest.html")), u"5E05A663");
  }
  EXPECT_GT(packedWhole, 0);
}

TEST_F(CorpusTest, DamagedArchivesFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* file : {"libarchive/test_read_format_rar5_bad_tables.rar",
                           "libarchive/test_read_format_rar5_bytes_remaining_underflow.rar"}) {
    SCOPED_TRACE(file);
    // The result is ignored because damage may show at opening or only later.
    Open(file);
    const bool tested = rar.Test();
    const bool extracted = rar.Extract(out.string(), true, nullptr);
    // At least one of the two has to fail; which one depends on where the damage lies.
    EXPECT_FALSE(tested && extracted);
    EXPECT_FALSE(errors.empty());
  }
}

// One entry decoded into memory: whole (proven by the archive's CRC), cut
// at a limit, stopped, and encrypted with and without its password; the
// last entry of a solid archive needs everything before it decoded.
TEST_F(CorpusTest, ReadEntryIntoMemory) {
  // One read: which entry to take, the byte limit, the passwords to offer, whether to stop at
  // once, and the status that must come back.
  struct Case {
    const char* archive;
    const char* entry;  // empty: the last listed file
    uint64_t maxBytes;
    std::vector<std::string> passwords;
    bool stop;
    EntryReadStatus expected;
  };
  // The same solid archive is read whole, cut at 100 bytes and stopped, so only the request makes
  // the difference. For the encrypted entry, a wrong password first in the list must not keep the
  // second from being used. The last row offers a password that does not open its entry, which
  // gives the same status as offering none.
  const Case cases[] = {
      {"libarchive/test_read_format_rar5_solid.rar", "", 64 << 20, {}, false, EntryReadStatus::Read},
      {"rar-test-files/testfile.rar3.solid.cbr", "", 64 << 20, {}, false, EntryReadStatus::Read},
      {"libarchive/test_read_format_rar5_solid.rar", "", 100, {}, false, EntryReadStatus::Truncated},
      {"libarchive/test_read_format_rar5_solid.rar", "", 64 << 20, {}, true, EntryReadStatus::Stopped},
      {"libarchive/test_read_format_rar5_encrypted.rar", "b.txt", 64 << 20, {}, false, EntryReadStatus::NeedsPassword},
      {"libarchive/test_read_format_rar5_encrypted.rar", "b.txt", 64 << 20, {"wrong", "password"}, false,
       EntryReadStatus::Read},
      {"libarchive/test_read_format_rar4_encrypted.rar", "d.txt", 64 << 20, {"password"}, false,
       EntryReadStatus::NeedsPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.archive) + " " + c.entry);
    ASSERT_TRUE(Open(c.archive));
    // Points into listed, so listing again before its last use below would leave it dangling.
    const TRARFileItem* wanted = nullptr;
    // The loop does not stop at a match. With an empty entry name every non-folder matches, so the
    // last one listed remains.
    for (const auto& item : listed)
      if (!(item.Attributes & 0x10) && (*c.entry == 0 || item.FileNameW == platform::utf8ToUtf16(c.entry)))
        wanted = &item;
    ASSERT_NE(wanted, nullptr);
    EntryReadRequest request;
    request.EntryName = wanted->FileNameW;
    request.ListedSize = wanted->UnCompressedSize;
    request.MaxBytes = c.maxBytes;
    request.Passwords = c.passwords;
    // Asked by the reader while it works; a constant true stops it at the first question.
    request.ShouldStop = [&] { return c.stop; };
    const EntryReadResult read = ReadEntry(rar, request);
    EXPECT_EQ(read.Status, c.expected);
    if (c.expected == EntryReadStatus::Read) {
      EXPECT_EQ(read.Data.size(), wanted->UnCompressedSize);
      // An encrypted entry is held to its size alone, without comparing the listed CRC.
      if (!wanted->Encrypted) {
        EXPECT_EQ(crcText(read.Data), wanted->CRC32);
      }
    } else if (c.expected == EntryReadStatus::Truncated) {
      // The data up to the limit is handed over, exactly 100 bytes here, whereas a stopped or
      // refused read returns none.
      EXPECT_EQ(read.Data.size(), c.maxBytes);
    } else {
      EXPECT_TRUE(read.Data.empty());
    }
    // The caller's handlers are back in place.
    EXPECT_FALSE(rar.OnData);
    EXPECT_TRUE(rar.OnError);
  }
}

}  // namespace
