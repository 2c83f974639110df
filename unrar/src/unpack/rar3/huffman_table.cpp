/*
 * Builds canonical prefix-code tables from code lengths and resolves the codes too long for the
 * quick table. build() must succeed before decoding; decode() then looks up the next 10 bits and
 * calls decodeSlow() only for entries marked kSlow.
 */
#include "unpack/rar3/huffman_table.h"

namespace unrar::rar3 {

bool HuffmanTable::build(const uint8_t* lengths, unsigned count) {
  std::array<uint16_t, kMaxLength + 1> perLength{};
  for (unsigned i = 0; i < count; ++i) {
    if (lengths[i] > kMaxLength) return false;
    ++perLength[lengths[i]];
  }
  perLength[0] = 0;

  uint32_t code = 0;
  uint16_t index = 0;
  limit_[0] = 0;
  for (unsigned len = 1; len <= kMaxLength; ++len) {
    firstCode_[len] = code;
    offset_[len] = index;
    code += perLength[len];
    if (code > (1u << len)) return false;  // over-subscribed
    // Left-aligning lets codes of any length be compared with the same 16-bit field. Lengths {1,
    // 2, 2} give limits 0x8000 and 0x10000, hence the 32-bit type.
    limit_[len] = code << (16 - len);
    index = uint16_t(index + perLength[len]);
    code <<= 1;
  }
  limit_[kMaxLength + 1] = limit_[kMaxLength];

  sorted_.assign(index, 0);
  std::array<uint16_t, kMaxLength + 1> next = offset_;
  for (unsigned i = 0; i < count; ++i)
    if (lengths[i] != 0) sorted_[next[lengths[i]]++] = uint16_t(i);

  // Fast table: every kQuickBits-bit prefix maps to its symbol when the code
  // is short enough, else to the slow path, else (unused pattern) to invalid.
  for (uint32_t prefix = 0; prefix < (1u << kQuickBits); ++prefix) {
    uint32_t field = prefix << (16 - kQuickBits);
    uint16_t entry = kInvalidEntry;
    for (unsigned len = 1; len <= kMaxLength; ++len) {
      if (field < limit_[len]) {
        if (len > kQuickBits) {
          entry = kSlow;
        } else {
          // With those lengths, field 0xc000 has length 2: index 1 + (3 - 2) = 2, so symbol 2.
          uint32_t pos = offset_[len] + ((field >> (16 - len)) - firstCode_[len]);
          entry = uint16_t((len << 12) | sorted_[pos]);
        }
        break;
      }
    }
    if (entry == kInvalidEntry && limit_[kMaxLength] > field) entry = kSlow;
    quick_[prefix] = entry;
  }
  return true;
}

uint16_t HuffmanTable::decodeSlow(BitInput& in, uint32_t field) const {
  for (unsigned len = kQuickBits + 1; len <= kMaxLength; ++len) {
    if (field < limit_[len]) {
      in.skip(len);
      return sorted_[offset_[len] + ((field >> (16 - len)) - firstCode_[len])];
    }
  }
  // The quick entry was chosen with the low six bits zero, so the real field can still lie past
  // the last code.
  in.skip(1);
  return kInvalid;
}

}  // namespace unrar::rar3
