// The escape pass over a context's states against a direct count, in each
// form the processor can run, on every length from one state to a full
// context (the eight-state groups and the tail) and on masks from empty to
// full.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "unpack/rar3/ppmd_state_scan.h"

namespace {

using unrar::rar3::PpmdScanKernel;
using unrar::rar3::PpmdSymbolMask;
using unrar::rar3::PpmdUnmaskedScan;

TEST(PpmdStateScan, MatchesADirectCountForEveryLengthAndMask) {
  std::mt19937 rng(12);
  for (unsigned n = 1; n <= 256; ++n) {
    for (unsigned maskedPercent : {0u, 10u, 50u, 90u, 100u}) {
      // Exactly n states, with random successors: stray bytes would show up
      // in the sums, and a read past the end in the sanitizer build.
      std::vector<uint8_t> states(n * 6);
      for (auto& b : states) b = uint8_t(rng());
      PpmdSymbolMask mask;
      mask.clear();
      for (unsigned s = 0; s < 256; ++s)
        if (rng() % 100 < maskedPercent) mask.add(uint8_t(s));

      unsigned total = 0, count = 0;
      std::vector<unsigned> groups((n + 7) / 8, 0);
      for (unsigned k = 0; k < n; ++k) {
        if (mask.has(states[k * 6])) continue;
        total += states[k * 6 + 1];
        groups[k / 8] += states[k * 6 + 1];
        ++count;
      }
      for (auto kernel : {PpmdScanKernel::Plain, PpmdScanKernel::Ssse3, PpmdScanKernel::Avx2}) {
        PpmdUnmaskedScan scan;
        if (!unrar::rar3::scanUnmaskedStatesWith(kernel, states.data(), n, mask, scan)) continue;
        const auto where = ::testing::Message() << "form " << int(kernel) << ", " << n << " states, "
                                                << maskedPercent << "% masked";
        ASSERT_EQ(scan.total, total) << where;
        ASSERT_EQ(scan.count, count) << where;
        for (unsigned g = 0; g < groups.size(); ++g) ASSERT_EQ(scan.groupSum[g], groups[g]) << where << ", group " << g;
      }
    }
  }
}

}  // namespace
