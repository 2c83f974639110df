#include "unpack/rar5/rar5_filters.h"

#include <cstring>

namespace unrar::rar5 {
namespace {

uint32_t load32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

void store32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// Turns the absolute call/jump targets the encoder wrote back into relative
// ones. Targets are taken modulo a 16 MiB address space.
void undoX86(uint8_t* d, size_t n, uint32_t fileOffset, bool alsoE9) {
  constexpr uint32_t kSpace = 0x1000000;
  for (size_t i = 0; i + 4 < n;) {
    if (!alsoE9) {
      // Most bytes are not opcodes: let memchr skip to the next candidate.
      const void* hit = std::memchr(d + i, 0xE8, n - 4 - i);
      if (!hit) break;
      i = static_cast<size_t>(static_cast<const uint8_t*>(hit) - d);
    }
    uint8_t op = d[i++];
    if (op != 0xE8 && !(alsoE9 && op == 0xE9)) continue;
    uint32_t offset = (static_cast<uint32_t>(i) + fileOffset) % kSpace;
    uint32_t addr = load32(d + i);
    if (addr & 0x80000000u) {
      if (((addr + offset) & 0x80000000u) == 0) store32(d + i, addr + kSpace);
    } else if ((addr - kSpace) & 0x80000000u) {
      store32(d + i, addr - offset);
    }
    i += 4;
  }
}

// BL instructions: 24-bit word offsets made absolute by the encoder.
void undoArm(uint8_t* d, size_t n, uint32_t fileOffset) {
  for (size_t i = 0; i + 3 < n; i += 4) {
    uint8_t* p = d + i;
    if (p[3] != 0xEB) continue;
    uint32_t target = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    target -= (static_cast<uint32_t>(i) + fileOffset) / 4;
    p[0] = static_cast<uint8_t>(target);
    p[1] = static_cast<uint8_t>(target >> 8);
    p[2] = static_cast<uint8_t>(target >> 16);
  }
}

// The encoder stored each channel's bytes together as differences.
void undoDelta(const uint8_t* d, size_t n, unsigned channels, uint8_t* out) {
  size_t from = 0;
  for (unsigned c = 0; c < channels; ++c) {
    uint8_t prev = 0;
    for (size_t j = c; j < n; j += channels) {
      prev = static_cast<uint8_t>(prev - d[from++]);
      out[j] = prev;
    }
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
      undoX86(data, n, fileOffset, f.type == FilterType::E8E9);
      return data;
    case FilterType::Arm:
      undoArm(data, n, fileOffset);
      return data;
  }
  return data;
}

}  // namespace unrar::rar5
