// The range decoder's division through doubles must equal integer division
// for every pair of 32-bit operands; the cases sit where rounding would show:
// just below, at and above exact multiples, near 2^32 and near the operand
// sizes PPMd decoding produces (scales below 2^16, ranges from 2^15 up).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "unpack/rar3/range_decoder.h"

namespace {

using unrar::rar3::RangeDecoder;

std::vector<uint32_t> edgeValues() {
  std::vector<uint32_t> v = {1, 2, 3, 5, 7, 0xff, 0x7fff, 0xffff, 0x10001, 0xfffffffeu, 0xffffffffu};
  for (unsigned k = 1; k < 32; ++k) {
    const uint32_t p = 1u << k;
    v.insert(v.end(), {p - 1, p, p + 1});
  }
  return v;
}

TEST(RangeDecoderQuotient, EqualsIntegerDivisionAtTheEdges) {
  const auto edges = edgeValues();
  for (uint32_t b : edges) {
    const uint32_t top = 0xffffffffu / b;  // largest quotient
    std::vector<uint32_t> as = {0, 1, b - 1, b, 0xffffffffu, 0xfffffffeu, top * b, top * b - 1};
    for (uint32_t q : {uint32_t{1}, uint32_t{2}, top / 2, top - 1, top})
      for (int64_t d = -2; d <= 2; ++d) {
        const int64_t a = int64_t(q) * b + d;
        if (a >= 0 && a <= 0xffffffffLL) as.push_back(uint32_t(a));
      }
    for (uint32_t a : edges) as.push_back(a);
    for (uint32_t a : as) ASSERT_EQ(RangeDecoder::quotient(a, b), a / b) << a << " / " << b;
  }
}

TEST(RangeDecoderQuotient, EqualsIntegerDivisionOnRandomOperands) {
  std::mt19937 rng(12);
  for (int i = 0; i < 2000000; ++i) {
    const auto a = uint32_t(rng());
    // Divisors of every size, weighted towards the small scales PPMd uses.
    const auto b = uint32_t((rng() >> (rng() % 32)) | 1u);
    const uint32_t even = b == 0xffffffffu ? b - 1 : b + 1;
    ASSERT_EQ(RangeDecoder::quotient(a, b), a / b) << a << " / " << b;
    ASSERT_EQ(RangeDecoder::quotient(a, even), a / even) << a << " / " << even;
  }
}

}  // namespace
