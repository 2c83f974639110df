// The AVX2 kernel: one 256-bit register holds the same word of all eight
// leaves, so a single pass of the rounds compresses a whole stripe. This is
// where BLAKE2sp's speed comes from; a leaf at a time, the rounds leave most
// of each register idle. Built with AVX2 enabled; blake2sp.cpp calls it only
// when the processor has AVX2.
#include "hash/blake2sp_kernels.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include <immintrin.h>

#include "hash/blake2s_quad.h"

namespace unrar::blake2sp_detail {

namespace {

struct RowOps {
  static __m256i add(__m256i a, __m256i b) { return _mm256_add_epi32(a, b); }
  static __m256i xor_(__m256i a, __m256i b) { return _mm256_xor_si256(a, b); }
  static __m256i set1(uint32_t a) { return _mm256_set1_epi32(static_cast<int>(a)); }
  // Whole-byte rotations are one shuffle; the others two shifts and an or.
  static __m256i rotr16(__m256i a) {
    return _mm256_shuffle_epi8(a, _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3, 0, 1,
                                                   6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13));
  }
  static __m256i rotr8(__m256i a) {
    return _mm256_shuffle_epi8(a, _mm256_setr_epi8(1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12, 1, 2, 3, 0,
                                                   5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12));
  }
  static __m256i rotr12(__m256i a) { return _mm256_or_si256(_mm256_srli_epi32(a, 12), _mm256_slli_epi32(a, 20)); }
  static __m256i rotr7(__m256i a) { return _mm256_or_si256(_mm256_srli_epi32(a, 7), _mm256_slli_epi32(a, 25)); }
};

// Eight rows (one leaf's eight consecutive words each) become eight
// columns (one word of every leaf each).
inline void transpose(__m256i r[8]) {
  __m256i t[8], u[8];
  for (size_t i = 0; i < 8; i += 2) {
    t[i] = _mm256_unpacklo_epi32(r[i], r[i + 1]);
    t[i + 1] = _mm256_unpackhi_epi32(r[i], r[i + 1]);
  }
  for (size_t i = 0; i < 8; i += 4) {
    u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
    u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
    u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
    u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
  }
  for (size_t i = 0; i < 4; ++i) {
    r[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
    r[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
  }
}

inline void loadMessage(const uint8_t* stripe, __m256i m[16]) {
  for (size_t half = 0; half < 2; ++half) {
    __m256i* rows = m + 8 * half;
    for (size_t leaf = 0; leaf < kLeaves; ++leaf)
      rows[leaf] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(stripe + leaf * kBlockBytes + 32 * half));
    transpose(rows);
  }
}

inline void loadStates(const LeafStates& s, __m256i h[8]) {
  for (size_t w = 0; w < 8; ++w) h[w] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s.words + w * kLeaves));
}

inline void storeStates(LeafStates& s, const __m256i h[8]) {
  for (size_t w = 0; w < 8; ++w) _mm256_store_si256(reinterpret_cast<__m256i*>(s.words + w * kLeaves), h[w]);
}

inline __m256i loadLanes(const uint32_t v[kLeaves]) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
}

void avx2Stripes(LeafStates& states, const uint8_t* data, size_t stripeCount, uint64_t fedBefore) {
  __m256i h[8], m[16];
  loadStates(states, h);
  const __m256i zero = _mm256_setzero_si256();
  for (size_t s = 0; s < stripeCount; ++s) {
    loadMessage(data + s * kStripeBytes, m);
    const uint64_t count = fedBefore + (s + 1) * kBlockBytes;
    compressRounds<RowOps>(h, m, RowOps::set1(static_cast<uint32_t>(count)),
                           RowOps::set1(static_cast<uint32_t>(count >> 32)), zero, zero);
  }
  storeStates(states, h);
}

void avx2Lanes(LeafStates& states, const uint8_t* stripe, const LaneCounters& c) {
  __m256i h[8], m[16];
  loadStates(states, h);
  loadMessage(stripe, m);
  compressRounds<RowOps>(h, m, loadLanes(c.countLow), loadLanes(c.countHigh), loadLanes(c.lastBlock),
                         loadLanes(c.lastNode));
  storeStates(states, h);
}

const Kernel kAvx2 = {avx2Stripes, avx2Lanes, compressRows};

}  // namespace

const Kernel* const kAvx2Kernel = &kAvx2;

}  // namespace unrar::blake2sp_detail

#else

namespace unrar::blake2sp_detail {
const Kernel* const kAvx2Kernel = nullptr;
}

#endif
