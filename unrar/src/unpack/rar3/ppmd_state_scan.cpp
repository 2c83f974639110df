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
  // Without a branch per state: whether a symbol is masked is as good as
  // random, and a mispredicted branch costs more than the masking.
  for (unsigned k = 0; k < n; ++k, s += kStateSize) {
    const unsigned unmasked = mask.bit(s[0]) ^ 1u;
    sum += s[1] & (0u - unmasked);
    count += unmasked;
  }
}

void scanPlain(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask, PpmdUnmaskedScan& out) {
  out.total = out.count = 0;
  for (unsigned g = 0; n != 0; ++g) {
    const unsigned m = n < PpmdUnmaskedScan::kGroup ? n : PpmdUnmaskedScan::kGroup;
    unsigned sum, count;
    scanGroupPlain(states, m, mask, sum, count);
    out.setGroup(g, sum);
    out.total += sum;
    out.count += count;
    states += m * kStateSize;
    n -= m;
  }
}

unsigned skipPlain(const uint8_t* states, unsigned n, unsigned count, unsigned& sum) {
  unsigned passed = 0;
  for (; passed + 8 < n; passed += 8) {
    unsigned group = 0;
    for (unsigned k = 0; k < 8; ++k) group += states[(passed + k) * kStateSize + 1];
    if (sum + group > count) break;
    sum += group;
  }
  return passed;
}

#if defined(__x86_64__)
// Eight states (48 bytes) per step: shuffles pull their symbols into bytes
// 0..7 and their frequencies into bytes 8..15 of one 128-bit lane; two table
// lookups in the 32-byte mask give each symbol's excluded bit; a sum of
// absolute differences adds up the frequencies left. The AVX2 form does the
// same in both 128-bit lanes, a group of eight states in each.

// Shuffle controls gathering the symbols and frequencies of eight states
// from the three 16-byte blocks they span, and the bit of each symbol & 7.
alignas(16) constexpr int8_t kPickA[16] = {0, 6, 12, -1, -1, -1, -1, -1, 1, 7, 13, -1, -1, -1, -1, -1};
alignas(16) constexpr int8_t kPickB[16] = {-1, -1, -1, 2, 8, 14, -1, -1, -1, -1, -1, 3, 9, 15, -1, -1};
alignas(16) constexpr int8_t kPickC[16] = {-1, -1, -1, -1, -1, -1, 4, 10, -1, -1, -1, -1, -1, -1, 5, 11};
alignas(16) constexpr int8_t kBitOf[16] = {1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128};
alignas(16) constexpr int8_t kHighHalf[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};

__attribute__((target("ssse3"))) inline __m128i load16(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// One group of eight, of which the first `skip` lanes are left out (they
// belong to the group before); returns its unmasked sum and adds its
// unmasked count.
__attribute__((target("ssse3,popcnt"))) inline unsigned scanGroupSsse3(const uint8_t* states,
                                                                       const PpmdSymbolMask& mask, unsigned& count,
                                                                       unsigned skip = 0) {
  alignas(16) static constexpr int8_t kLane[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0};
  const __m128i v = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(load16(states), load16(kPickA)),
                                              _mm_shuffle_epi8(load16(states + 16), load16(kPickB))),
                                 _mm_shuffle_epi8(load16(states + 32), load16(kPickC)));
  const __m128i byteIndex = _mm_and_si128(_mm_srli_epi16(v, 3), _mm_set1_epi8(0x1f));  // 0..31, below bit 7
  const __m128i inHigh = _mm_cmpgt_epi8(byteIndex, _mm_set1_epi8(15));
  const __m128i maskByte = _mm_or_si128(_mm_andnot_si128(inHigh, _mm_shuffle_epi8(load16(mask.bits), byteIndex)),
                                        _mm_and_si128(inHigh, _mm_shuffle_epi8(load16(mask.bits + 16), byteIndex)));
  const __m128i bit = _mm_shuffle_epi8(load16(kBitOf), _mm_and_si128(v, _mm_set1_epi8(7)));
  const __m128i skipped = _mm_cmpgt_epi8(_mm_set1_epi8(char(skip)), load16(kLane));
  const __m128i masked = _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(maskByte, bit), bit), skipped);  // bytes 0..7 count
  const __m128i keep = _mm_andnot_si128(_mm_slli_si128(masked, 8), load16(kHighHalf));
  const __m128i sums = _mm_sad_epu8(_mm_and_si128(v, keep), _mm_setzero_si128());
  count += 8u - unsigned(__builtin_popcount(unsigned(_mm_movemask_epi8(masked)) & 0xffu));
  return unsigned(_mm_extract_epi16(sums, 4));
}

// The states left after whole steps: a group of eight, then the last few.
// When states came before them, the last few are read as the final eight
// states with the earlier lanes left out, which stays inside the states.
__attribute__((target("ssse3,popcnt"))) inline void scanRest(const uint8_t* states, unsigned n, bool after,
                                                             const PpmdSymbolMask& mask, unsigned g, unsigned& total,
                                                             unsigned& count, PpmdUnmaskedScan& out) {
  if (n >= 8) {
    const unsigned sum = scanGroupSsse3(states, mask, count);
    out.setGroup(g++, sum);
    total += sum;
    n -= 8;
    states += 8 * kStateSize;
    after = true;
  }
  if (n != 0) {
    unsigned sum;
    if (after) {
      sum = scanGroupSsse3(states - (8 - n) * kStateSize, mask, count, 8 - n);
    } else {
      unsigned left;
      scanGroupPlain(states, n, mask, sum, left);
      count += left;
    }
    out.setGroup(g, sum);
    total += sum;
  }
  out.total = total;
  out.count = count;
}

__attribute__((target("ssse3,popcnt"))) void scanSsse3(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask,
                                                       PpmdUnmaskedScan& out) {
  const bool after = n >= 16;
  unsigned total = 0, count = 0, g = 0;
  for (; n >= 16; n -= 8, states += 8 * kStateSize, ++g) {
    const unsigned sum = scanGroupSsse3(states, mask, count);
    out.setGroup(g, sum);
    total += sum;
  }
  scanRest(states, n, after, mask, g, total, count, out);
}

__attribute__((target("avx2"))) inline __m256i broadcast16(const void* p) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(p)));
}

// 16 bytes at p in the low lane, the same bytes of the next group in the high lane.
__attribute__((target("avx2"))) inline __m256i lanes(const uint8_t* p) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(load16(p)), load16(p + 8 * kStateSize), 1);
}

// Sixteen states per step: states 0..7 in the low lane, 8..15 in the high one.
// The total and the count stay in vector registers until the end; a mask byte
// comes from whichever 16-byte half of the mask holds it, the other lookup
// giving zero (a shuffle index with its top bit set reads as zero).
__attribute__((target("avx2,popcnt"))) void scanAvx2(const uint8_t* states, unsigned n, const PpmdSymbolMask& mask,
                                                     PpmdUnmaskedScan& out) {
  const __m256i pickA = broadcast16(kPickA), pickB = broadcast16(kPickB), pickC = broadcast16(kPickC);
  const __m256i bitOf = broadcast16(kBitOf), highHalf = broadcast16(kHighHalf);
  const __m256i maskLo = broadcast16(mask.bits), maskHi = broadcast16(mask.bits + 16);
  const bool after = n >= 16;
  unsigned g = 0;
  __m256i sums = _mm256_setzero_si256();
  __m256i maskedLanes = _mm256_setzero_si256();  // per byte: masked states seen (bytes 0..7 of each lane)
  for (; n >= 16; n -= 16, states += 16 * kStateSize, g += 2) {
    const __m256i v = _mm256_or_si256(
        _mm256_or_si256(_mm256_shuffle_epi8(lanes(states), pickA), _mm256_shuffle_epi8(lanes(states + 16), pickB)),
        _mm256_shuffle_epi8(lanes(states + 32), pickC));
    const __m256i byteIndex = _mm256_and_si256(_mm256_srli_epi16(v, 3), _mm256_set1_epi8(0x1f));
    // 0..15 become 0x70..0x7f (kept), 16..31 become 0x80..0x8f (zero); and
    // 16..31 become 0..15 while 0..15 turn negative (zero).
    const __m256i maskByte =
        _mm256_or_si256(_mm256_shuffle_epi8(maskLo, _mm256_adds_epu8(byteIndex, _mm256_set1_epi8(0x70))),
                        _mm256_shuffle_epi8(maskHi, _mm256_sub_epi8(byteIndex, _mm256_set1_epi8(16))));
    const __m256i bit = _mm256_shuffle_epi8(bitOf, _mm256_and_si256(v, _mm256_set1_epi8(7)));
    const __m256i masked = _mm256_cmpeq_epi8(_mm256_and_si256(maskByte, bit), bit);
    const __m256i keep = _mm256_andnot_si256(_mm256_slli_si256(masked, 8), highHalf);
    const __m256i groupSums = _mm256_sad_epu8(_mm256_and_si256(v, keep), _mm256_setzero_si256());
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.groupSlots + 2 * g), groupSums);  // groups g and g + 1
    sums = _mm256_add_epi64(sums, groupSums);
    maskedLanes = _mm256_sub_epi8(maskedLanes, masked);  // a masked byte is -1
  }
  unsigned total = 0, count = 0;
  if (g != 0) {
    // At most 16 steps: a byte counter stays below 256.
    const __m256i maskedSums =
        _mm256_sad_epu8(_mm256_andnot_si256(highHalf, maskedLanes), _mm256_setzero_si256());
    const unsigned maskedStates = unsigned(_mm256_extract_epi64(maskedSums, 0) + _mm256_extract_epi64(maskedSums, 2));
    total = unsigned(_mm256_extract_epi64(sums, 1) + _mm256_extract_epi64(sums, 3));
    count = 8 * g - maskedStates;
  }
  scanRest(states, n, after, mask, g, total, count, out);
}

// The frequencies of eight states summed: the same gathering shuffles as the
// escape pass, no exclusions.
__attribute__((target("ssse3"))) unsigned skipSsse3(const uint8_t* states, unsigned n, unsigned count,
                                                    unsigned& sum) {
  const __m128i pickA = load16(kPickA), pickB = load16(kPickB), pickC = load16(kPickC);
  const __m128i highHalf = load16(kHighHalf);
  unsigned passed = 0;
  for (; passed + 8 < n; passed += 8) {
    const uint8_t* s = states + passed * kStateSize;
    const __m128i v = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(load16(s), pickA), _mm_shuffle_epi8(load16(s + 16), pickB)),
        _mm_shuffle_epi8(load16(s + 32), pickC));
    const unsigned group = unsigned(_mm_extract_epi16(_mm_sad_epu8(_mm_and_si128(v, highHalf), _mm_setzero_si128()), 4));
    if (sum + group > count) break;
    sum += group;
  }
  return passed;
}

PpmdSkipFn chooseSkip() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3") ? skipSsse3 : skipPlain;
}

PpmdScanFn chooseScan() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return scanAvx2;
  if (__builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt")) return scanSsse3;
  return scanPlain;
}
#endif

}  // namespace

PpmdScanFn bestUnmaskedScan() {
#if defined(__x86_64__)
  return chooseScan();
#else
  return scanPlain;
#endif
}

bool scanUnmaskedStatesWith(PpmdScanKernel kernel, const uint8_t* states, unsigned n, const PpmdSymbolMask& mask,
                            PpmdUnmaskedScan& out) {
  switch (kernel) {
    case PpmdScanKernel::Plain: scanPlain(states, n, mask, out); return true;
#if defined(__x86_64__)
    case PpmdScanKernel::Ssse3:
      __builtin_cpu_init();
      if (!__builtin_cpu_supports("ssse3") || !__builtin_cpu_supports("popcnt")) return false;
      scanSsse3(states, n, mask, out);
      return true;
    case PpmdScanKernel::Avx2:
      __builtin_cpu_init();
      if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("popcnt")) return false;
      scanAvx2(states, n, mask, out);
      return true;
#endif
    default: return false;
  }
}

PpmdSkipFn bestStateSkip() {
#if defined(__x86_64__)
  return chooseSkip();
#else
  return skipPlain;
#endif
}

bool skipStatesAtOrBelowWith(PpmdScanKernel kernel, const uint8_t* states, unsigned n, unsigned count, unsigned& sum,
                             unsigned& passed) {
  switch (kernel) {
    case PpmdScanKernel::Plain: passed = skipPlain(states, n, count, sum); return true;
#if defined(__x86_64__)
    case PpmdScanKernel::Ssse3:
    case PpmdScanKernel::Avx2:
      __builtin_cpu_init();
      if (!__builtin_cpu_supports("ssse3")) return false;
      passed = skipSsse3(states, n, count, sum);
      return true;
#endif
    default: return false;
  }
}

}  // namespace unrar::rar3
