// The escape pass over a context's states against a direct count, in each
// form the processor can run, on every length from one state to a full
// context (the eight-state groups and the tail) and on masks from empty to
// full; the group skip of a symbol search against a walk state by state; and
// the search for a symbol's state.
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
        for (unsigned g = 0; g < groups.size(); ++g) ASSERT_EQ(scan.group(g), groups[g]) << where << ", group " << g;
      }
    }
  }
}

TEST(PpmdStateScan, SkipPassesExactlyTheWholeGroupsAWalkWouldPass) {
  std::mt19937 rng(7);
  for (unsigned n = 1; n <= 256; ++n) {
    std::vector<uint8_t> states(n * 6);
    for (auto& b : states) b = uint8_t(rng());
    unsigned all = 0;
    for (unsigned k = 0; k < n; ++k) all += states[k * 6 + 1];
    // Counts before the first state, inside, at group edges and past the end.
    for (unsigned count : {0u, unsigned(rng() % (all + 1)), all / 2, all, all + 5, 1000000u}) {
      const auto start = unsigned(rng() % 300);
      // The walk: whole groups of eight, never the last state.
      unsigned wantSum = start, wantPassed = 0;
      for (unsigned g = 0; wantPassed + 8 < n; wantPassed += 8) {
        g = 0;
        for (unsigned k = 0; k < 8; ++k) g += states[(wantPassed + k) * 6 + 1];
        if (wantSum + g > count) break;
        wantSum += g;
      }
      for (auto kernel : {PpmdScanKernel::Plain, PpmdScanKernel::Ssse3}) {
        unsigned sum = start, passed = 0;
        if (!unrar::rar3::skipStatesAtOrBelowWith(kernel, states.data(), n, count, sum, passed)) continue;
        ASSERT_EQ(passed, wantPassed) << "form " << int(kernel) << ", " << n << " states, count " << count;
        ASSERT_EQ(sum, wantSum) << "form " << int(kernel) << ", " << n << " states, count " << count;
      }
    }
  }
}

// The first state holding a symbol, wherever it stands in or after the
// groups of eight, with copies of it later, with its value in the other bytes
// of the states (frequencies, successors), and absent.
TEST(PpmdStateScan, FindReturnsTheFirstStateWithTheSymbol) {
  std::mt19937 rng(3);
  for (unsigned n = 1; n <= 40; ++n) {
    for (unsigned at = 0; at <= n; ++at) {  // at == n: absent
      std::vector<uint8_t> states(n * 6, 0x41);  // other bytes equal to the symbol
      for (unsigned k = 0; k < n; ++k) states[k * 6] = uint8_t(rng() % 0x40);
      if (at < n) {
        states[at * 6] = 0x41;
        if (at + 3 < n) states[(at + 3) * 6] = 0x41;
      }
      ASSERT_EQ(unrar::rar3::findPpmdState(states.data(), n, 0x41), at) << n << " states, symbol at " << at;
    }
  }
}

}  // namespace
