#include "unpack/rar5/rar5_filters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using unrar::rar5::Filter;
using unrar::rar5::FilterType;

std::vector<uint8_t> run(FilterType type, std::vector<uint8_t> data, uint32_t fileOffset,
                         uint8_t channels = 0) {
  Filter f;
  f.type = type;
  f.channels = channels;
  f.length = static_cast<uint32_t>(data.size());
  std::vector<uint8_t> scratch;
  const uint8_t* out = unrar::rar5::applyFilter(f, data.data(), data.size(), fileOffset, scratch);
  return std::vector<uint8_t>(out, out + data.size());
}

TEST(Rar5Filters, TransformKnownStretches) {
  struct Case {
    const char* what;
    FilterType type;
    uint32_t fileOffset;
    uint8_t channels;
    std::vector<uint8_t> in, out;
  } cases[] = {
      // Absolute target 0x105 at operand offset 1: relative 0x104.
      {"e8 positive", FilterType::E8, 0, 0, {0xE8, 0x05, 0x01, 0, 0, 0x90}, {0xE8, 0x04, 0x01, 0, 0, 0x90}},
      // The file offset counts too: 0x105 - (1 + 0x100).
      {"e8 file offset", FilterType::E8, 0x100, 0, {0xE8, 0x05, 0x01, 0, 0, 0x90}, {0xE8, 0x04, 0, 0, 0, 0x90}},
      // The position counts modulo the 16 MiB space: 0x105 - 1.
      {"e8 file offset wraps", FilterType::E8, 0x1000000, 0, {0xE8, 0x05, 0x01, 0, 0, 0x90},
       {0xE8, 0x04, 0x01, 0, 0, 0x90}},
      // Negative targets that stay negative after adding the offset are kept;
      // those becoming non-negative get the address space added.
      {"e8 negative kept", FilterType::E8, 0, 0, {0xE8, 0xF0, 0xFF, 0xFF, 0xFF, 0}, {0xE8, 0xF0, 0xFF, 0xFF, 0xFF, 0}},
      {"e8 negative wraps", FilterType::E8, 0x20, 0, {0xE8, 0xF0, 0xFF, 0xFF, 0xFF, 0},
       {0xE8, 0xF0, 0xFF, 0xFF, 0x00, 0}},
      // Targets at or past the 16 MiB space are left alone.
      {"e8 out of space", FilterType::E8, 0, 0, {0xE8, 0, 0, 0, 0x01, 0}, {0xE8, 0, 0, 0, 0x01, 0}},
      {"e8 ignores e9", FilterType::E8, 0, 0, {0xE9, 0x05, 0, 0, 0, 0}, {0xE9, 0x05, 0, 0, 0, 0}},
      {"e8e9 takes e9", FilterType::E8E9, 0, 0, {0xE9, 0x05, 0, 0, 0, 0}, {0xE9, 0x04, 0, 0, 0, 0}},
      // An opcode whose operand would not fit is not touched.
      {"e8 at the end", FilterType::E8, 0, 0, {0, 0xE8, 0x05, 0, 0}, {0, 0xE8, 0x05, 0, 0}},
      // BL at word 1 of a block at file offset 8: target words minus (4 + 8) / 4.
      {"arm", FilterType::Arm, 8, 0, {0, 0, 0, 0, 0x10, 0, 0, 0xEB, 0x10, 0, 0, 0xEA},
       {0, 0, 0, 0, 0x0D, 0, 0, 0xEB, 0x10, 0, 0, 0xEA}},
      {"arm borrow", FilterType::Arm, 0, 0, {0x00, 0x00, 0x00, 0xEB, 0x00, 0x00, 0x00, 0xEB},
       {0x00, 0x00, 0x00, 0xEB, 0xFF, 0xFF, 0xFF, 0xEB}},
      // Two channels stored one after the other as negated running sums.
      {"delta", FilterType::Delta, 0, 2, {0xFF, 0xFF, 0xFF, 0xFE, 0xFE}, {1, 2, 2, 4, 3}},
      {"delta one channel", FilterType::Delta, 0, 1, {0xFF, 0xFF, 0x01}, {1, 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.type, c.in, c.fileOffset, c.channels), c.out) << c.what;
}

}  // namespace
