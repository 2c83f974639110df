#include "hash/crc32.h"

#include <zlib.h>

#include <algorithm>

namespace unrar {

uint32_t crc32Update(uint32_t crc, const uint8_t* data, size_t n) {
  uLong c = crc;
  while (n > 0) {  // zlib takes 32-bit lengths
    const auto chunk = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
    c = ::crc32(c, data, chunk);
    data += chunk;
    n -= chunk;
  }
  return static_cast<uint32_t>(c);
}

}  // namespace unrar
