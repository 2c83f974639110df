// Reading code lengths: runs are cut at the end of the table (never written
// past it), a repeat needs a length before it, and symbols beyond the run
// symbols of the layout are refused.
#include "unpack/common/code_lengths.h"

#include <gtest/gtest.h>

#include <vector>

#include "unpack/common/memory_source.h"

namespace {

// Writes bit fields most significant bit first.
struct Bits {
  std::vector<uint8_t> bytes;
  unsigned used = 0;
  Bits& put(uint32_t v, unsigned n) {
    for (unsigned i = n; i-- > 0;) {
      if (used % 8 == 0) bytes.push_back(0);
      if ((v >> i) & 1) bytes.back() |= uint8_t(0x80 >> (used % 8));
      ++used;
    }
    return *this;
  }
  // A symbol of the code-length code below: every symbol has 5 bits.
  Bits& sym(unsigned s) { return put(s, 5); }
};

struct Outcome {
  bool ok;
  std::vector<uint8_t> lengths;  // the table plus one guard byte after it
};

Outcome read(const Bits& b, const unrar::LengthRuns& runs, const uint8_t* previous, unsigned count) {
  uint8_t codeLengths[20];
  std::fill(std::begin(codeLengths), std::end(codeLengths), 5);
  unrar::HuffmanTable lengthCode;
  EXPECT_TRUE(lengthCode.build(codeLengths, 20));
  unrar::MemorySource src(b.bytes.data(), b.bytes.size());
  unrar::BitReader in(256);
  in.start(src);
  in.ensure(64);
  Outcome out{false, std::vector<uint8_t>(count + 1, 0xAA)};
  out.ok = unrar::readCodeLengths(in, lengthCode, runs, previous, out.lengths.data(), count);
  return out;
}

TEST(CodeLengths, RunsFillTheTableAndStopAtItsEnd) {
  using V = std::vector<uint8_t>;
  const uint8_t previous[6] = {15, 1, 2, 3, 4, 5};
  struct Case {
    const char* name;
    Bits bits;
    const unrar::LengthRuns* runs;
    const uint8_t* previous;
    bool ok;
    V want;  // six lengths and the untouched guard
  } cases[] = {
      {"plain lengths and a repeat", Bits().sym(3).sym(16).put(0, 3).sym(7).sym(7), &unrar::kFourLengthRuns, nullptr,
       true, V{3, 3, 3, 3, 7, 7, 0xAA}},
      {"long zero run cut at the end", Bits().sym(2).sym(19).put(127, 7), &unrar::kFourLengthRuns, nullptr, true,
       V{2, 0, 0, 0, 0, 0, 0xAA}},
      {"repeat run cut at the end", Bits().sym(9).sym(17).put(0, 7), &unrar::kFourLengthRuns, nullptr, true,
       V{9, 9, 9, 9, 9, 9, 0xAA}},
      {"changes add to the previous lengths modulo 16", Bits().sym(1).sym(1).sym(0).sym(0).sym(15).sym(0),
       &unrar::kFourLengthRuns, previous, true, V{0, 2, 2, 3, 3, 5, 0xAA}},
      {"three-run layout: short repeat, then zeros", Bits().sym(4).sym(16).put(1, 2).sym(17).put(0, 3),
       &unrar::kThreeLengthRuns, nullptr, true, V{4, 4, 4, 4, 4, 0, 0xAA}},
      {"repeat with nothing before it", Bits().sym(16).put(0, 3), &unrar::kFourLengthRuns, nullptr, false, {}},
      {"symbol past the three-run layout", Bits().sym(19).put(0, 7), &unrar::kThreeLengthRuns, nullptr, false, {}},
      {"input ends early", Bits().sym(3), &unrar::kFourLengthRuns, nullptr, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome got = read(c.bits, *c.runs, c.previous, 6);
    EXPECT_EQ(got.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(got.lengths, c.want);
    }
    EXPECT_EQ(got.lengths.back(), 0xAA);
  }
}

TEST(CodeLengths, EscapedLengthsExpandZeroRuns) {
  // 3, then 15 with count 0 (a real 15), then 15 with count 6: eight zeros,
  // cut at the end of the six lengths.
  const Bits b = Bits().put(3, 4).put(15, 4).put(0, 4).put(15, 4).put(6, 4);
  unrar::MemorySource src(b.bytes.data(), b.bytes.size());
  unrar::BitReader in(64);
  in.start(src);
  in.ensure(16);
  uint8_t lengths[7] = {9, 9, 9, 9, 9, 9, 0xAA};
  unrar::readEscapedLengths(in, lengths, 6);
  EXPECT_EQ(std::vector<uint8_t>(lengths, lengths + 7), (std::vector<uint8_t>{3, 15, 0, 0, 0, 0, 0xAA}));
}

}  // namespace
