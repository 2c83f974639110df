/*
 * Undoes two transforms on decoded bytes, keeping no state between calls: one rewrites x86 branch
 * operands in place, the other rebuilds interleaved channels from running differences.
 */
#include "unpack/common/code_filters.h"

#include <cstring>

#include "common/little_endian.h"

namespace unrar {

void undoX86Addresses(uint8_t* d, size_t n, uint32_t fileOffset, bool alsoE9, X86Offset mode) {
  constexpr uint32_t kSpace = 0x1000000;
  const uint32_t offsetMask = mode == X86Offset::Wrapped ? kSpace - 1 : 0xFFFFFFFFu;
  for (size_t i = 0; i + 4 < n;) {
    if (!alsoE9) {
      // Most bytes are not opcodes: let memchr skip to the next candidate.
      const void* hit = std::memchr(d + i, 0xE8, n - 4 - i);
      if (!hit) break;
      i = static_cast<size_t>(static_cast<const uint8_t*>(hit) - d);
    }
    const uint8_t op = d[i++];
    if (op != 0xE8 && !(alsoE9 && op == 0xE9)) continue;
    const uint32_t offset = (static_cast<uint32_t>(i) + fileOffset) & offsetMask;
    const uint32_t addr = loadLe32(d + i);
    // While offset is below 0x80000000, stored values from -offset up to kSpace - 1 are converted
    // and others stay. With offset 0x100, 0x150 becomes 0x50 and -0x10 becomes 0xFFFFF0.
    if (addr & 0x80000000u) {
      if (((addr + offset) & 0x80000000u) == 0) storeLe32(d + i, addr + kSpace);
    } else if ((addr - kSpace) & 0x80000000u) {
      storeLe32(d + i, addr - offset);
    }
    // Skip the operand, so its bytes are not taken for opcodes.
    i += 4;
  }
}

void undoDelta(const uint8_t* in, size_t n, unsigned channels, uint8_t* out) {
  size_t from = 0;
  for (unsigned c = 0; c < channels; ++c) {
    uint8_t prev = 0;
    for (size_t j = c; j < n; j += channels) {
      prev = static_cast<uint8_t>(prev - in[from++]);
      out[j] = prev;
    }
  }
}

}  // namespace unrar
