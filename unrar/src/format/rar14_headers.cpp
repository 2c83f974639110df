#include "format/rar14_headers.h"

#include "common/byte_reader.h"
#include "format/dos_time.h"
#include "format/old_headers.h"

namespace unrar::rar14 {
namespace {

enum : uint8_t {
  kMainVolume = 0x01,
  kMainLocked = 0x04,
  kMainSolid = 0x08,
};

enum : uint8_t {
  kFileSplitBefore = 0x01,
  kFileSplitAfter = 0x02,
  kFileEncrypted = 0x04,
  kFileComment = 0x08,
};

constexpr uint32_t kFolderAttribute = 0x10;
// Versions as the headers state them: 2 was written by 1.3 and later, which
// this library calls algorithm and cipher 13; anything else is the 1.0 era.
constexpr uint8_t kStatedVersion13 = 2;
// Every entry of this format uses the 64 KiB window of the version-15 decoder.
constexpr uint64_t kDictionary = 64 * 1024;

}  // namespace

size_t mainSize(const uint8_t* h) {
  const size_t size = static_cast<size_t>(h[4] | (h[5] << 8));
  return size < kMainSize ? 0 : size;
}

void parseMain(const uint8_t* h, ArchiveFacts& facts) {
  const uint8_t flags = h[6];
  facts.family = Family::Rar14;
  facts.flags = 0;
  if (flags & kMainVolume) facts.flags |= RAR_ARC_VOLUME;
  if (flags & kMainLocked) facts.flags |= RAR_ARC_LOCKED;
  if (flags & kMainSolid) facts.flags |= RAR_ARC_SOLID;
}

size_t fileHeaderSize(const uint8_t* h) {
  const size_t size = static_cast<size_t>(h[10] | (h[11] << 8));
  return size < kFileFixed + h[19] ? 0 : size;
}

int parseFile(const uint8_t* h, size_t n, Block& out) {
  ByteReader r(h, n);
  EntryHeader& e = out.entry;
  e.packSize = r.u32();
  e.unpSize = r.u32();
  e.crc = r.u16();
  e.hasChecksum14 = true;
  r.u16();  // header size, known to the caller
  e.dosTime = r.u32();
  e.attr = r.u8();
  const uint8_t flags = r.u8();
  e.unpVer = r.u8();
  const uint8_t nameSize = r.u8();
  const uint8_t method = r.u8();
  const std::string stored = r.str(nameSize);
  if (!r.ok() || method > 5) return ERAR_BAD_DATA;

  out.kind = BlockKind::File;
  out.dataSize = e.packSize;
  e.algorithm = 15;
  e.crypt.unpackVersion = e.unpVer == kStatedVersion13 ? 13 : 10;
  e.method = 0x30 + method;
  e.hostOS = RAR_HOST_DOS;
  if (!oldfmt::setStoredName(e, stored, false)) {
    out.refusedWhole = true;
    return ERAR_BAD_DATA;
  }
  e.mtime = dosLocalToUnix(e.dosTime);
  e.splitBefore = flags & kFileSplitBefore;
  e.splitAfter = flags & kFileSplitAfter;
  e.encrypted = flags & kFileEncrypted;
  e.hasComment = flags & kFileComment;
  e.directory = (e.attr & kFolderAttribute) != 0;
  e.dictSize = e.directory ? 0 : kDictionary;
  return ERAR_SUCCESS;
}

}  // namespace unrar::rar14
