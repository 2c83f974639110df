// Carry-less multiplication folding for CRC-32 on x86-64 processors that
// have PCLMULQDQ (two blocks per multiply where the 256-bit form exists).
// It folds whole 16-byte blocks into a 128-bit remainder; the caller
// finishes that remainder and the tail with the byte-wise CRC.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar {

// True when this processor can run crc32FoldBlocks (checked once).
bool crc32FoldAvailable();

// Shortest buffer crc32FoldBlocks accepts.
inline constexpr size_t kCrc32FoldMinLength = 64;

// Folds the longest run of whole 16-byte blocks at the start of data (n must
// be at least kCrc32FoldMinLength) continuing the zlib-style crc, writes the
// 16-byte remainder to folded and returns how many bytes it consumed. The
// final CRC is the byte-wise CRC-32 of folded followed by the unconsumed
// bytes, started from 0xFFFFFFFF (a zero register).
size_t crc32FoldBlocks(uint32_t crc, const uint8_t* data, size_t n, uint8_t folded[16]);

}  // namespace unrar
