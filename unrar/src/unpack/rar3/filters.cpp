/*
 * Recognises a filter program by its fingerprint and undoes the matching transform with native
 * code. recognizeFilter() turns program bytes into a FilterType, and runFilter() later uses that
 * type to pick a transform for one block in the caller's buffer. The machine-code transforms
 * rewrite the block in place and give offset 0, while the delta, pixel and sound ones read [0,
 * length), write [length, 2 * length) and give offset length. Nothing is remembered between calls.
 */
#include "unpack/rar3/filters.h"

#include <zlib.h>

#include <cstdlib>

#include "common/little_endian.h"
#include "unpack/common/audio_predictor.h"
#include "unpack/common/code_filters.h"

namespace unrar::rar3 {

namespace {

struct KnownProgram {
  size_t length;
  uint32_t crc;
  FilterType type;
};

constexpr KnownProgram kKnownPrograms[] = {
    {53, 0xad576887, FilterType::E8},     {57, 0x3cd7e57e, FilterType::E8E9},
    {120, 0x3769893f, FilterType::Itanium}, {29, 0x0e06077d, FilterType::Delta},
    {149, 0x1c2c5dc8, FilterType::Rgb},   {216, 0xbc85e701, FilterType::Audio},
};

// The four bytes loaded must cover the whole field, so (bitPos & 7) + count may not exceed 32, and
// count must be at least 1 because a shift by 32 is undefined.
uint32_t bundleBits(const uint8_t* data, uint32_t bitPos, uint32_t count) {
  uint32_t v = loadLe32(data + bitPos / 8) >> (bitPos & 7);
  return v & (0xffffffffu >> (32 - count));
}

void setBundleBits(uint8_t* data, uint32_t value, uint32_t bitPos, uint32_t count) {
  uint32_t at = bitPos / 8, shift = bitPos & 7;
  uint32_t keep = ~((0xffffffffu >> (32 - count)) << shift);
  value <<= shift;
  // keep has zeros only over the field. Ones are shifted in from the top, so bits behind the field
  // survive in the later bytes.
  for (uint32_t i = 0; i < 4; ++i) {
    data[at + i] = uint8_t((data[at + i] & keep) | value);
    keep = (keep >> 8) | 0xff000000u;
    value >>= 8;
  }
}

// 128-bit instruction bundles: branch targets in the slots the template marks
// are turned from absolute back to relative.
void itanium(uint8_t* data, uint32_t length, uint32_t fileOffset) {
  static constexpr uint8_t kSlotMasks[16] = {4, 4, 6, 6, 0, 0, 7, 7, 4, 4, 0, 0, 4, 4, 0, 0};
  // Without this exit, length - 21 below would wrap to a huge unsigned bound. The margin is needed
  // because the field at bit 124 is loaded from bytes 15 to 18, beyond the 16-byte bundle.
  if (length < 21) return;
  uint32_t bundle = fileOffset >> 4;
  for (uint32_t pos = 0; pos < length - 21; pos += 16, data += 16, ++bundle) {
    int tmpl = (data[0] & 0x1f) - 0x10;
    if (tmpl < 0) continue;
    uint8_t mask = kSlotMasks[tmpl];
    for (uint32_t slot = 0; slot < 3; ++slot) {
      if (!(mask & (1u << slot))) continue;
      // Slots are 41 bits wide after 5 template bits, so they start at bits 5, 46 and 87.
      uint32_t start = slot * 41 + 5;
      if (bundleBits(data, start + 37, 4) == 5) {
        uint32_t target = bundleBits(data, start + 13, 20);
        // The difference wraps modulo 2^20: target 5 in bundle 7 becomes 0xffffe.
        setBundleBits(data, (target - bundle) & 0xfffff, start + 13, 20);
      }
    }
  }
}

// Bytes were grouped by channel and stored as differences.
bool delta(uint8_t* mem, uint32_t length, uint32_t channels) {
  // Input and output lie one behind the other, so a block may fill at most half of kFilterMemory.
  if (length > kFilterMemory / 2 || channels == 0 || channels > 1024) return false;
  undoDelta(mem, length, channels, mem + length);
  return true;
}

// 24-bit pixels predicted from their left, upper and upper-left neighbours.
bool rgb(uint8_t* mem, uint32_t length, uint32_t stride, uint32_t posR) {
  // stride < 3 is tested before stride - 3 is formed, which keeps the subtraction from wrapping.
  if (length > kFilterMemory / 2 || length < 3 || stride < 3 || stride - 3 > length || posR > 2) return false;
  const uint32_t width = stride - 3;
  const uint8_t* src = mem;
  uint8_t* dst = mem + length;
  for (uint32_t ch = 0; ch < 3; ++ch) {
    uint32_t prev = 0;
    for (uint32_t i = ch; i < length; i += 3) {
      uint32_t predicted = prev;
      // Earlier bytes have no upper-left neighbour in the block and are predicted from the left
      // alone.
      if (i >= width + 3) {
        uint32_t upper = dst[i - width], upperLeft = dst[i - width - 3];
        uint32_t guess = prev + upper - upperLeft;
        int pa = std::abs(int(guess - prev)), pb = std::abs(int(guess - upper)), pc = std::abs(int(guess - upperLeft));
        // The neighbour closest to left + upper - upperLeft wins, ties going to left, then upper.
        // With 10, 20 and 12 the guess is 18, the distances are 8, 2 and 6, and upper (20) is
        // chosen.
        predicted = (pa <= pb && pa <= pc) ? prev : (pb <= pc ? upper : upperLeft);
      }
      dst[i] = uint8_t(predicted - *src++);
      prev = dst[i];
    }
  }
  // This must wait until all three channels are decoded, since the prediction above works on the
  // values without the middle byte added. An incomplete last pixel stays as it is.
  for (uint32_t i = posR; i + 2 < length; i += 3) {
    uint8_t g = dst[i + 1];
    dst[i] = uint8_t(dst[i] + g);
    dst[i + 2] = uint8_t(dst[i + 2] + g);
  }
  return true;
}

// Sound samples predicted by an adaptive linear filter per channel.
bool audio(uint8_t* mem, uint32_t length, uint32_t channels) {
  if (length > kFilterMemory / 2 || channels == 0 || channels > 128) return false;
  uint32_t src = 0;
  for (uint32_t ch = 0; ch < channels; ++ch) {
    AudioPredictor predictor(3, true);
    // Input is read straight through, channel after channel, and spread out on writing. With
    // length 5 and 2 channels, bytes 0-2 go to offsets 5, 7, 9 and bytes 3-4 to 6, 8.
    for (uint32_t i = ch; i < length; i += channels) mem[length + i] = predictor.decode(mem[src++], 0);
  }
  return true;
}

}  // namespace

std::optional<FilterType> recognizeFilter(const uint8_t* code, size_t size) {
  if (size == 0) return std::nullopt;
  // The first byte must equal the XOR of the others, a cheap test before the CRC, which covers the
  // first byte too.
  uint8_t xorSum = 0;
  for (size_t i = 1; i < size; ++i) xorSum ^= code[i];
  if (xorSum != code[0]) return std::nullopt;
  uint32_t crc = uint32_t(crc32(0, code, uInt(size)));
  for (const auto& known : kKnownPrograms)
    if (known.length == size && known.crc == crc) return known.type;
  return std::nullopt;
}

std::optional<uint32_t> runFilter(const FilterRun& run, uint8_t* mem, uint32_t length) {
  if (length > kFilterMemory) return std::nullopt;
  switch (run.type) {
    case FilterType::E8:
    case FilterType::E8E9:
      undoX86Addresses(mem, length, run.fileOffset, run.type == FilterType::E8E9, X86Offset::Whole);
      return 0;
    case FilterType::Itanium:
      itanium(mem, length, run.fileOffset);
      return 0;
    case FilterType::Delta:
      if (!delta(mem, length, run.regs[0])) return std::nullopt;
      return length;
    case FilterType::Rgb:
      if (!rgb(mem, length, run.regs[0], run.regs[1])) return std::nullopt;
      return length;
    case FilterType::Audio:
      if (!audio(mem, length, run.regs[0])) return std::nullopt;
      return length;
  }
  return std::nullopt;
}

}  // namespace unrar::rar3
