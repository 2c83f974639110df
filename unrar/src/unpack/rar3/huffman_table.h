// Canonical prefix-code decoding for the LZ blocks: code lengths 0..15,
// codes assigned in order of length and then symbol, read most significant
// bit first. A table that over-subscribes the code space is refused, and a
// bit pattern no symbol uses decodes to kInvalid.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "unpack/rar3/bit_input.h"

namespace unrar::rar3 {

class HuffmanTable {
 public:
  static constexpr unsigned kMaxLength = 15;
  static constexpr uint16_t kInvalid = 0xffff;

  // Builds the decoder from one code length per symbol; false if the lengths
  // do not form a prefix code.
  bool build(const uint8_t* lengths, unsigned count);

  uint16_t decode(BitInput& in) const {
    uint32_t field = in.peek16();
    uint16_t entry = quick_[field >> (16 - kQuickBits)];
    if (entry != kSlow) {
      in.skip(entry >> 12);
      return entry == kInvalidEntry ? kInvalid : uint16_t(entry & 0x0fff);
    }
    return decodeSlow(in, field);
  }

 private:
  static constexpr unsigned kQuickBits = 10;
  static constexpr uint16_t kSlow = 0;                // longer than kQuickBits
  static constexpr uint16_t kInvalidEntry = 0x1fff;   // 1 bit consumed, no symbol

  uint16_t decodeSlow(BitInput& in, uint32_t field) const;

  std::array<uint16_t, 1 << kQuickBits> quick_{};  // (length << 12) | symbol
  std::array<uint32_t, kMaxLength + 2> limit_{};   // left-aligned end of each length
  std::array<uint32_t, kMaxLength + 1> firstCode_{};
  std::array<uint16_t, kMaxLength + 1> offset_{};  // first index in sorted_ per length
  std::vector<uint16_t> sorted_;
};

}  // namespace unrar::rar3
