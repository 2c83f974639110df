// Unchecked little-endian loads and stores of 16-, 32- and 64-bit values at any
// alignment, for code that has already checked its bounds (filters over a
// block, the PPMd model's heap, a header reader after its length check).
// On little-endian hosts each compiles to one plain move.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace unrar {

inline uint16_t loadLe16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = static_cast<uint16_t>((v >> 8) | (v << 8));
  return v;
}

inline uint32_t loadLe32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

inline uint64_t loadLe64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

inline void storeLe16(uint8_t* p, uint16_t v) {
  if constexpr (std::endian::native == std::endian::big) v = static_cast<uint16_t>((v >> 8) | (v << 8));
  std::memcpy(p, &v, sizeof v);
}

inline void storeLe32(uint8_t* p, uint32_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  std::memcpy(p, &v, sizeof v);
}

}  // namespace unrar
