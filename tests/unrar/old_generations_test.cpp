// Archives of the oldest generations: headers that embed comment blocks,
// the ciphers keyed from the password alone, and the 1.4 format.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <string>

#include "corpus.h"
#include "rar_session.h"

namespace unrartest {
namespace {

std::string le16(unsigned v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
uint16_t crc16(const std::string& bytes) {
  return uint16_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())) & 0xFFFF);
}

// A block of the 1.5-2.0 layout whose checksum covers `fields` (type, flags,
// size and what follows) and which carries `tail` after them.
std::string block(uint8_t type, unsigned flags, const std::string& fields, const std::string& tail = {}) {
  const std::string covered = std::string(1, char(type)) + le16(flags) +
                              le16(unsigned(7 + fields.size() + tail.size())) + fields;
  return le16(crc16(covered)) + covered + tail;
}

// A stored comment block: unpacked size, version, method, CRC-16 of the text.
std::string commentBlock(const std::string& text) {
  return block(0x75, 0, le16(unsigned(text.size())) + "\x0F\x30" + le16(crc16(text)), text);
}

// File fields of the 1.5-2.x layout for a stored entry of `data`.
std::string fileFields(const std::string& name, const std::string& data, uint32_t dosTime) {
  return le32(uint32_t(data.size())) + le32(uint32_t(data.size())) + std::string(1, '\0') +
         le32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())))) + le32(dosTime) +
         "\x14\x30" + le16(unsigned(name.size())) + le32(0x20) + name;
}

// Extended times: the modification time gains a 100 ns fraction, the access
// time its own DOS time, one second and a fraction; extraction applies both.
TEST(OlderGenerations, ExtendedTimesReachTheExtractedFile) {
  ScratchDir dir;
  const uint32_t dos = 0x5A3C6B2D;
  const std::string mtimeFraction = "\x87\xD6\x12";  // 1234567 x 100 ns
  const std::string times = le16(0xB000 | 0x00D0) + mtimeFraction + le32(dos) + "\x01";  // 65536 x 100 ns
  writeFile(dir / "t.rar", std::string("Rar!\x1A\x07\x00", 7) + block(0x73, 0, std::string(6, '\0')) +
                               block(0x74, 0x9000, fileFields("t.txt", "data", dos) + times) + "data");
  Walk w = Archive(dir / "t.rar", RAR_OM_EXTRACT).walk(RAR_EXTRACT, dir / "out");
  ASSERT_EQ(w.entries.size(), 1u);
  ASSERT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "out" / "t.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_nsec, 123456700);
  EXPECT_EQ(st.st_atim.tv_sec, st.st_mtim.tv_sec + 1);
  EXPECT_EQ(st.st_atim.tv_nsec, 6553600);
}

// The main header and a file header of this generation carry their comment
// inside them, after their own fields; each checksum covers only those fields.
TEST(OlderGenerations, CommentsInsideTheMainAndFileHeaders) {
  ScratchDir dir;
  const std::string data = "stored!";
  const std::string name = "FILE1.TXT";
  const std::string archive = std::string("Rar!\x1A\x07\x00", 7) +
                              block(0x73, 0x02, std::string(6, '\0'), commentBlock("archive note")) +
                              block(0x74, 0x8008, fileFields(name, data, 0x3d639e30), commentBlock("file note")) + data;
  writeFile(dir / "old.rar", archive);

  Archive a(dir / "old.rar", RAR_OM_EXTRACT);
  ASSERT_EQ(a.openResult, ERAR_SUCCESS);
  EXPECT_EQ(a.cmtState, 1u);
  EXPECT_TRUE(a.flags & RAR_ARC_COMMENT);
  EXPECT_EQ(std::string(a.commentBuffer()), "archive note");
  const Walk w = a.walk(RAR_TEST);
  ASSERT_EQ(w.entries.size(), 1u) << w.endCode;
  EXPECT_EQ(w.entries[0].name, name);
  EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  EXPECT_EQ(w.endCode, ERAR_END_ARCHIVE);

  // A checksum over the fixed fields does not excuse damage in them.
  std::string damaged = archive;
  damaged[7 + 9] ^= 1;  // a reserved byte of the main header
  writeFile(dir / "damaged.rar", damaged);
  EXPECT_NE(Archive(dir / "damaged.rar", RAR_OM_LIST).openResult, ERAR_SUCCESS);
}

}  // namespace
}  // namespace unrartest
