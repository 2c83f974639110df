/*
 * Builds the two lookup paths decode() uses: quick_, indexed by a code's leading bits, and the
 * per-length limit_, first_ and offset_ arrays that lead into symbols_. Counting the lengths first
 * fixes where each length's codes and symbols start.
 */
#include "unpack/common/huffman.h"

#include <cstring>

namespace unrar {

bool HuffmanTable::build(const uint8_t* lengths, size_t count) {
  std::memset(quick_, 0, sizeof quick_);
  std::memset(limit_, 0, sizeof limit_);
  symbols_.clear();

  uint32_t lengthCount[kMaxBits + 1] = {};
  for (size_t i = 0; i < count; ++i) {
    if (lengths[i] > kMaxBits) return false;
    ++lengthCount[lengths[i]];
  }
  lengthCount[0] = 0;

  // Left-aligned canonical codes; `next` runs over the code space of
  // kMaxBits-bit prefixes.
  uint32_t next = 0;
  uint32_t index = 0;
  for (unsigned n = 1; n <= kMaxBits; ++n) {
    first_[n] = next;
    offset_[n] = index;
    next += lengthCount[n] << (kMaxBits - n);
    // Three codes of length 1 take 16384 each, and 49152 exceeds 32768. Clearing limit_ makes the
    // slow path of decode() find nothing; quick_ is still all zero here.
    if (next > (1u << kMaxBits)) {
      std::memset(limit_, 0, sizeof limit_);
      return false;
    }
    limit_[n] = next;
    index += lengthCount[n];
  }
  limit_[kMaxBits + 1] = next;

  symbols_.resize(index);
  uint32_t fill[kMaxBits + 1];
  std::memcpy(fill, offset_, sizeof fill);
  for (size_t i = 0; i < count; ++i)
    if (lengths[i] != 0) symbols_[fill[lengths[i]]++] = static_cast<uint16_t>(i);

  // Each short code owns a run of quick-table slots.
  for (unsigned n = 1; n <= kQuickBits; ++n) {
    for (uint32_t k = 0; k < lengthCount[n]; ++k) {
      uint32_t code = first_[n] + (k << (kMaxBits - n));
      uint32_t slot = code >> (kMaxBits - kQuickBits);
      // A 3-bit code leaves 7 of the 10 index bits free, so it fills 128 slots.
      uint32_t span = 1u << (kQuickBits - n);
      uint32_t entry = (uint32_t{symbols_[offset_[n] + k]} << 8) | n;
      for (uint32_t s = 0; s < span; ++s) quick_[slot + s] = entry;
    }
  }
  return true;
}

}  // namespace unrar
