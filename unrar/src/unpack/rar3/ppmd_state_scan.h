// The pass over a context's states that a PPMd escape needs: which states
// are still candidates (their symbol not excluded by the contexts escaped
// from), and the sum of their frequencies, group by group so the decoded
// count can be found again without a second full pass.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace unrar::rar3 {

// Symbols excluded in the current escape chain, one bit per symbol
// (bit s & 7 of byte s >> 3).
struct PpmdSymbolMask {
  alignas(16) uint8_t bits[32];

  void clear() {
    for (uint8_t& b : bits) b = 0;
  }
  void add(uint8_t symbol) { bits[symbol >> 3] = uint8_t(bits[symbol >> 3] | (1u << (symbol & 7))); }
  bool has(uint8_t symbol) const { return bit(symbol) != 0; }
  // 1 when the symbol is excluded, else 0: for sums that must not branch on it.
  unsigned bit(uint8_t symbol) const { return (bits[symbol >> 3] >> (symbol & 7)) & 1u; }
};

// Index of the first of `n` states of 6 bytes at `states` whose symbol is
// `symbol`, or n. Eight states (48 bytes) at a time: every byte is compared
// and only the symbols' places kept, so a long search costs a few steps
// instead of a branch per state. Reads nothing past the last state.
inline unsigned findPpmdState(const uint8_t* states, unsigned n, uint8_t symbol) {
  unsigned k = 0;
#if defined(__SSE2__)
  constexpr uint64_t kSymbolPlaces = 0x041041041041ull;  // bits 0, 6, ... 42
  const __m128i want = _mm_set1_epi8(static_cast<char>(symbol));
  for (; k + 8 <= n; k += 8) {
    const uint8_t* s = states + k * 6;
    const auto hits = [&](int at) {
      return uint64_t(unsigned(
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at)), want))));
    };
    const uint64_t found = (hits(0) | hits(16) << 16 | hits(32) << 32) & kSymbolPlaces;
    if (found != 0) return k + unsigned(__builtin_ctzll(found)) / 6;
  }
#endif
  for (; k < n; ++k)
    if (states[k * 6] == symbol) return k;
  return n;
}

struct PpmdUnmaskedScan {
  static constexpr unsigned kGroup = 8;  // states per group
  unsigned total = 0;                    // frequencies of all unmasked states
  unsigned count = 0;                    // number of unmasked states
  // Unmasked frequencies per group of kGroup states, group g's in slot
  // 2g + 1: the layout in which a vector sum of absolute differences leaves
  // the sums of neighbouring groups, so the vector pass stores it as it is.
  uint64_t groupSlots[2 * (256 / kGroup)];
  unsigned group(unsigned g) const { return unsigned(groupSlots[2 * g + 1]); }
  void setGroup(unsigned g, unsigned sum) { groupSlots[2 * g + 1] = sum; }
};

// The forms of the pass: the fastest the processor has is used; tests run
// each one it can.
enum class PpmdScanKernel { Plain, Ssse3, Avx2 };

// As the pass bestUnmaskedScan() gives, in the given form; false when the processor (or
// the build) lacks it.
bool scanUnmaskedStatesWith(PpmdScanKernel kernel, const uint8_t* states, unsigned n, const PpmdSymbolMask& mask,
                            PpmdUnmaskedScan& out);

// Scans `n` (1..256) states of 6 bytes (symbol, frequency, successor) at
// `states`. Reads nothing past the last state.
using PpmdScanFn = void (*)(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask, PpmdUnmaskedScan& out);
// The fastest form the processor has. Callers keep it, so a call pays no
// dispatch.
PpmdScanFn bestUnmaskedScan();

// The pass a symbol search in a context without exclusions needs: of `n`
// (1..256) states, how many leading whole groups of eight a running sum of
// their frequencies, starting at `sum`, can take in while staying at or below
// `count`; at least one state is always left. Adds the frequencies passed to
// `sum` and returns the number of states passed (a multiple of eight). Reads
// nothing past the last state.
using PpmdSkipFn = unsigned (*)(const uint8_t* states, unsigned n, unsigned count, unsigned& sum);
// The fastest form the processor has, to be kept as bestUnmaskedScan's.
PpmdSkipFn bestStateSkip();

// As the skip bestStateSkip() gives, in the given form (Avx2 runs the SSSE3 one); false
// when the processor (or the build) lacks it.
bool skipStatesAtOrBelowWith(PpmdScanKernel kernel, const uint8_t* states, unsigned n, unsigned count, unsigned& sum,
                             unsigned& passed);

}  // namespace unrar::rar3
