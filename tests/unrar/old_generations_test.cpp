// Archives of the oldest generations: headers that embed comment blocks,
// the ciphers keyed from the password alone, and the 1.4 format.
#include <gtest/gtest.h>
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

// The main header and a file header of this generation carry their comment
// inside them, after their own fields; each checksum covers only those fields.
TEST(OlderGenerations, CommentsInsideTheMainAndFileHeaders) {
  ScratchDir dir;
  const std::string data = "stored!";
  const std::string name = "FILE1.TXT";
  const std::string fileFields = le32(uint32_t(data.size())) + le32(uint32_t(data.size())) + std::string(1, '\0') +
                                 le32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())))) +
                                 le32(0x3d639e30) + "\x0F\x30" + le16(unsigned(name.size())) + le32(0x20) + name;
  const std::string archive = std::string("Rar!\x1A\x07\x00", 7) +
                              block(0x73, 0x02, std::string(6, '\0'), commentBlock("archive note")) +
                              block(0x74, 0x8008, fileFields, commentBlock("file note")) + data;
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
