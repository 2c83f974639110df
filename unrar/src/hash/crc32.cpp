#include "hash/crc32.h"

#include <zlib.h>

#include <algorithm>

#include "hash/crc32_clmul.h"

namespace unrar {

namespace {

// Byte-wise CRC through zlib's tables: the portable path, and the one for
// short buffers and for what the folding leaves over.
uint32_t crc32Bytewise(uint32_t crc, const uint8_t* data, size_t n) {
  uLong c = crc;
  while (n > 0) {  // zlib takes 32-bit lengths
    const auto chunk = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
    c = ::crc32(c, data, chunk);
    data += chunk;
    n -= chunk;
  }
  return static_cast<uint32_t>(c);
}

}  // namespace

uint32_t crc32Update(uint32_t crc, const uint8_t* data, size_t n) {
  if (n < kCrc32FoldMinLength || !crc32FoldAvailable()) return crc32Bytewise(crc, data, n);
  uint8_t folded[16];
  const size_t done = crc32FoldBlocks(crc, data, n, folded);
  // The remainder is itself a message whose CRC from a zero register equals
  // the CRC of everything folded so far; the unfolded tail follows it.
  const uint32_t afterBlocks = crc32Bytewise(0xFFFFFFFFu, folded, sizeof folded);
  return crc32Bytewise(afterBlocks, data + done, n - done);
}

}  // namespace unrar
