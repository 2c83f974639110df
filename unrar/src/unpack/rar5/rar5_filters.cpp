/*
 * Undoes one filter according to its type: the address transforms rewrite `data` in place, while
 * DELTA fills `scratch`, so its result lasts only until that buffer is reused.
 */
#include "unpack/rar5/rar5_filters.h"

#include "unpack/common/code_filters.h"

namespace unrar::rar5 {
namespace {

// BL instructions: 24-bit word offsets made absolute by the encoder.
void undoArm(uint8_t* d, size_t n, uint32_t fileOffset) {
  // A tail of one to three bytes stays unchanged.
  for (size_t i = 0; i + 3 < n; i += 4) {
    uint8_t* p = d + i;
    if (p[3] != 0xEB) continue;
    uint32_t target = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    // Offsets count four-byte words, hence the division: a stored 0x50 at i = 8 with fileOffset
    // 0x100 becomes 0x50 - 0x42 = 0x0E. Negative results wrap to 24 bits.
    target -= (static_cast<uint32_t>(i) + fileOffset) / 4;
    p[0] = static_cast<uint8_t>(target);
    p[1] = static_cast<uint8_t>(target >> 8);
    p[2] = static_cast<uint8_t>(target >> 16);
  }
}

}  // namespace

const uint8_t* applyFilter(const Filter& f, uint8_t* data, size_t n, uint32_t fileOffset,
                           std::vector<uint8_t>& scratch) {
  switch (f.type) {
    case FilterType::Delta:
      scratch.resize(n);
      undoDelta(data, n, f.channels ? f.channels : 1u, scratch.data());
      return scratch.data();
    case FilterType::E8:
    case FilterType::E8E9:
      undoX86Addresses(data, n, fileOffset, f.type == FilterType::E8E9, X86Offset::Wrapped);
      return data;
    case FilterType::Arm:
      undoArm(data, n, fileOffset);
      return data;
  }
  return data;
}

}  // namespace unrar::rar5
