// The SSE4.1 kernel for processors without AVX2: a 128-bit register holds
// one word of four leaves, so the eight leaves take two passes of the rounds
// per stripe, four leaves per pass instead of one. Built with
// SSE4.1 enabled; blake2sp.cpp calls it only when the processor has it.
#include "hash/blake2sp_kernels.h"

#if defined(__x86_64__) && defined(__SSE4_1__)
#include "hash/blake2s_quad.h"

namespace unrar::blake2sp_detail {

namespace {

constexpr size_t kLanes = 4;

// Words 0..15 of leaves first..first+3, one word of the four per register.
inline void loadMessage(const uint8_t* stripe, size_t first, __m128i m[16]) {
  for (size_t quarter = 0; quarter < 4; ++quarter) {
    __m128i r[kLanes];
    for (size_t i = 0; i < kLanes; ++i)
      r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stripe + (first + i) * kBlockBytes + 16 * quarter));
    const __m128i t0 = _mm_unpacklo_epi32(r[0], r[1]);
    const __m128i t1 = _mm_unpackhi_epi32(r[0], r[1]);
    const __m128i t2 = _mm_unpacklo_epi32(r[2], r[3]);
    const __m128i t3 = _mm_unpackhi_epi32(r[2], r[3]);
    m[4 * quarter + 0] = _mm_unpacklo_epi64(t0, t2);
    m[4 * quarter + 1] = _mm_unpackhi_epi64(t0, t2);
    m[4 * quarter + 2] = _mm_unpacklo_epi64(t1, t3);
    m[4 * quarter + 3] = _mm_unpackhi_epi64(t1, t3);
  }
}

inline __m128i loadLanes(const uint32_t* v) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(v)); }

inline void loadStates(const LeafStates& s, size_t first, __m128i h[8]) {
  for (size_t w = 0; w < 8; ++w) h[w] = loadLanes(s.words + w * kLeaves + first);
}

inline void storeStates(LeafStates& s, size_t first, const __m128i h[8]) {
  for (size_t w = 0; w < 8; ++w) _mm_storeu_si128(reinterpret_cast<__m128i*>(s.words + w * kLeaves + first), h[w]);
}

void sse41Stripes(LeafStates& states, const uint8_t* data, size_t stripeCount, uint64_t fedBefore) {
  const __m128i zero = _mm_setzero_si128();
  for (size_t first = 0; first < kLeaves; first += kLanes) {
    __m128i h[8], m[16];
    loadStates(states, first, h);
    for (size_t s = 0; s < stripeCount; ++s) {
      loadMessage(data + s * kStripeBytes, first, m);
      const uint64_t count = fedBefore + (s + 1) * kBlockBytes;
      compressRounds<QuadOps>(h, m, QuadOps::set1(static_cast<uint32_t>(count)),
                              QuadOps::set1(static_cast<uint32_t>(count >> 32)), zero, zero);
    }
    storeStates(states, first, h);
  }
}

void sse41Lanes(LeafStates& states, const uint8_t* stripe, const LaneCounters& c) {
  for (size_t first = 0; first < kLeaves; first += kLanes) {
    __m128i h[8], m[16];
    loadStates(states, first, h);
    loadMessage(stripe, first, m);
    compressRounds<QuadOps>(h, m, loadLanes(c.countLow + first), loadLanes(c.countHigh + first),
                            loadLanes(c.lastBlock + first), loadLanes(c.lastNode + first));
    storeStates(states, first, h);
  }
}

const Kernel kSse41 = {sse41Stripes, sse41Lanes, compressRows};

}  // namespace

const Kernel* const kSse41Kernel = &kSse41;

}  // namespace unrar::blake2sp_detail

#else

namespace unrar::blake2sp_detail {
const Kernel* const kSse41Kernel = nullptr;
}

#endif
