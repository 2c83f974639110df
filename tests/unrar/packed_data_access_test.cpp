// Reading an entry's packed data without the library's decoder: where each
// part's data lies in its volume (DataOffset), and the cipher objects that
// decrypt the newer and older families' AES-CBC streams from any block,
// refuse a password the check value refuses, and answer bad calls with codes.
#include <gtest/gtest.h>

#include <memory>

#include "archive_writer.h"
#include "rar_session.h"
#include "unrar.h"

namespace {

using namespace unrartest;

// One header as met in one volume, so an entry split over three volumes gives three of these. The
// offset counts from the start of that volume's file, which is why the volume name is kept beside
// it.
struct Part {
  std::string volume;
  uint64_t offset;
  uint64_t size;
  RAREntryCipherData cipher;
};

// Every header of the set, part by part, with the entry's cipher record.
std::vector<Part> partsOf(const fs::path& first) {
  // This mode also lists headers continued from an earlier volume. A plain listing passes over
  // them, and the later parts of a split entry would be missing.
  Archive archive(first, RAR_OM_LIST_INCSPLIT);
  EXPECT_NE(archive.handle(), nullptr);
  std::vector<Part> parts;
  auto h = std::make_unique<RARHeaderDataEx>();
  // The handle is tested again because EXPECT_NE records a failure and carries on.
  while (archive.handle() && RARReadHeaderEx(archive.handle(), h.get()) == ERAR_SUCCESS) {
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    Part part{h->ArcName, uint64_t(h->DataOffsetHigh) << 32 | h->DataOffsetLow,
              uint64_t(h->PackSizeHigh) << 32 | h->PackSize, {}};
    // Asked between reading the header and processing it, while this entry is still the current
    // one.
    EXPECT_EQ(RARGetEntryCipher(archive.handle(), &part.cipher), ERAR_SUCCESS);
    parts.push_back(part);
    RARProcessFile(archive.handle(), RAR_SKIP, nullptr, nullptr);
  }
  return parts;
}

std::string packedBytes(const std::vector<Part>& parts) {
  std::string out;
  // substr shortens a range that runs past the end of the file without complaint, so callers
  // compare the joined bytes or their length.
  for (const Part& p : parts) out += readFile(p.volume).substr(p.offset, p.size);
  return out;
}

// Decrypts blocks [first, end) of the stream on their own, as a reader that
// starts in the middle does.
std::string decryptFrom(RARCIPHER cipher, const std::string& packed, size_t first, size_t end) {
  // Decryption works in place on this copy. The packed stream stays ciphertext, so later calls can
  // still take a preceding block from it.
  std::string data = packed.substr(first * 16, (end - first) * 16);
  // In CBC each block is combined with the ciphertext block before it. Starting at block 17
  // therefore needs bytes 256 to 271, while block 0 has no predecessor and passes null.
  const auto* before = first == 0 ? nullptr : reinterpret_cast<const unsigned char*>(packed.data() + (first - 1) * 16);
  EXPECT_EQ(RARDecryptBlocks(cipher, before, reinterpret_cast<unsigned char*>(data.data()), unsigned(data.size())),
            ERAR_SUCCESS);
  return data;
}

TEST(PackedDataAccess, EachPartOfASplitEntryIsFoundWhereItsHeaderSays) {
  ScratchDir dir;
  const std::string whole = testsupport::pseudoRandomBytes(30001, 5);
  // The parts hold 10007, 9993 and 10001 bytes. As the sizes differ, a size or offset taken from
  // the wrong part shows up in the joined bytes.
  const size_t cuts[] = {0, 10007, 20000, whole.size()};
  for (int i = 0; i < 3; ++i) {
    testsupport::ArchiveWriter writer((dir.path() / ("s.part" + std::to_string(i + 1) + ".rar")).string(), 0x3, uint64_t(i));
    // The middle volume sets both split flags. Only the last part carries the checksum, which is
    // that of the whole entry, not of its own piece.
    writer.add({.name = "big.bin", .data = whole.substr(cuts[i], cuts[i + 1] - cuts[i]), .withCrc = i == 2,
                .splitBefore = i > 0, .splitAfter = i < 2, .unpackedSize = whole.size(),
                .crc = testsupport::crc32Of(whole)});
    if (i == 2) writer.add({.name = "other.txt", .data = "after it"});
    ASSERT_TRUE(writer.finish(i < 2));
  }
  std::vector<Part> parts = partsOf(dir.path() / "s.part1.rar");
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(readFile(parts[3].volume).substr(parts[3].offset, parts[3].size), "after it");
  // The unrelated entry has to go before the join, which takes every part it is given.
  parts.pop_back();
  EXPECT_NE(parts[0].volume, parts[2].volume);
  // A plain truth test keeps 30001 random bytes out of a failure message.
  EXPECT_TRUE(packedBytes(parts) == whole);
  for (const Part& p : parts) EXPECT_EQ(p.cipher.Cipher, unsigned(RAR_CIPHER_NONE));
}

TEST(PackedDataAccess, NewerFamilyCipherDecryptsFromAnyBlockAndRefusesAWrongPassword) {
  ScratchDir dir;
  const std::string plain = testsupport::pseudoRandomBytes(1000, 6);
  const fs::path path = dir.path() / "enc.rar";
  {
    testsupport::ArchiveWriter writer(path.string());
    writer.add({.name = "secret.bin", .data = testsupport::newFamilyCiphertext(plain, "right", 3), .kdfLog2 = 3,
                .password = "right", .unpackedSize = plain.size(), .crc = testsupport::crc32Of(plain)});
    ASSERT_TRUE(writer.finish());
  }
  const std::vector<Part> parts = partsOf(path);
  ASSERT_EQ(parts.size(), 1u);
  const RAREntryCipherData& record = parts[0].cipher;
  EXPECT_EQ(record.Cipher, unsigned(RAR_CIPHER_AES256));
  EXPECT_EQ(record.SaltSize, 16u);
  EXPECT_EQ(record.CheckSize, 12u);
  EXPECT_EQ(record.KdfLog2Count, 3u);
  const std::string packed = packedBytes(parts);
  // 1000 bytes round up to 63 blocks of 16, which leaves 8 bytes of padding.
  ASSERT_EQ(packed.size(), 1008u);

  // Starts at a value that neither expected result uses, so a call that leaves it untouched fails
  // the test.
  int code = -1;
  EXPECT_EQ(RAROpenCipher(&record, "wrong", &code), nullptr);
  EXPECT_EQ(code, ERAR_BAD_DATA);
  RARCIPHER cipher = RAROpenCipher(&record, "right", &code);
  ASSERT_NE(cipher, nullptr);
  EXPECT_EQ(code, ERAR_SUCCESS);
  // The ranges are the whole stream, one early block, a middle run and the last block. Going back
  // to block 1 after reading to the end shows that no chaining state carries over between calls.
  // Block 62 covers bytes 992 to 1007, eight of data and eight zeros of padding.
  for (auto [first, end] : {std::pair<size_t, size_t>{0, 63}, {1, 2}, {17, 40}, {62, 63}})
    EXPECT_EQ(decryptFrom(cipher, packed, first, end), (plain + std::string(8, '\0')).substr(first * 16, (end - first) * 16))
        << first;
  // One byte short of a block, so the length alone is reason to refuse.
  unsigned char odd[15] = {};
  EXPECT_EQ(RARDecryptBlocks(cipher, nullptr, odd, sizeof odd), ERAR_UNKNOWN);
  EXPECT_EQ(RARDecryptBlocks(nullptr, nullptr, odd, 0), ERAR_UNKNOWN);
  RARCloseCipher(cipher);
  RARCloseCipher(nullptr);
}

TEST(PackedDataAccess, OlderFamilyCipherDecryptsFromAnyBlock) {
  ScratchDir dir;
  const std::string plain = testsupport::pseudoRandomBytes(777, 7);
  const fs::path path = dir.path() / "old.rar";
  ASSERT_TRUE(testsupport::writeOldArchive(path.string(), {{.name = "a.bin", .data = plain, .password = "pw"},
                                                           {.name = "plain.txt", .data = "clear"}}));
  const std::vector<Part> parts = partsOf(path);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].cipher.Cipher, unsigned(RAR_CIPHER_AES128));
  EXPECT_EQ(parts[0].cipher.SaltSize, 8u);
  EXPECT_EQ(parts[1].cipher.Cipher, unsigned(RAR_CIPHER_NONE));
  EXPECT_EQ(readFile(parts[1].volume).substr(parts[1].offset, parts[1].size), "clear");
  int code = -1;
  // An unencrypted entry has a valid record but no cipher to open, which is reported as an unknown
  // format and not as a bad password.
  EXPECT_EQ(RAROpenCipher(&parts[1].cipher, "pw", &code), nullptr);
  EXPECT_EQ(code, ERAR_UNKNOWN_FORMAT);
  RARCIPHER cipher = RAROpenCipher(&parts[0].cipher, "pw", &code);
  ASSERT_NE(cipher, nullptr);
  const std::string packed = packedBytes({parts[0]});
  ASSERT_EQ(packed.size(), 784u);
  // 777 bytes pad to 784, or 49 blocks. Block 20 starts at byte 320, so 464 bytes come back and
  // the cut to 457 drops the 7 bytes of padding.
  EXPECT_EQ(decryptFrom(cipher, packed, 20, 49).substr(0, 777 - 320), plain.substr(320));
  EXPECT_EQ(decryptFrom(cipher, packed, 0, 1), plain.substr(0, 16));
  RARCloseCipher(cipher);
}

TEST(PackedDataAccess, BadCallsAnswerWithCodes) {
  RAREntryCipherData record{};
  EXPECT_EQ(RARGetEntryCipher(nullptr, &record), ERAR_UNKNOWN);
  int code = 0;
  EXPECT_EQ(RAROpenCipher(nullptr, "pw", &code), nullptr);
  EXPECT_EQ(code, ERAR_UNKNOWN);
  // Cipher and salt size are valid here, which leaves the iteration count as the reason for the
  // refusal.
  record.Cipher = RAR_CIPHER_AES256;
  record.SaltSize = 16;
  record.KdfLog2Count = 25;  // beyond the format's limit
  EXPECT_EQ(RAROpenCipher(&record, "pw", &code), nullptr);
  EXPECT_EQ(code, ERAR_UNKNOWN_FORMAT);
  EXPECT_EQ(RAROpenCipher(&record, nullptr, nullptr), nullptr);
}

}  // namespace
