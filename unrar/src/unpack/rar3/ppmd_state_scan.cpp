#include "unpack/rar3/ppmd_state_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace unrar::rar3 {

namespace {

constexpr unsigned kStateSize = 6;

// One group of up to kGroup states, a state at a time.
void scanGroupPlain(const uint8_t* s, unsigned n, const PpmdSymbolMask& mask, unsigned& sum, unsigned& count) {
  sum = 0;
  count = 0;
  for (unsigned k = 0; k < n; ++k, s += kStateSize) {
    if (mask.has(s[0])) continue;
    sum += s[1];
    ++count;
  }
}

void scanPlain(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask, PpmdUnmaskedScan& out) {
  out.total = out.count = 0;
  for (unsigned g = 0; n != 0; ++g) {
    const unsigned m = n < PpmdUnmaskedScan::kGroup ? n : PpmdUnmaskedScan::kGroup;
    unsigned sum, count;
    scanGroupPlain(states, m, mask, sum, count);
    out.groupSum[g] = uint16_t(sum);
    out.total += sum;
    out.count += count;
    states += m * kStateSize;
    n -= m;
  }
}

#if defined(__x86_64__)
// Eight states (48 bytes) per step: shuffles pull their symbols into bytes
// 0..7 and their frequencies into bytes 8..15 of one register; two table
// lookups in the 32-byte mask give each symbol's excluded bit; a sum of
// absolute differences adds up the frequencies left.
__attribute__((target("ssse3,popcnt"))) void scanSsse3(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask,
                                                       PpmdUnmaskedScan& out) {
  const __m128i pickA = _mm_setr_epi8(0, 6, 12, -1, -1, -1, -1, -1, 1, 7, 13, -1, -1, -1, -1, -1);
  const __m128i pickB = _mm_setr_epi8(-1, -1, -1, 2, 8, 14, -1, -1, -1, -1, -1, 3, 9, 15, -1, -1);
  const __m128i pickC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 4, 10, -1, -1, -1, -1, -1, -1, 5, 11);
  const __m128i bitOf = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
  const __m128i maskLo = _mm_load_si128(reinterpret_cast<const __m128i*>(mask.bits));
  const __m128i maskHi = _mm_load_si128(reinterpret_cast<const __m128i*>(mask.bits + 16));
  const __m128i fifteen = _mm_set1_epi8(15);
  const __m128i low5 = _mm_set1_epi8(0x1f);
  const __m128i low3 = _mm_set1_epi8(7);
  const __m128i highHalf = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i zero = _mm_setzero_si128();
  unsigned total = 0, count = 0, g = 0;
  for (; n >= PpmdUnmaskedScan::kGroup; n -= PpmdUnmaskedScan::kGroup, states += 8 * kStateSize, ++g) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(states));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(states + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(states + 32));
    const __m128i v = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, pickA), _mm_shuffle_epi8(b, pickB)),
                                   _mm_shuffle_epi8(c, pickC));
    const __m128i byteIndex = _mm_and_si128(_mm_srli_epi16(v, 3), low5);  // 0..31, below bit 7
    const __m128i inHigh = _mm_cmpgt_epi8(byteIndex, fifteen);
    const __m128i maskByte = _mm_or_si128(_mm_andnot_si128(inHigh, _mm_shuffle_epi8(maskLo, byteIndex)),
                                          _mm_and_si128(inHigh, _mm_shuffle_epi8(maskHi, byteIndex)));
    const __m128i bit = _mm_shuffle_epi8(bitOf, _mm_and_si128(v, low3));
    const __m128i masked = _mm_cmpeq_epi8(_mm_and_si128(maskByte, bit), bit);  // lanes 0..7 count
    const __m128i keep = _mm_andnot_si128(_mm_slli_si128(masked, 8), highHalf);
    const __m128i sums = _mm_sad_epu8(_mm_and_si128(v, keep), zero);
    const unsigned sum = unsigned(_mm_extract_epi16(sums, 4));
    out.groupSum[g] = uint16_t(sum);
    total += sum;
    count += 8u - unsigned(__builtin_popcount(unsigned(_mm_movemask_epi8(masked)) & 0xffu));
  }
  if (n != 0) {
    unsigned sum, left;
    scanGroupPlain(states, n, mask, sum, left);
    out.groupSum[g] = uint16_t(sum);
    total += sum;
    count += left;
  }
  out.total = total;
  out.count = count;
}

using ScanFn = void (*)(const uint8_t*, unsigned, const PpmdSymbolMask&, PpmdUnmaskedScan&);

ScanFn chooseScan() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt")) return scanSsse3;
  return scanPlain;
}
#endif

}  // namespace

void scanUnmaskedStates(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask, PpmdUnmaskedScan& out) {
#if defined(__x86_64__)
  static const ScanFn scan = chooseScan();
  scan(states, n, mask, out);
#else
  scanPlain(states, n, mask, out);
#endif
}

}  // namespace unrar::rar3
