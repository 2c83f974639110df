// What the header parsers of both format families produce: one model of an
// archive block that the reader, the extractor and the C interface share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "unrar.h"

namespace unrar {

// Header families by signature: 52 45 7E 5E (the 1.4 format), ...1A 07 00
// (the older family, 1.5 to 4.x) and ...1A 07 01 00 (the newer family).
enum class Family { Rar14, Old, New };

// Parameters an entry's (or the archive headers') decryption needs.
struct CryptInfo {
  unsigned version = 0;            // cipher generation, as stored
  std::vector<uint8_t> salt;       // 8 bytes (older family) or 16 (newer)
  std::vector<uint8_t> iv;         // newer family: 16 bytes
  std::vector<uint8_t> check;      // newer family: password check value, or empty
  unsigned kdfLog2Count = 0;       // newer family: key derivation rounds, log2
  bool keyedChecksums = false;     // newer family: stored checksums are keyed by the password
  unsigned unpackVersion = 0;      // older family: selects the cipher by creator version
};

// One file or service header (one part of a split file).
struct EntryHeader {
  std::string name;                // UTF-8, '/' separated
  std::u16string nameW;
  std::string codePageName;        // older family: the name's bytes as a DOS, OS/2 or Windows
                                   // host stored them in its code page ('\\' separated, some
                                   // byte above 0x7F, no Unicode form beside); the reader
                                   // decodes it into name. Empty for every other name.
  uint64_t packSize = 0;           // packed bytes in this volume
  uint64_t unpSize = 0;
  bool unpSizeKnown = true;
  unsigned hostOS = RAR_HOST_WINDOWS;
  bool unixAttributes = false;     // FileAttr holds a Unix mode
  uint32_t crc = 0;
  bool hasCrc = false;
  bool hasChecksum14 = false;      // 1.4 format: crc holds its 16-bit checksum instead
  bool hasBlake2 = false;
  std::array<uint8_t, 32> blake2{};
  uint32_t dosTime = 0;            // local time
  int64_t mtime = 0;               // Unix seconds
  uint32_t mtimeNanos = 0;         // sub-second part of mtime where the header keeps one
  int64_t atime = 0;               // last access, Unix seconds, when hasAtime
  uint32_t atimeNanos = 0;
  bool hasAtime = false;
  uint64_t fileVersion = 0;        // newer family: version record, 0 when none
  unsigned unpVer = 0;             // as the header states it
  unsigned algorithm = 0;          // decoder and cipher version: unpVer, except in the
                                   // 1.4 format, whose numbers are its own
  unsigned method = 0x30;          // 0x30 stored .. 0x35
  uint32_t attr = 0;
  uint64_t dictSize = 0;           // bytes
  bool directory = false;
  bool splitBefore = false;
  bool splitAfter = false;
  bool encrypted = false;
  bool solid = false;
  bool hasComment = false;
  unsigned redirType = RAR_REDIR_NONE;
  std::string redirTarget;         // UTF-8 as stored (newer family)
  bool redirIsDir = false;
  bool linkTargetInData = false;   // older family: a symbolic link's target is its data
  CryptInfo crypt;
};

// A name or link target that holds a zero byte would reach the system calls
// only up to that byte, while checks and listings see all of it: the header
// parsers refuse such text as damage, so every user of a header sees the
// same bytes as the file system does.
inline bool holdsZeroByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

enum class BlockKind { File, Service, End, Comment, Other };

struct Block {
  BlockKind kind = BlockKind::Other;
  uint64_t dataSize = 0;           // bytes of data after the header
  EntryHeader entry;               // File and Service
  bool endNextVolume = false;      // End: another volume follows
  bool endHasFlags = false;        // End: the next-volume flag is meaningful
  std::vector<uint8_t> inlineData; // Comment (older family): packed comment bytes
  unsigned commentUnpSize = 0;     // Comment: unpacked size
  bool refusedWhole = false;       // refused for its content (a name holding a zero byte)
                                   // while its sizes are sound: the reader steps past it
};

// Archive-wide facts from the main header.
struct ArchiveFacts {
  Family family = Family::New;
  unsigned flags = 0;              // RAR_ARC_*, RAR_ARC_ENCHEADERS included
  uint64_t volumeNumber = 0;       // newer family: this volume's number, 0 for the first
};

}  // namespace unrar
