// 128-bit lane operations for the vector kernels, and a BLAKE2s compression
// of a single chain with its sixteen working words held as four rows of
// four, for the root node (eight times fewer blocks than the leaves, but
// strictly one after another, so its time counts on short entries).
//
// Internal linkage throughout: the including file is built for SSE4.1 or
// AVX2 and its copy must stay its own.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "hash/blake2s_rounds.h"

namespace unrar::blake2sp_detail {
namespace {

struct QuadOps {
  static __m128i add(__m128i a, __m128i b) { return _mm_add_epi32(a, b); }
  static __m128i xor_(__m128i a, __m128i b) { return _mm_xor_si128(a, b); }
  static __m128i set1(uint32_t a) { return _mm_set1_epi32(static_cast<int>(a)); }
  // Whole-byte rotations are one shuffle; the others two shifts and an or.
  static __m128i rotr16(__m128i a) {
    return _mm_shuffle_epi8(a, _mm_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13));
  }
  static __m128i rotr8(__m128i a) {
    return _mm_shuffle_epi8(a, _mm_setr_epi8(1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12));
  }
  static __m128i rotr12(__m128i a) { return _mm_or_si128(_mm_srli_epi32(a, 12), _mm_slli_epi32(a, 20)); }
  static __m128i rotr7(__m128i a) { return _mm_or_si128(_mm_srli_epi32(a, 7), _mm_slli_epi32(a, 25)); }
};

inline __m128i words(const uint32_t* m, size_t a, size_t b, size_t c, size_t d) {
  return _mm_setr_epi32(static_cast<int>(m[a]), static_cast<int>(m[b]), static_cast<int>(m[c]), static_cast<int>(m[d]));
}

void compressRows(uint32_t h[8], const uint8_t block[kBlockBytes], uint64_t count, uint32_t lastBlock,
                  uint32_t lastNode) {
  uint32_t m[16];
  std::memcpy(m, block, sizeof m);  // x86-64 is little-endian, as the message words are
  __m128i* hv = reinterpret_cast<__m128i*>(h);
  __m128i a = _mm_loadu_si128(hv), b = _mm_loadu_si128(hv + 1);
  __m128i c = _mm_setr_epi32(static_cast<int>(kIv[0]), static_cast<int>(kIv[1]), static_cast<int>(kIv[2]),
                             static_cast<int>(kIv[3]));
  __m128i d = _mm_xor_si128(_mm_setr_epi32(static_cast<int>(kIv[4]), static_cast<int>(kIv[5]),
                                           static_cast<int>(kIv[6]), static_cast<int>(kIv[7])),
                            _mm_setr_epi32(static_cast<int>(count), static_cast<int>(count >> 32),
                                           static_cast<int>(lastBlock), static_cast<int>(lastNode)));
  const __m128i a0 = a, b0 = b;
#pragma GCC unroll 10
  for (size_t r = 0; r < 10; ++r) {
    const uint8_t* s = kSigma[r];
    // Columns first, then (with rows b, c, d turned) diagonals.
    mix<QuadOps>(a, b, c, d, words(m, s[0], s[2], s[4], s[6]), words(m, s[1], s[3], s[5], s[7]));
    b = _mm_shuffle_epi32(b, _MM_SHUFFLE(0, 3, 2, 1));
    c = _mm_shuffle_epi32(c, _MM_SHUFFLE(1, 0, 3, 2));
    d = _mm_shuffle_epi32(d, _MM_SHUFFLE(2, 1, 0, 3));
    mix<QuadOps>(a, b, c, d, words(m, s[8], s[10], s[12], s[14]), words(m, s[9], s[11], s[13], s[15]));
    b = _mm_shuffle_epi32(b, _MM_SHUFFLE(2, 1, 0, 3));
    c = _mm_shuffle_epi32(c, _MM_SHUFFLE(1, 0, 3, 2));
    d = _mm_shuffle_epi32(d, _MM_SHUFFLE(0, 3, 2, 1));
  }
  _mm_storeu_si128(hv, _mm_xor_si128(a0, _mm_xor_si128(a, c)));
  _mm_storeu_si128(hv + 1, _mm_xor_si128(b0, _mm_xor_si128(b, d)));
}

}  // namespace
}  // namespace unrar::blake2sp_detail
