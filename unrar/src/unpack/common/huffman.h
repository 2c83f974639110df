// Canonical Huffman decoding, shared by the decoders of both RAR families.
//
// A table is built from code lengths alone (0 = symbol unused, at most 15
// bits): codes are handed out in order of length, and within one length in
// order of symbol number. Over-subscribed length sets are rejected; an
// incomplete set is accepted (encoders write those for alphabets with a
// single used symbol), and a code that no symbol owns decodes to kInvalid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "unpack/common/bit_reader.h"

namespace unrar {

class HuffmanTable {
 public:
  static constexpr unsigned kMaxBits = 15;
  static constexpr unsigned kQuickBits = 10;
  static constexpr uint32_t kInvalid = 0xFFFFFFFFu;

  // Builds the decoding tables for `count` symbols. Returns false when the
  // lengths are over-subscribed or a length exceeds kMaxBits; the table then
  // decodes nothing but kInvalid.
  bool build(const uint8_t* lengths, size_t count);

  // The quick-table entry for a code starting with the kMaxBits-bit prefix
  // `prefix`: (symbol << 8) | length, or 0 when the code is longer than
  // kQuickBits (or unowned) and needs decode(). Lets a hot loop decode two
  // short codes from one peek.
  uint32_t quickEntry(uint32_t prefix) const { return quick_[prefix >> (kMaxBits - kQuickBits)]; }

  // Decodes one symbol, or kInvalid for a code no symbol owns. `In` is a
  // BitReader or a BitCursor.
  template <class In>
  uint32_t decode(In& in) const {
    uint32_t code = in.peek(kMaxBits);
    uint32_t entry = quick_[code >> (kMaxBits - kQuickBits)];
    if (entry != 0) {
      in.skip(entry & 0xFF);
      return entry >> 8;
    }
    for (unsigned n = kQuickBits + 1; n <= kMaxBits; ++n) {
      if (code < limit_[n]) {
        if (code < first_[n]) return kInvalid;
        in.skip(n);
        return symbols_[offset_[n] + ((code - first_[n]) >> (kMaxBits - n))];
      }
    }
    return kInvalid;
  }

 private:
  // Quick table: (symbol << 8) | length for codes of at most kQuickBits
  // bits, 0 when the prefix needs the slow path.
  uint32_t quick_[1u << kQuickBits] = {};
  // limit_[n]: first left-aligned (kMaxBits wide) code longer than n bits.
  uint32_t limit_[kMaxBits + 2] = {};
  // first_[n]: left-aligned first code of length n; offset_[n]: its index
  // into symbols_.
  uint32_t first_[kMaxBits + 1] = {};
  uint32_t offset_[kMaxBits + 1] = {};
  std::vector<uint16_t> symbols_;
};

}  // namespace unrar
