// Fixed tables of the LZ blocks: base values and extra-bit counts of the
// length and distance slots.
#pragma once

#include <array>
#include <cstdint>

namespace unrar::rar3 {

// Symbol counts of the four prefix codes and of the code-length code.
constexpr unsigned kMainSymbols = 299;      // literals, controls, length slots
constexpr unsigned kDistanceSymbols = 60;
constexpr unsigned kLowDistanceSymbols = 17;
constexpr unsigned kRepeatSymbols = 28;
constexpr unsigned kLengthCodeSymbols = 20;
constexpr unsigned kTableSize = kMainSymbols + kDistanceSymbols + kLowDistanceSymbols + kRepeatSymbols;

constexpr uint8_t kLengthBase[28] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10,  12,  14,  16,  20,
                                     24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224};
constexpr uint8_t kLengthBits[28] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

constexpr uint8_t kShortDistanceBase[8] = {0, 4, 8, 16, 32, 64, 128, 192};
constexpr uint8_t kShortDistanceBits[8] = {2, 2, 3, 4, 5, 6, 6, 6};

struct DistanceSlots {
  std::array<uint32_t, kDistanceSymbols> base{};
  std::array<uint8_t, kDistanceSymbols> bits{};
};

// Slots per extra-bit count 0..18: four with none, two each up to 15 bits,
// then fourteen with 16 and twelve with 18, reaching 4 MiB.
constexpr DistanceSlots makeDistanceSlots() {
  constexpr uint8_t kPerBits[19] = {4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 14, 0, 12};
  DistanceSlots t;
  uint32_t dist = 0;
  unsigned slot = 0;
  for (unsigned bits = 0; bits < 19; ++bits)
    for (unsigned j = 0; j < kPerBits[bits]; ++j, ++slot, dist += 1u << bits) {
      t.base[slot] = dist;
      t.bits[slot] = uint8_t(bits);
    }
  return t;
}
inline constexpr DistanceSlots kDistanceSlots = makeDistanceSlots();

}  // namespace unrar::rar3
