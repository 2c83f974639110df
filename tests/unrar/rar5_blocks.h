// Archives of the newer family taken apart into their blocks and put back
// together: tests and benchmarks use it to make non-solid sets of several
// compressed entries (one entry of a corpus archive repeated under other
// names) and to damage one entry's data checksum, which the archive writer,
// storing data only, cannot give. Every function answers an empty result
// when the source is not what it expects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive_writer.h"

namespace unrartest {

struct Rar5Blocks {
  std::string signature;           // 8 bytes
  std::vector<std::string> blocks; // each block whole: header and data
  static constexpr uint64_t kFile = 2;
  static constexpr uint64_t kEnd = 5;
};

// One block's header fields, read from its start.
struct Rar5Header {
  uint64_t type = 0;
  size_t headerEnd = 0;   // offset of the block's data
  uint64_t dataSize = 0;
  size_t fields = 0;      // offset of the type-specific fields
  bool valid = false;
};

inline bool readVint(const std::string& s, size_t& at, uint64_t& v) {
  v = 0;
  for (int shift = 0; at < s.size() && shift < 64; shift += 7) {
    const auto b = static_cast<uint8_t>(s[at++]);
    v |= uint64_t{b & 0x7fu} << shift;
    if (!(b & 0x80)) return true;
  }
  return false;
}

inline Rar5Header readRar5Header(const std::string& s, size_t start) {
  Rar5Header h;
  size_t at = start + 4;  // after the header's CRC-32
  uint64_t size = 0, flags = 0, extra = 0;
  if (!readVint(s, at, size)) return h;
  h.headerEnd = at + size;
  if (!readVint(s, at, h.type) || !readVint(s, at, flags)) return h;
  if ((flags & 1) && !readVint(s, at, extra)) return h;
  if ((flags & 2) && !readVint(s, at, h.dataSize)) return h;
  h.fields = at;
  h.valid = h.headerEnd <= s.size() && h.headerEnd + h.dataSize <= s.size();
  return h;
}

// No blocks when one is damaged.
inline Rar5Blocks splitRar5(const std::string& bytes) {
  Rar5Blocks out;
  out.signature = bytes.substr(0, 8);
  for (size_t at = 8; at < bytes.size();) {
    const Rar5Header h = readRar5Header(bytes, at);
    if (!h.valid) return {};
    const size_t end = h.headerEnd + static_cast<size_t>(h.dataSize);
    out.blocks.push_back(bytes.substr(at, end - at));
    at = end;
  }
  return out;
}

inline std::string joinRar5(const Rar5Blocks& b) {
  std::string out = b.signature;
  for (const std::string& block : b.blocks) out += block;
  return out;
}

// A copy of a file block whose name ends in `last` instead, and, with
// damageCrc, whose data CRC-32 no longer holds; the header's own CRC-32 is
// redone, so only the data check can fail. Empty when the block has no
// data CRC to damage.
inline std::string alteredFileBlock(std::string block, char last, bool damageCrc) {
  const Rar5Header h = readRar5Header(block, 0);
  size_t at = h.fields;
  uint64_t fileFlags = 0, v = 0;
  readVint(block, at, fileFlags);
  readVint(block, at, v);  // unpacked size
  readVint(block, at, v);  // attributes
  if (fileFlags & 2) at += 4;  // modification time
  if (fileFlags & 4) {
    if (damageCrc) block[at] = static_cast<char>(block[at] ^ 0x5a);
    at += 4;
  } else if (damageCrc) {
    return {};
  }
  readVint(block, at, v);  // compression information
  readVint(block, at, v);  // host system
  uint64_t nameSize = 0;
  readVint(block, at, nameSize);
  block[at + nameSize - 1] = last;
  const uint32_t crc = testsupport::crc32Of(block.substr(4, h.headerEnd - 4));
  for (int i = 0; i < 4; ++i) block[static_cast<size_t>(i)] = static_cast<char>(crc >> (8 * i));
  return block;
}

// An archive of `copies` (at most 10) entries, each a copy of the source's file block
// `fileIndex` (0-based among file blocks) named with a last character '0',
// '1'..., and the data CRC of entry `damaged` (if any) broken.
inline std::string repeatedEntries(const std::string& source, size_t fileIndex, int copies, int damaged = -1) {
  const Rar5Blocks in = splitRar5(source);
  Rar5Blocks out;
  out.signature = in.signature;
  std::string file, end;
  size_t seen = 0;
  for (const std::string& block : in.blocks) {
    const uint64_t type = readRar5Header(block, 0).type;
    if (type == Rar5Blocks::kFile) {
      if (seen++ == fileIndex) file = block;
    } else if (type == Rar5Blocks::kEnd) {
      end = block;
    } else if (file.empty()) {
      out.blocks.push_back(block);  // main header and what precedes the entries
    }
  }
  if (file.empty() || end.empty()) return {};
  for (int i = 0; i < copies; ++i) {
    out.blocks.push_back(alteredFileBlock(file, static_cast<char>('0' + i), i == damaged));
    if (out.blocks.back().empty()) return {};
  }
  out.blocks.push_back(end);
  return joinRar5(out);
}

}  // namespace unrartest
