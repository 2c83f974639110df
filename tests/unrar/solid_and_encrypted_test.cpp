// Solid archives keep the decoder's state across skipped entries when
// opened for extraction; encrypted entries ask for a password.
#include <gtest/gtest.h>

#include "corpus.h"
#include "rar_session.h"

namespace unrartest {
namespace {

// Skips every entry before the last file, then tests that file.
int testLastAfterSkipping(const fs::path& path, unsigned mode) {
  const Walk listing = Archive(path, RAR_OM_LIST).walk();
  int last = -1;
  for (size_t i = 0; i < listing.entries.size(); ++i)
    if (!listing.entries[i].isDir()) last = static_cast<int>(i);
  EXPECT_GT(last, 0);
  RARHeaderDataEx hd{};
  Archive b(path, mode);
  for (int i = 0; i < last; ++i) {
    EXPECT_EQ(RARReadHeaderEx(b.handle(), &hd), ERAR_SUCCESS);
    EXPECT_EQ(RARProcessFile(b.handle(), RAR_SKIP, nullptr, nullptr), ERAR_SUCCESS);
  }
  EXPECT_EQ(RARReadHeaderEx(b.handle(), &hd), ERAR_SUCCESS);
  return RARProcessFile(b.handle(), RAR_TEST, nullptr, nullptr);
}

TEST(Solid, SkippedEntriesAreStillDecodedInExtractMode) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* p : {"libarchive/test_read_format_rar5_solid.rar", "sharpcompress/Rar.solid.rar"}) {
    const fs::path path = testsupport::corpusFile(p);
    EXPECT_EQ(testLastAfterSkipping(path, RAR_OM_EXTRACT), ERAR_SUCCESS) << p;
    // Listing passes entries over without decoding: the chain cannot continue.
    EXPECT_EQ(testLastAfterSkipping(path, RAR_OM_LIST), ERAR_BAD_DATA) << p;
  }
}

TEST(Encrypted, PasswordIsAskedOncePerEntryAndRefusalIsReported) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path path = testsupport::corpusFile("libarchive/test_read_format_rar5_encrypted.rar");
  CallbackLog refusing;
  Walk w = Archive(path, RAR_OM_EXTRACT, &refusing).walk(RAR_TEST);
  ASSERT_EQ(w.entries.size(), 4u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS) << "a.txt is not encrypted";
  EXPECT_TRUE(w.entries[1].flags & RAR_HDR_ENCRYPTED);
  EXPECT_EQ(w.entries[1].processResult, ERAR_UNKNOWN);
  EXPECT_EQ(refusing.passwordAsks, 2) << "b.txt and d.txt";

  CallbackLog giving;
  giving.password = "password";
  Walk given = Archive(path, RAR_OM_EXTRACT, &giving).walk(RAR_TEST);
  EXPECT_EQ(given.entries.at(1).processResult, ERAR_SUCCESS) << "an answer is kept for later entries";
  EXPECT_EQ(given.entries.at(3).processResult, ERAR_BAD_DATA) << "d.txt uses another password";
  EXPECT_EQ(giving.passwordAsks, 4) << "d.txt refuses the kept answer and asks again, three times at most";
}

// Entries with different passwords: when the kept password does not fit an
// entry, the caller is asked again and the entry is read again from its start.
TEST(Encrypted, AnEntryWithAnotherPasswordAsksAgain) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* p : {"libarchive/test_read_format_rar5_encrypted.rar",   // refused by the check value
                        "libarchive/test_read_format_rar4_encrypted.rar"}) {  // refused by the checksum
    CallbackLog log;
    log.password = "password";
    log.laterPasswords = {"wrong", "password2"};
    Walk w = Archive(testsupport::corpusFile(p), RAR_OM_EXTRACT, &log).walk(RAR_TEST);
    ASSERT_EQ(w.entries.size(), 4u) << p;
    for (const auto& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << p << " " << e.name;
    EXPECT_EQ(log.passwordAsks, 3) << p;
  }
}

TEST(Encrypted, EncryptedHeadersAskForAPasswordWhenFirstRead) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* p : {"libarchive/test_read_format_rar5_encrypted_filenames.rar",
                        "libarchive/test_read_format_rar_encryption_header.rar"}) {
    CallbackLog log;
    Archive a(testsupport::corpusFile(p), RAR_OM_LIST, &log);
    ASSERT_EQ(a.openResult, ERAR_SUCCESS) << p;
    EXPECT_EQ(log.passwordAsks, 0) << "opening needs no password";
    RARHeaderDataEx hd{};
    EXPECT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_UNKNOWN) << p;
    EXPECT_EQ(log.passwordAsks, 1) << p;
  }
}

}  // namespace
}  // namespace unrartest
