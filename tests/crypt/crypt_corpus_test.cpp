// Encrypted corpus archives through the library's C API: with the right
// passwords every entry tests clean (checksums included); a wrong or a
// missing password fails with a clear code and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "api/archive_handle.h"
#include "api/live_handles.h"
#include "common/corpus_manifest.h"
#include "corpus.h"
#include "rar_session.h"
#include "unpack/decoder.h"
#include "unrar.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int openResult = 0;
  int entries = 0;
  int encryptedEntries = 0;
  int firstError = 0;  // 0 when every entry tested clean
  std::string failedEntry;
  bool failedForWantOfDecoder = false;
  bool failedForWantOfCipher = false;  // versions 2.0 and 2.6 encrypt with a cipher not built in
  int passwordRequests = 0;
  size_t keyDerivations = 0;
};

struct Passwords {
  std::string atOpen;        // set before the first header; empty: none
  std::string forSecondOne;  // entries named d.txt use this one when set
  std::string fromCallback;  // answered to UCM_NEEDPASSWORD; empty: cancel
  bool callback = false;
};

using unrartest::ScratchDir;
using unrartest::readFile;

// Tests every entry, or extracts it under `extractTo` when one is given.
Outcome testArchive(const fs::path& file, Passwords pw, const fs::path& extractTo = {}) {
  Outcome out;
  std::string name = file.string();
  RAROpenArchiveDataEx open{};
  open.ArcName = name.data();
  open.OpenMode = RAR_OM_EXTRACT;
  RARHANDLE h = RAROpenArchiveEx(&open);
  out.openResult = int(open.OpenResult);
  if (!h) return out;
  unrartest::CallbackLog log;
  log.password = pw.fromCallback;
  if (pw.callback) RARSetCallback(h, unrartest::recordingCallback, reinterpret_cast<intptr_t>(&log));
  if (!pw.atOpen.empty()) RARSetPassword(h, pw.atOpen.data());
  for (;;) {
    RARHeaderDataEx header{};
    int r = RARReadHeaderEx(h, &header);
    if (r == ERAR_END_ARCHIVE) break;
    if (r != ERAR_SUCCESS) {
      out.firstError = r;
      break;
    }
    ++out.entries;
    const bool encrypted = header.Flags & RAR_HDR_ENCRYPTED;
    out.encryptedEntries += encrypted;
    const std::string entry = header.FileName;
    if (!pw.forSecondOne.empty())
      RARSetPassword(h, fs::path(entry).filename() == "d.txt" ? pw.forSecondOne.data() : pw.atOpen.data());
    std::string dest = extractTo.string();
    r = extractTo.empty() ? RARProcessFile(h, RAR_TEST, nullptr, nullptr)
                          : RARProcessFile(h, RAR_EXTRACT, dest.data(), nullptr);
    if (r != ERAR_SUCCESS) {
      out.firstError = r;
      out.failedEntry = entry;
      out.failedForWantOfDecoder =
          r == ERAR_UNKNOWN_FORMAT && header.Method != 0x30 && !unrar::makeDecoder(header.UnpVer);
      out.failedForWantOfCipher = r == ERAR_UNKNOWN_FORMAT && encrypted && (header.UnpVer == 20 || header.UnpVer == 26);
      break;
    }
  }
  out.keyDerivations = unrar::handleFrom(h)->reader.keyCache().derivations();
  out.passwordRequests = log.passwordAsks;
  RARCloseArchive(h);
  return out;
}

Passwords passwordsOf(const testsupport::ManifestRow& row) {
  const auto list = testsupport::splitList(row.passwords, ',');
  Passwords pw;
  pw.atOpen = list.at(0);
  if (list.size() > 1) pw.forSecondOne = list[1];
  return pw;
}

std::vector<testsupport::ManifestRow> encryptedRows() {
  std::vector<testsupport::ManifestRow> rows;
  if (!testsupport::corpusPresent()) return rows;
  for (auto& row : testsupport::readManifests(testsupport::corpusDir()))
    if (row.passwords != "-" && row.expect == "ok") rows.push_back(row);
  return rows;
}

class EncryptedSet : public ::testing::TestWithParam<testsupport::ManifestRow> {};

TEST_P(EncryptedSet, TestsCleanWithItsPasswords) {
  QUILLFEN_REQUIRE_CORPUS();
  const auto& row = GetParam();
  const Outcome got = testArchive(testsupport::corpusFile(row.path), passwordsOf(row));
  if (got.failedForWantOfDecoder)
    GTEST_SKIP() << got.failedEntry << ": no decoder for its algorithm version yet";
  if (got.failedForWantOfCipher)
    GTEST_SKIP() << got.failedEntry << ": the cipher of versions 2.0 and 2.6 is not built in";
  EXPECT_EQ(got.openResult, 0);
  EXPECT_EQ(got.firstError, 0) << "entry " << got.failedEntry;
  EXPECT_GT(got.encryptedEntries, 0);
  // A key is derived once per salt, not once per entry or header.
  EXPECT_LE(got.keyDerivations, size_t(got.entries));
}

std::string rowName(const ::testing::TestParamInfo<testsupport::ManifestRow>& info) {
  std::string name = fs::path(info.param.path).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, EncryptedSet, ::testing::ValuesIn(encryptedRows()), rowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EncryptedSet);

struct FailureCase {
  const char* path;
  Passwords passwords;
  int expected;      // the code of the first failing call
  bool headerFails;  // the failure comes while reading headers (no entry tested)
};

// One archive per family and layout: encrypted data only, encrypted headers.
const FailureCase kFailures[] = {
    // wrong password: the newer family's check value refuses it at once, the
    // older family's checksums catch the garbage
    {"sharpcompress/Rar5.encrypted_filesOnly.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    {"sharpcompress/Rar5.encrypted_filesAndHeader.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, true},
    {"sharpcompress/Rar.encrypted_filesOnly.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    {"sharpcompress/Rar.encrypted_filesAndHeader.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, true},
    {"extra/java-reader/rar15-password-stored.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    {"extra/java-reader/rar14-password-compressed.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    // solid streams decoded from garbage end in an error, not a crash
    {"libarchive/test_read_format_rar4_solid_encrypted.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    {"libarchive/test_read_format_rar5_solid_encrypted.rar", {"wrong", "", "", false}, ERAR_BAD_DATA, false},
    // no password and no callback to ask
    {"sharpcompress/Rar5.encrypted_filesOnly.rar", {}, ERAR_UNKNOWN, false},
    {"sharpcompress/Rar5.encrypted_filesAndHeader.rar", {}, ERAR_UNKNOWN, true},
    {"sharpcompress/Rar.encrypted_filesOnly.rar", {}, ERAR_UNKNOWN, false},
    {"libarchive/test_read_format_rar_encryption_header.rar", {}, ERAR_UNKNOWN, true},
    // the callback cancels the request
    {"sharpcompress/Rar5.encrypted_filesAndHeader.rar", {"", "", "", true}, ERAR_UNKNOWN, true},
    {"libarchive/test_read_format_rar_encryption_data.rar", {"", "", "", true}, ERAR_UNKNOWN, false},
    // a crypt record on plain data: refused, not passed off as good
    {"libarchive/test_read_format_rar5_only_crypt_exfld.rar", {"password", "", "", false}, ERAR_BAD_DATA, false},
};

TEST(EncryptedArchives, ExtractsThePlainTextAndNothingForAWrongPassword) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* path : {"libarchive/test_read_format_rar4_encrypted.rar", "libarchive/test_read_format_rar5_encrypted.rar"}) {
    SCOPED_TRACE(path);
    {
      ScratchDir dest;
      const Outcome got = testArchive(testsupport::corpusFile(path), {"password", "password2", "", false}, dest.path());
      EXPECT_EQ(got.firstError, 0) << "entry " << got.failedEntry;
      for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        EXPECT_EQ(readFile(dest.path() / name), std::string("This is from ") + name);
    }
    ScratchDir dest;
    const Outcome got = testArchive(testsupport::corpusFile(path), {"wrong", "", "", false}, dest.path());
    EXPECT_EQ(got.firstError, ERAR_BAD_DATA);
    EXPECT_EQ(got.failedEntry, "b.txt");
    EXPECT_TRUE(fs::exists(dest.path() / "a.txt"));
    EXPECT_FALSE(fs::exists(dest.path() / "b.txt"));
  }
}

TEST(EncryptedArchives, WrongOrMissingPasswordFailsCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.path);
    const Outcome got = testArchive(testsupport::corpusFile(c.path), c.passwords);
    EXPECT_EQ(got.openResult, 0);
    EXPECT_EQ(got.firstError, c.expected) << "entry " << got.failedEntry;
    if (c.headerFails) EXPECT_TRUE(got.failedEntry.empty()) << got.failedEntry;
    else EXPECT_FALSE(got.failedEntry.empty());
  }
}

TEST(EncryptedArchives, PasswordAskedOnceThroughTheCallback) {
  QUILLFEN_REQUIRE_CORPUS();
  for (const char* path : {"sharpcompress/Rar5.encrypted_filesOnly.rar", "libarchive/test_read_format_rar4_solid_encrypted.rar",
                           "sharpcompress/Rar5.encrypted_filesAndHeader.rar", "sharpcompress/Rar.encrypted_filesAndHeader.rar"}) {
    SCOPED_TRACE(path);
    Passwords pw;
    pw.callback = true;
    pw.fromCallback = std::string(path).find("sharp") != std::string::npos ? "test" : "password";
    const Outcome got = testArchive(testsupport::corpusFile(path), pw);
    EXPECT_EQ(got.firstError, 0) << "entry " << got.failedEntry;
    EXPECT_EQ(got.passwordRequests, 1);
  }
}

// Damaged copies of encrypted archives, tested with the right password:
// whatever the flipped bits hit, the run ends with a code and never crashes.
TEST(EncryptedArchives, FlippedBitsEndInACodeWithTheRightPassword) {
  QUILLFEN_REQUIRE_CORPUS();
  std::mt19937 rng(20261215);
  ScratchDir scratch;
  struct Set {
    const char* path;
    const char* password;
  } sets[] = {{"sharpcompress/Rar.encrypted_filesAndHeader.rar", "test"},
              {"sharpcompress/Rar5.encrypted_filesAndHeader.rar", "test"},
              {"libarchive/test_read_format_rar4_solid_encrypted.rar", "password"},
              {"libarchive/test_read_format_rar5_solid_encrypted.rar", "password"}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.path);
    const std::string original = readFile(testsupport::corpusFile(set.path));
    ASSERT_GT(original.size(), 100u);
    int failures = 0;
    for (int round = 0; round < 12; ++round) {
      std::string data = original;
      for (int flips = 1 + int(rng() % 4); flips > 0; --flips)
        data[40 + rng() % (data.size() - 40)] ^= char(1 << (rng() % 8));
      if (round % 3 == 2) data.resize(data.size() / 2 + rng() % (data.size() / 2));
      const fs::path copy = scratch.path() / "flipped.rar";
      unrartest::writeFile(copy, data);
      const Outcome got = testArchive(copy, {set.password, "", "", false});
      failures += got.openResult != 0 || got.firstError != 0;
    }
    EXPECT_GT(failures, 0);
  }
}

}  // namespace
