// CRC-32 (the zlib polynomial) over any length, continued across calls.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar {

uint32_t crc32Update(uint32_t crc, const uint8_t* data, size_t n);
inline uint32_t crc32Of(const uint8_t* data, size_t n) { return crc32Update(0, data, n); }

}  // namespace unrar
