#include "format/old_headers.h"

#include <algorithm>

#include "common/byte_reader.h"
#include "common/utf.h"
#include "format/dos_time.h"
#include "format/header_checksum.h"
#include "format/old_unicode_name.h"
#include "hash/crc32.h"

namespace unrar::oldfmt {
namespace {

enum : uint8_t {
  kFileHeader = 0x74,
  kOldComment = 0x75,
  kOldAuthenticity = 0x76,
  kOldSubBlock = 0x77,
  kOldRecovery = 0x78,
  kOldAuthenticity2 = 0x79,
  kService = 0x7A,
  kEndArchive = 0x7B,
};

enum : uint16_t {
  kLongBlock = 0x8000,
  kFileSplitBefore = 0x0001,
  kFileSplitAfter = 0x0002,
  kFileEncrypted = 0x0004,
  kFileComment = 0x0008,
  kFileSolid = 0x0010,
  kFileLarge = 0x0100,
  kFileUnicode = 0x0200,
  kFileSalt = 0x0400,
  kFileExtTime = 0x1000,
  kEndNextVolume = 0x0001,
  kEndDataCrc = 0x0002,
  kEndVolumeNumber = 0x0008,
};

constexpr uint32_t kUnixTypeMask = 0xF000, kUnixDir = 0x4000, kUnixLink = 0xA000;

bool crcHolds(const uint8_t* h, size_t n) {
  const uint16_t stored = static_cast<uint16_t>(h[0] | (h[1] << 8));
  return !kHeaderChecksumsChecked || static_cast<uint16_t>(crc32Of(h + 2, n - 2) & 0xFFFF) == stored;
}

// Archives of the 1.5 to 2.0 generation put a comment block inside the main
// or a file header, after the header's own fields; the header's checksum then
// covers only those fields (`fixedEnd` bytes).
bool embedsComment(const uint8_t* h, size_t n, size_t fixedEnd) {
  return fixedEnd + kBaseSize <= n && h[fixedEnd + 2] == kOldComment;
}
bool crcHoldsAroundComment(const uint8_t* h, size_t n, size_t fixedEnd) {
  return crcHolds(h, n) || (embedsComment(h, n, fixedEnd) && crcHolds(h, fixedEnd));
}

unsigned mapHost(uint8_t host, bool& unixAttrs) {
  unixAttrs = host >= 3;  // Unix, and the Unix-like Mac OS and BeOS hosts
  switch (host) {
    case 0: return RAR_HOST_DOS;
    case 1: return RAR_HOST_OS2;
    case 2: return RAR_HOST_WINDOWS;
    default: return RAR_HOST_UNIX;
  }
}


// Extended times after the name: 16 bits of flags, four bits for each of
// modification, creation, access and archiving time (from the top). Bit 3
// says the time is there; all but the modification time bring their own DOS
// time; bits 0-1 count the bytes of a 100 ns fraction to add (its top bytes
// first), bit 2 adds one second. Creation and archiving times are read past.
bool readExtendedTimes(ByteReader& r, EntryHeader& e) {
  const uint16_t flags = r.u16();
  for (int which = 0; which < 4; ++which) {
    const unsigned mode = (flags >> ((3 - which) * 4)) & 0xF;
    if (!(mode & 8)) continue;
    const uint32_t dos = which == 0 ? e.dosTime : r.u32();
    const unsigned count = mode & 3;
    uint32_t fraction = 0;  // 100 ns units
    for (unsigned j = 0; j < count; ++j) fraction |= uint32_t{r.u8()} << ((j + 3 - count) * 8);
    if (!r.ok()) return false;
    const int64_t seconds = dosLocalToUnix(dos) + (mode & 4 ? 1 : 0) + fraction / 10000000;
    const uint32_t nanos = (fraction % 10000000) * 100;
    if (which == 0) {
      e.mtime = seconds;
      e.mtimeNanos = nanos;
    } else if (which == 2) {
      e.atime = seconds;
      e.atimeNanos = nanos;
      e.hasAtime = true;
    }
  }
  return true;
}

int parseFile(const uint8_t* h, size_t n, uint16_t flags, bool checked, Block& out) {
  ByteReader r(h, n);
  r.skip(kBaseSize);
  EntryHeader& e = out.entry;
  uint64_t pack = r.u32();
  uint64_t unp = r.u32();
  const uint8_t host = r.u8();
  e.crc = r.u32();
  e.hasCrc = true;
  e.dosTime = r.u32();
  e.unpVer = e.algorithm = r.u8();
  e.method = r.u8();
  const uint16_t nameSize = r.u16();
  e.attr = r.u32();
  if (flags & kFileLarge) {
    const uint64_t packHigh = r.u32();
    const uint64_t unpHigh = r.u32();
    if (unpHigh == 0xFFFFFFFF && unp == 0xFFFFFFFF) e.unpSizeKnown = false;
    pack |= packHigh << 32;
    unp |= unpHigh << 32;
  }
  const std::string stored = r.str(nameSize);
  if (flags & kFileSalt) {
    e.crypt.salt.resize(8);
    r.bytes(e.crypt.salt.data(), 8);
  }
  if (!r.ok()) return ERAR_BAD_DATA;
  const size_t fixedEnd = r.pos();  // an embedded comment follows the name (and salt)
  e.mtime = dosLocalToUnix(e.dosTime);
  if ((flags & kFileExtTime) && !readExtendedTimes(r, e)) return ERAR_BAD_DATA;
  if (checked && !(flags & kFileComment ? crcHoldsAroundComment(h, n, fixedEnd) : crcHolds(h, n)))
    return ERAR_BAD_DATA;

  e.packSize = pack;
  e.unpSize = unp;
  e.hostOS = mapHost(host, e.unixAttributes);
  e.splitBefore = flags & kFileSplitBefore;
  e.splitAfter = flags & kFileSplitAfter;
  out.dataSize = pack;
  if (!setStoredName(e, stored, flags & kFileUnicode)) {
    // Only this entry is lost: the reader goes on after it.
    out.refusedWhole = true;
    return ERAR_BAD_DATA;
  }
  e.encrypted = flags & kFileEncrypted;
  e.crypt.unpackVersion = e.unpVer;
  e.hasComment = flags & kFileComment;
  e.solid = flags & kFileSolid;
  const unsigned dictCode = (flags >> 5) & 7;
  e.directory = dictCode == 7 || (e.unixAttributes ? (e.attr & kUnixTypeMask) == kUnixDir
                                                   : (e.attr & 0x10) != 0);
  e.dictSize = dictCode == 7 ? 0 : (64u * 1024u) << dictCode;
  if (e.unixAttributes && (e.attr & kUnixTypeMask) == kUnixLink) {
    e.redirType = RAR_REDIR_UNIXSYMLINK;
    e.linkTargetInData = true;
  }
  return ERAR_SUCCESS;
}

}  // namespace

bool setStoredName(EntryHeader& e, std::string_view stored, bool unicode) {
  // '\\' is the stored path separator, whatever the host.
  std::string eightBit;
  std::string name = utf16ToUtf8(decodeOldName(stored, unicode, &eightBit));
  // Hosts with code pages leave 8-bit names to the reader, which knows the
  // archive's code page; names from Unix-like hosts are their bytes as they
  // stand (UTF-8 as a rule).
  e.codePageName.clear();
  const bool highByte =
      std::any_of(eightBit.begin(), eightBit.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (!e.unixAttributes && highByte) e.codePageName = std::move(eightBit);
  for (char& c : name)
    if (c == '\\') c = '/';
  e.name = std::move(name);
  e.nameW = utf8ToUtf16(e.name);
  return !holdsZeroByte(e.name);
}

size_t headerSize(const uint8_t* base) {
  const size_t size = static_cast<size_t>(base[5] | (base[6] << 8));
  return size < kBaseSize ? 0 : size;
}

bool parseMain(const uint8_t* h, size_t n, ArchiveFacts& facts, Block& embeddedComment) {
  constexpr size_t kMainFixed = 13;
  if (n < kMainFixed || h[2] != kMainHeader || !crcHoldsAroundComment(h, n, kMainFixed)) return false;
  const uint16_t flags = static_cast<uint16_t>(h[3] | (h[4] << 8));
  facts.family = Family::Old;
  facts.flags = flags & (RAR_ARC_VOLUME | RAR_ARC_LOCKED | RAR_ARC_SOLID | RAR_ARC_NEWNAMING |
                         RAR_ARC_SIGNED | RAR_ARC_RECOVERY | RAR_ARC_ENCHEADERS | RAR_ARC_FIRSTVOLUME);
  // A recorded position of authenticity information marks a signed archive
  // even where the flag is not set.
  const uint32_t posAV = static_cast<uint32_t>(h[9] | (h[10] << 8) | (h[11] << 16)) |
                         (static_cast<uint32_t>(h[12]) << 24);
  if (posAV != 0 || h[7] != 0 || h[8] != 0) facts.flags |= RAR_ARC_SIGNED;
  // Archives of the 2.x generation keep their comment as a comment block
  // right after the main header's own fields, inside the main header.
  if (embedsComment(h, n, kMainFixed)) {
    const size_t sub = headerSize(h + kMainFixed);
    if (sub && kMainFixed + sub <= n) parseBlock(h + kMainFixed, sub, embeddedComment);
  }
  return true;
}

std::optional<uint64_t> endBlockVolumeNumber(const uint8_t* tail, size_t n) {
  // The end block is the volume's last block; reserved space may follow its
  // fields inside it. The last intact one found from the end counts.
  for (size_t at = n >= kBaseSize ? n - kBaseSize + 1 : 0; at-- > 0;) {
    const uint8_t* h = tail + at;
    if (h[2] != kEndArchive) continue;
    const size_t size = headerSize(h);
    if (size == 0 || size > n - at) continue;
    const uint16_t flags = static_cast<uint16_t>(h[3] | (h[4] << 8));
    const size_t numberAt = kBaseSize + ((flags & kEndDataCrc) ? 4 : 0);
    if (!(flags & kEndVolumeNumber) || numberAt + 2 > size || !crcHolds(h, size)) continue;
    return static_cast<uint64_t>(h[numberAt] | (h[numberAt + 1] << 8));
  }
  return std::nullopt;
}

int parseBlock(const uint8_t* h, size_t n, Block& out) {
  if (n < kBaseSize) return ERAR_BAD_DATA;
  const uint8_t type = h[2];
  const uint16_t flags = static_cast<uint16_t>(h[3] | (h[4] << 8));
  // The old comment, authenticity and sub-blocks checksum only part of
  // themselves in some generations; they carry nothing that is trusted.
  const bool checked = type != kOldComment && type != kOldAuthenticity &&
                       type != kOldAuthenticity2 && type != kOldSubBlock && type != kOldRecovery;
  if (checked && type != kFileHeader && type != kService && !crcHolds(h, n)) return ERAR_BAD_DATA;
  switch (type) {
    case kFileHeader:
    case kService:
      out.kind = type == kFileHeader ? BlockKind::File : BlockKind::Service;
      return parseFile(h, n, flags, checked, out);
    case kEndArchive:
      out.kind = BlockKind::End;
      out.endHasFlags = true;
      out.endNextVolume = flags & kEndNextVolume;
      return ERAR_SUCCESS;
    case kOldComment: {
      ByteReader r(h, n);
      r.skip(kBaseSize);
      out.kind = BlockKind::Comment;
      out.commentUnpSize = r.u16();
      out.entry.unpVer = r.u8();
      out.entry.method = r.u8();
      out.entry.crc = r.u16();
      if (!r.ok()) return ERAR_BAD_DATA;
      out.inlineData.assign(r.cursor(), r.cursor() + r.remaining());
      out.entry.unpSize = out.commentUnpSize;
      out.entry.packSize = out.inlineData.size();
      return ERAR_SUCCESS;
    }
    default:
      out.kind = BlockKind::Other;
      if (flags & kLongBlock) {
        if (n < kBaseSize + 4) return ERAR_BAD_DATA;
        out.dataSize = static_cast<uint32_t>(h[7] | (h[8] << 8) | (h[9] << 16) |
                                             (static_cast<uint32_t>(h[10]) << 24));
      }
      return ERAR_SUCCESS;
  }
}

}  // namespace unrar::oldfmt
