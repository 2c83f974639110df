#include "format/new_headers.h"

#include "common/byte_reader.h"
#include "common/utf.h"
#include "format/dos_time.h"
#include "format/header_checksum.h"
#include "hash/crc32.h"

namespace unrar::newfmt {
namespace {

enum : uint64_t { kFile = 2, kService = 3, kEnd = 5 };
enum : uint64_t { kHasExtra = 0x1, kHasData = 0x2, kSplitBefore = 0x8, kSplitAfter = 0x10 };
enum : uint64_t { kArcVolume = 0x1, kArcVolNumber = 0x2, kArcSolid = 0x4, kArcRecovery = 0x8, kArcLocked = 0x10 };
enum : uint64_t { kFileDir = 0x1, kFileMtime = 0x2, kFileCrc = 0x4, kFileSizeUnknown = 0x8 };
enum : uint64_t { kExCrypt = 1, kExHash = 2, kExTime = 3, kExVersion = 4, kExRedir = 5, kExOwner = 6 };

// The part of a header after its CRC and size: type, flags and sizes.
struct Common {
  uint64_t type = 0, flags = 0, extraSize = 0, dataSize = 0;
  size_t extraStart = 0;  // offset of the extra area in the header
};

// A main header whose extra area does not fit is read without it: the
// area only holds optional locators.
bool readCommon(ByteReader& r, size_t n, Common& c, bool tolerateExtra = false) {
  r.skip(4);
  r.vint();
  c.type = r.vint();
  c.flags = r.vint();
  if (c.flags & kHasExtra) c.extraSize = r.vint();
  if (c.flags & kHasData) c.dataSize = r.vint();
  if (!r.ok()) return false;
  if (c.extraSize > n - r.pos()) {
    if (!tolerateExtra) return false;
    c.extraSize = 0;
  }
  c.extraStart = n - static_cast<size_t>(c.extraSize);
  return true;
}

bool parseCrypt(ByteReader& r, CryptInfo& c, bool perFile) {
  c.version = static_cast<unsigned>(r.vint());
  const uint64_t flags = r.vint();
  c.kdfLog2Count = r.u8();
  c.salt.resize(16);
  r.bytes(c.salt.data(), 16);
  if (perFile) {
    c.iv.resize(16);
    r.bytes(c.iv.data(), 16);
    c.keyedChecksums = flags & 0x2;
  }
  if (flags & 0x1) {
    c.check.resize(12);
    r.bytes(c.check.data(), 12);
  }
  return r.ok();
}

// Extra records: size (of type and body), type, body. Unknown ones are
// skipped by their size; known ones that do not fit their size are damage.
int parseExtras(const uint8_t* h, size_t n, size_t start, EntryHeader& e) {
  ByteReader area(h, n);
  area.seek(start);
  while (area.ok() && area.remaining() > 0) {
    const uint64_t size = area.vint();
    if (!area.ok() || size == 0 || size > area.remaining()) return ERAR_BAD_DATA;
    ByteReader r(area.cursor(), static_cast<size_t>(size));
    area.skip(size);
    const uint64_t type = r.vint();
    switch (type) {
      case kExCrypt:
        e.encrypted = true;  // even when the record is unreadable: the data is not plain
        parseCrypt(r, e.crypt, true);
        break;
      case kExHash:  // BLAKE2sp is the only hash there is; anything else is damage
        if (r.vint() != 0 || !r.bytes(e.blake2.data(), 32)) return ERAR_BAD_DATA;
        e.hasBlake2 = true;
        break;
      case kExTime: {
        // Modification, creation and access time, each present by its flag,
        // as Unix seconds or Windows file times; creation is read past.
        const uint64_t flags = r.vint();
        const bool unixTimes = flags & 0x1;
        auto readTime = [&](int64_t& seconds, uint32_t& nanos) {
          if (unixTimes) {
            seconds = r.u32();
          } else {
            const uint64_t fileTime = r.u64();
            seconds = fileTimeToUnix(fileTime);
            nanos = static_cast<uint32_t>(fileTime % 10000000) * 100;
          }
        };
        int64_t created = 0;
        uint32_t createdNanos = 0;
        if (flags & 0x2) readTime(e.mtime, e.mtimeNanos);
        if (flags & 0x4) readTime(created, createdNanos);
        if (flags & 0x8) {
          readTime(e.atime, e.atimeNanos);
          e.hasAtime = true;
        }
        if (!r.ok()) return ERAR_BAD_DATA;
        if (flags & 0x2) e.dosTime = unixToDosLocal(e.mtime);
        break;
      }
      case kExVersion: {
        r.vint();  // flags: none defined
        e.fileVersion = r.vint();
        if (!r.ok()) return ERAR_BAD_DATA;
        break;
      }
      case kExRedir: {
        const uint64_t kind = r.vint();
        const uint64_t flags = r.vint();
        const uint64_t len = r.vint();
        std::string target = r.str(len);
        if (!r.ok()) return ERAR_BAD_DATA;
        e.redirType = kind >= 1 && kind <= 5 ? static_cast<unsigned>(kind) : RAR_REDIR_NONE;
        e.redirIsDir = flags & 0x1;
        e.redirTarget = legacyToUtf8(target);
        unmapHighBytes(e.redirTarget);
        break;
      }
      case kExOwner: {
        const uint64_t flags = r.vint();
        if (flags & 0x1) r.skip(r.vint());
        if (flags & 0x2) r.skip(r.vint());
        if (flags & 0x4) r.vint();
        if (flags & 0x8) r.vint();
        if (!r.ok()) return ERAR_BAD_DATA;
        break;
      }
      default:
        break;
    }
  }
  return area.ok() ? ERAR_SUCCESS : ERAR_BAD_DATA;
}

int parseFileOrService(const uint8_t* h, size_t n, ByteReader& r, const Common& c, Block& out) {
  EntryHeader& e = out.entry;
  const uint64_t fileFlags = r.vint();
  e.unpSize = r.vint();
  e.unpSizeKnown = !(fileFlags & kFileSizeUnknown);
  e.attr = static_cast<uint32_t>(r.vint());
  if (fileFlags & kFileMtime) {
    e.mtime = r.u32();
    e.dosTime = unixToDosLocal(e.mtime);
  }
  if (fileFlags & kFileCrc) {
    e.crc = r.u32();
    e.hasCrc = true;
  }
  const uint64_t info = r.vint();
  const uint64_t host = r.vint();
  const uint64_t nameLen = r.vint();
  if (!r.ok() || nameLen > c.extraStart - r.pos()) return ERAR_BAD_DATA;
  const std::string stored = r.str(static_cast<size_t>(nameLen));
  e.name = legacyToUtf8(stored);
  // A name of bytes that are not UTF-8 gets them back: the file is made
  // under them, and its wide name shows them as the locale would.
  e.nameW = unmapHighBytes(e.name) ? nameToUtf16(e.name) : utf8ToUtf16(e.name);

  const unsigned algorithm = info & 0x3F;
  e.unpVer = e.algorithm = algorithm == 0 ? 50 : algorithm == 1 ? 70 : 0;
  e.solid = info & 0x40;
  e.method = 0x30 + static_cast<unsigned>((info >> 7) & 7);
  const unsigned dictLog = (info >> 10) & 0x1F;
  const uint64_t base = uint64_t{128 * 1024} << dictLog;
  e.dictSize = base + (algorithm == 1 ? base / 32 * ((info >> 15) & 0x1F) : 0);
  e.hostOS = host == 1 ? RAR_HOST_UNIX : RAR_HOST_WINDOWS;
  e.unixAttributes = host == 1;
  e.directory = fileFlags & kFileDir;
  e.splitBefore = c.flags & kSplitBefore;
  e.splitAfter = c.flags & kSplitAfter;
  e.packSize = c.dataSize;
  out.dataSize = c.dataSize;
  if (e.directory && c.dataSize != 0 && out.kind == BlockKind::File) return ERAR_BAD_DATA;
  if (c.flags & kHasExtra)
    if (const int rc = parseExtras(h, n, c.extraStart, e)) return rc;
  // The header is sound but its name or link target cannot be used: only
  // this entry is lost, the reader goes on after it.
  if (holdsZeroByte(stored) || holdsZeroByte(e.redirTarget)) {
    out.refusedWhole = true;
    return ERAR_BAD_DATA;
  }
  // Versions of one file are told apart as the older family names them, so
  // they neither list alike nor extract over each other.
  if (e.fileVersion != 0 && out.kind == BlockKind::File) {
    e.name += ';';
    e.name += std::to_string(e.fileVersion);
    e.nameW = nameToUtf16(e.name);
  }
  return ERAR_SUCCESS;
}

}  // namespace

size_t headerSize(const uint8_t* h, size_t avail) {
  if (avail < 5) return 0;
  ByteReader r(h + 4, avail - 4);
  const uint64_t size = r.vint();
  if (!r.ok() || size == 0 || size > kMaxHeaderSize) return 0;
  return 4 + r.pos() + static_cast<size_t>(size);
}

uint64_t headerType(const uint8_t* h, size_t n) {
  if (n < 6) return 0;
  const uint32_t stored = static_cast<uint32_t>(h[0] | (h[1] << 8) | (h[2] << 16)) |
                          (static_cast<uint32_t>(h[3]) << 24);
  if (kHeaderChecksumsChecked && crc32Of(h + 4, n - 4) != stored) return 0;
  ByteReader r(h, n);
  r.skip(4);
  r.vint();
  const uint64_t type = r.vint();
  return r.ok() ? type : 0;
}

bool parseMain(const uint8_t* h, size_t n, ArchiveFacts& facts) {
  if (headerType(h, n) != kMainHeader) return false;
  ByteReader r(h, n);
  Common c;
  if (!readCommon(r, n, c, true)) return false;
  const uint64_t flags = r.vint();
  if (flags & kArcVolNumber) facts.volumeNumber = r.vint();
  if (!r.ok()) return false;
  facts.family = Family::New;
  unsigned f = 0;
  if (flags & kArcVolume) f |= RAR_ARC_VOLUME | RAR_ARC_NEWNAMING;
  if ((flags & kArcVolume) && facts.volumeNumber == 0) f |= RAR_ARC_FIRSTVOLUME;
  if (flags & kArcSolid) f |= RAR_ARC_SOLID;
  if (flags & kArcRecovery) f |= RAR_ARC_RECOVERY;
  if (flags & kArcLocked) f |= RAR_ARC_LOCKED;
  facts.flags |= f;
  return true;
}

bool parseEncryption(const uint8_t* h, size_t n, CryptInfo& out) {
  if (headerType(h, n) != kEncryptionHeader) return false;
  ByteReader r(h, n);
  Common c;
  return readCommon(r, n, c) && parseCrypt(r, out, false);
}

int parseBlock(const uint8_t* h, size_t n, Block& out) {
  const uint64_t type = headerType(h, n);
  if (type == 0) return ERAR_BAD_DATA;
  ByteReader r(h, n);
  Common c;
  if (!readCommon(r, n, c)) return ERAR_BAD_DATA;
  out.dataSize = c.dataSize;
  switch (type) {
    case kFile:
    case kService:
      out.kind = type == kFile ? BlockKind::File : BlockKind::Service;
      return parseFileOrService(h, n, r, c, out);
    case kEnd:
      out.kind = BlockKind::End;
      out.endHasFlags = true;
      out.endNextVolume = r.remaining() > 0 && (r.vint() & 0x1);
      return ERAR_SUCCESS;
    default:
      out.kind = BlockKind::Other;
      return ERAR_SUCCESS;
  }
}

}  // namespace unrar::newfmt
