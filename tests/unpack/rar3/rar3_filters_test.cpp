// The standard filters on small blocks whose results are worked out by hand,
// and the refusal of anything that is not a standard filter program.
#include <gtest/gtest.h>

#include <vector>

#include "unpack/rar3/filters.h"

namespace {

using unrar::rar3::FilterRun;
using unrar::rar3::FilterType;
using unrar::rar3::kFilterMemory;

struct Block {
  // Zero-filled, so bytes a case does not set hold no stray opcode. The four extra bytes keep a
  // block of kFilterMemory + 1 inside the buffer.
  std::vector<uint8_t> mem = std::vector<uint8_t>(kFilterMemory + 4);
};

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
void putLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

TEST(Rar3Filters, CallAddressesBecomeRelativeAgain) {
  struct Case {
    const char* name;
    FilterType type;
    uint8_t opcode;
    uint32_t stored, fileOffset, expected;
  };
  // The expected value is the stored one minus its own position: file offset plus 1, as the opcode
  // sits at byte 0. The subtraction wraps at 32 bits: 0x100 - 0x1000001 is 0xff0000ff. A stored
  // 0xffffffff is -1; adding position 1 gives 0, so 16 MiB is added and 0x00ffffff results.
  // 0xfffffff0 is -16, still negative at -15, and is kept.
  const Case cases[] = {
      {"near target", FilterType::E8, 0xe8, 0x100, 0, 0x100 - 1},
      {"file offset counts", FilterType::E8, 0xe8, 0x5000, 0x1000, 0x5000 - 0x1001},
      {"file offset past 16 MiB counts whole", FilterType::E8, 0xe8, 0x100, 0x1000000, 0xff0000ff},
      {"negative, reachable", FilterType::E8, 0xe8, 0xffffffff, 0, 0x00ffffff},
      {"negative, out of reach", FilterType::E8, 0xe8, 0xfffffff0, 0, 0xfffffff0},
      {"beyond 16 MiB", FilterType::E8, 0xe8, 0x2000000, 0, 0x2000000},
      {"jump ignored by E8", FilterType::E8, 0xe9, 0x100, 0, 0x100},
      {"jump handled by E8E9", FilterType::E8E9, 0xe9, 0x100, 0, 0x100 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Block b;
    b.mem[0] = c.opcode;
    putLe32(&b.mem[1], c.stored);
    FilterRun run{c.type, {}, c.fileOffset};
    auto out = unrar::rar3::runFilter(run, b.mem.data(), 16);
    // The result is an offset into the memory: 0 means the block was converted in place.
    ASSERT_EQ(out, 0u);
    EXPECT_EQ(le32(&b.mem[1]), c.expected);
  }
  // An opcode in the last four bytes has no full address after it.
  Block tail;
  tail.mem[12] = 0xe8;
  putLe32(&tail.mem[13], 0x100);
  ASSERT_TRUE(unrar::rar3::runFilter({FilterType::E8, {}, 0}, tail.mem.data(), 16));
  // A conversion would have stored 0x100 - 13 = 0xf3 here, so the zero shows that the address was
  // left alone.
  EXPECT_EQ(tail.mem[13], 0x00);
}

TEST(Rar3Filters, DeltaInterleavesChannelsAndSumsDifferences) {
  Block b;
  const uint8_t grouped[] = {1, 2, 3, 4};  // channel 0: 1, 2; channel 1: 3, 4
  std::copy(std::begin(grouped), std::end(grouped), b.mem.begin());
  FilterRun run{FilterType::Delta, {2}, 0};
  auto out = unrar::rar3::runFilter(run, b.mem.data(), 4);
  // Delta writes its output behind the input, so it needs twice the block's length; hence a block
  // just over half of kFilterMemory is refused.
  ASSERT_EQ(out, 4u);
  // Each channel starts at 0 and subtracts its bytes in turn: 1 then 2 give 0xff, 0xfd; 3 then 4
  // give 0xfd, 0xf9.
  const std::vector<uint8_t> want = {0xff, 0xfd, 0xfd, 0xf9};
  EXPECT_EQ(std::vector<uint8_t>(b.mem.begin() + 4, b.mem.begin() + 8), want);
}

TEST(Rar3Filters, InvalidParametersAreRefused) {
  struct Case {
    const char* name;
    FilterRun run;
    uint32_t length;
  };
  const Case cases[] = {
      {"delta without channels", {FilterType::Delta, {0}, 0}, 16},
      {"delta block too large", {FilterType::Delta, {1}, 0}, kFilterMemory / 2 + 1},
      {"rgb width below a pixel", {FilterType::Rgb, {2, 0}, 0}, 30},
      {"rgb red position", {FilterType::Rgb, {9, 3}, 0}, 30},
      {"audio channels", {FilterType::Audio, {129}, 0}, 300},
      {"any block too large", {FilterType::E8, {}, 0}, kFilterMemory + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Block b;
    EXPECT_FALSE(unrar::rar3::runFilter(c.run, b.mem.data(), c.length));
  }
}

TEST(Rar3Filters, OnlyStandardProgramsAreRecognised) {
  // The first byte must equal the XOR of the rest, here 0x01 ^ 0x02 = 0x03. This program fails
  // that check; the next one passes it but matches no standard filter.
  const uint8_t badCheck[] = {0x00, 0x01, 0x02};
  const uint8_t unknown[] = {0x03, 0x01, 0x02};
  EXPECT_FALSE(unrar::rar3::recognizeFilter(badCheck, sizeof badCheck));
  EXPECT_FALSE(unrar::rar3::recognizeFilter(unknown, sizeof unknown));
  EXPECT_FALSE(unrar::rar3::recognizeFilter(unknown, 0));
}

}  // namespace
