/*
 * Turns a parsed entry header and an archive comment into the fixed-size records a caller passes
 * in. The extended record is filled from the model first; the plain one is then copied from that
 * filled record, so the order matters. Text goes through two helpers that cut at a character
 * boundary and terminate the result. Nothing is kept between calls.
 */
#include "api/header_records.h"

#include <algorithm>
#include <cstring>

#include "common/utf.h"

namespace unrar {
namespace {

// The whole-name fields took the place of reserved words: the record keeps
// its size for callers built against the earlier layout.
static_assert(sizeof(RARHeaderDataEx) == 6536 || sizeof(void*) != 8);

// A cut just after a high surrogate drops that unit too: "ab" plus a surrogate pair with capacity
// 4 gives n = 3, then 2.
void copyUtf16(const std::u16string& text, char16_t* out, size_t capacity) {
  if (!out || capacity == 0) return;
  size_t n = std::min(text.size(), capacity - 1);
  if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  std::copy_n(text.data(), n, out);
  out[n] = u'\0';
}

// Finds the smallest code whose 64 KiB << code holds the dictionary: 1 MiB gives 4. Above 4 MiB it
// stays at 6, since 7 marks a folder.
unsigned dictionaryCode(const EntryHeader& e) {
  if (e.directory) return 7;
  unsigned code = 0;
  while (code < 6 && (uint64_t{64 * 1024} << code) < e.dictSize) ++code;
  return code;
}

}  // namespace

void copyUtf8(const std::string& text, char* out, size_t capacity) {
  if (!out || capacity == 0) return;
  size_t n = std::min(text.size(), capacity - 1);
  // text[n] is the first byte left out; while it is a continuation byte the cut lies inside a
  // character, so n moves back to its lead byte.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

void fillHeaderEx(const EntryHeader& e, const std::string& volume, RARHeaderDataEx& out) {
  copyUtf8(volume, out.ArcName, sizeof out.ArcName);
  copyUtf16(utf8ToUtf16(volume), out.ArcNameW, RAR_NAME_CAPACITY);
  copyUtf8(e.name, out.FileName, sizeof out.FileName);
  if (out.FileNameLong && out.FileNameLongSize > 0) copyUtf8(e.name, out.FileNameLong, out.FileNameLongSize);
  // The full length in bytes, even when the copy was cut, so a caller can tell how much room the
  // name needs.
  out.FileNameLongLength = static_cast<unsigned>(std::min<size_t>(e.name.size(), 0xFFFFFFFFu));
  copyUtf16(e.nameW, out.FileNameW, RAR_NAME_CAPACITY);
  unsigned flags = dictionaryCode(e) << 5;
  if (e.splitBefore) flags |= RAR_HDR_SPLIT_BEFORE;
  if (e.splitAfter) flags |= RAR_HDR_SPLIT_AFTER;
  if (e.encrypted) flags |= RAR_HDR_ENCRYPTED;
  if (e.hasComment) flags |= RAR_HDR_COMMENT;
  if (e.solid) flags |= RAR_HDR_SOLID;
  out.Flags = flags;
  out.PackSize = static_cast<unsigned>(e.packSize);
  out.PackSizeHigh = static_cast<unsigned>(e.packSize >> 32);
  out.UnpSize = static_cast<unsigned>(e.unpSize);
  out.UnpSizeHigh = static_cast<unsigned>(e.unpSize >> 32);
  out.HostOS = e.hostOS;
  out.FileCRC = e.hasCrc || e.hasChecksum14 ? e.crc : 0;
  out.FileTime = e.dosTime;
  out.UnpVer = e.unpVer;
  out.Method = e.method;
  out.FileAttr = e.attr;
  out.CmtSize = 0;
  out.CmtState = 0;
  const uint64_t dictKiB = e.directory ? 0 : e.dictSize / 1024;
  out.DictSize = static_cast<unsigned>(std::min<uint64_t>(dictKiB, 0xFFFFFFFFu));
  // BLAKE2 wins when an entry has both hashes; a 14 checksum alone fills FileCRC yet reports no
  // hash type.
  out.HashType = e.hasBlake2 ? RAR_HASH_BLAKE2 : e.hasCrc ? RAR_HASH_CRC32 : RAR_HASH_NONE;
  std::memcpy(out.Hash, e.blake2.data(), sizeof out.Hash);
  if (!e.hasBlake2) std::memset(out.Hash, 0, sizeof out.Hash);
  out.RedirType = e.redirType;
  if (out.RedirName && out.RedirNameSize > 0) copyUtf16(nameToUtf16(e.redirTarget), out.RedirName, out.RedirNameSize);
  out.DirTarget = e.redirIsDir ? 1 : 0;
  out.MtimeLow = static_cast<unsigned>(static_cast<uint64_t>(e.mtime));
  out.MtimeHigh = static_cast<unsigned>(static_cast<uint64_t>(e.mtime) >> 32);
}

// Only the low size halves fit here: a 5 GiB entry shows 1 GiB.
void fillHeader(const RARHeaderDataEx& ex, RARHeaderData& out) {
  copyUtf8(ex.ArcName, out.ArcName, sizeof out.ArcName);
  copyUtf8(ex.FileName, out.FileName, sizeof out.FileName);
  out.Flags = ex.Flags;
  out.PackSize = ex.PackSize;
  out.UnpSize = ex.UnpSize;
  out.HostOS = ex.HostOS;
  out.FileCRC = ex.FileCRC;
  out.FileTime = ex.FileTime;
  out.UnpVer = ex.UnpVer;
  out.Method = ex.Method;
  out.FileAttr = ex.FileAttr;
  out.CmtSize = 0;
  out.CmtState = 0;
}

void fillComment(const ArchiveComment& comment, char* buf, unsigned bufSize, unsigned& size, unsigned& state) {
  size = 0;
  state = comment.state;
  if (comment.state != 1) return;
  if (!buf || bufSize == 0) {
    state = ERAR_SMALL_BUF;
    return;
  }
  copyUtf8(comment.text, buf, bufSize);
  // Counts the terminator, and stops at a zero byte inside the text.
  size = static_cast<unsigned>(std::strlen(buf) + 1);
  // Cut text is still delivered: 10 ASCII bytes in a 10-byte buffer give 9 plus the terminator,
  // with this state.
  if (comment.text.size() + 1 > bufSize || comment.cut) state = ERAR_SMALL_BUF;
}

}  // namespace unrar
