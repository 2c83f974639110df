#include "hash/crc32_clmul.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace unrar {

#if defined(__x86_64__)

namespace {

// Polynomials below are in the reflected form the CRC uses: a 32-bit value v
// stands for sum(bit 31-m of v) * x^m, so 0x80000000 is x^0 and the
// generator's low terms are 0xEDB88320.
//
// x^k mod P: start from 1 and multiply by x k times; multiplying by x is a
// right shift, and a coefficient leaving x^31 becomes x^32, which is
// replaced by its residue 0xEDB88320.
constexpr uint32_t xPowModP(unsigned k) {
  uint32_t r = 0x80000000u;
  for (unsigned i = 0; i < k; ++i) r = (r >> 1) ^ ((r & 1u) ? 0xEDB88320u : 0u);
  return r;
}

// The 128-bit register, loaded little-endian, holds a polynomial whose low
// 64-bit half (the earlier message bytes) carries degrees 127..64 and the
// high half degrees 63..0: X = Q0*x^64 + Q1. Moving X forward by d bits
// means computing X*x^d = Q0*x^(d+64) + Q1*x^d modulo P.
//
// A carry-less product of two reflected 64-bit halves read back as a
// reflected 128-bit value is A*B*x (bit 127 stays empty), and a 32-bit
// constant K stored in a half's low bits stands for K*x^32. So Q*K reads as
// Q*K*x^33, and the constants that move Q0 and Q1 by d bits are
// x^(d+64-33) = x^(d+31) and x^(d-33), each reduced mod P. The products have
// degree at most 127 and fit the register.
struct FoldConstants {
  uint64_t forLow;
  uint64_t forHigh;
};

constexpr FoldConstants foldBy(unsigned bits) { return {xPowModP(bits + 31), xPowModP(bits - 33)}; }

constexpr FoldConstants kFold128 = foldBy(128);    // one block ahead
constexpr FoldConstants kFold256 = foldBy(256);    // two blocks ahead
constexpr FoldConstants kFold512 = foldBy(512);    // four blocks ahead (four lanes)
constexpr FoldConstants kFold1024 = foldBy(1024);  // eight blocks ahead (four wide lanes)

__attribute__((target("pclmul,sse4.1"))) inline __m128i load(const FoldConstants& k) {
  return _mm_set_epi64x(static_cast<long long>(k.forHigh), static_cast<long long>(k.forLow));
}

// x*x^d + next (mod P, still 128 bits wide).
__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i x, __m128i k, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
  const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i block(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Folds the whole 16-byte blocks left after done, one at a time, into x.
__attribute__((target("pclmul,sse4.1"))) size_t foldRemainingBlocks(__m128i x, const uint8_t* data, size_t n,
                                                                     size_t done, uint8_t folded[16]) {
  const __m128i by128 = load(kFold128);
  for (; n - done >= 16; done += 16) x = fold(x, by128, block(data + done));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(folded), x);
  return done;
}

// The register's start value, XORed into the first four bytes, counts as
// the message prefix it stands for.
__attribute__((target("pclmul,sse4.1"))) __m128i startValue(uint32_t crc) {
  return _mm_cvtsi32_si128(static_cast<int>(~crc));
}

__attribute__((target("pclmul,sse4.1"))) size_t foldBlocks(uint32_t crc, const uint8_t* data, size_t n,
                                                            uint8_t folded[16]) {
  __m128i lane0 = _mm_xor_si128(block(data), startValue(crc));
  __m128i lane1 = block(data + 16);
  __m128i lane2 = block(data + 32);
  __m128i lane3 = block(data + 48);
  size_t done = 64;

  // Four independent lanes keep the multiplier busy; each lane jumps over
  // the other three, 512 bits at a time.
  const __m128i by512 = load(kFold512);
  for (; n - done >= 64; done += 64) {
    lane0 = fold(lane0, by512, block(data + done));
    lane1 = fold(lane1, by512, block(data + done + 16));
    lane2 = fold(lane2, by512, block(data + done + 32));
    lane3 = fold(lane3, by512, block(data + done + 48));
  }

  const __m128i by128 = load(kFold128);
  __m128i x = fold(lane0, by128, lane1);
  x = fold(x, by128, lane2);
  x = fold(x, by128, lane3);
  return foldRemainingBlocks(x, data, n, done, folded);
}

// The same folding on 256-bit registers, each holding two consecutive
// blocks that fold with the same constants.
__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) inline __m256i loadWide(const FoldConstants& k) {
  const auto low = static_cast<long long>(k.forLow);
  const auto high = static_cast<long long>(k.forHigh);
  return _mm256_set_epi64x(high, low, high, low);
}

__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) inline __m256i foldWide(__m256i x, __m256i k, __m256i next) {
  const __m256i low = _mm256_clmulepi64_epi128(x, k, 0x00);
  const __m256i high = _mm256_clmulepi64_epi128(x, k, 0x11);
  return _mm256_xor_si256(_mm256_xor_si256(low, high), next);
}

__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) inline __m256i blockPair(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1"))) size_t foldBlocksWide(uint32_t crc, const uint8_t* data,
                                                                                size_t n, uint8_t folded[16]) {
  __m256i lane0 = _mm256_xor_si256(blockPair(data), _mm256_zextsi128_si256(startValue(crc)));
  __m256i lane1 = blockPair(data + 32);
  __m256i lane2 = blockPair(data + 64);
  __m256i lane3 = blockPair(data + 96);
  size_t done = 128;

  // Four lanes of two blocks: each block jumps the other seven, 1024 bits.
  const __m256i by1024 = loadWide(kFold1024);
  for (; n - done >= 128; done += 128) {
    lane0 = foldWide(lane0, by1024, blockPair(data + done));
    lane1 = foldWide(lane1, by1024, blockPair(data + done + 32));
    lane2 = foldWide(lane2, by1024, blockPair(data + done + 64));
    lane3 = foldWide(lane3, by1024, blockPair(data + done + 96));
  }

  // Each lane's two blocks move onto the next lane's two, 256 bits ahead;
  // then the earlier block of the last lane folds into the later one.
  const __m256i by256 = loadWide(kFold256);
  __m256i pair = foldWide(lane0, by256, lane1);
  pair = foldWide(pair, by256, lane2);
  pair = foldWide(pair, by256, lane3);
  const __m128i x =
      fold(_mm256_castsi256_si128(pair), load(kFold128), _mm256_extracti128_si256(pair, 1));
  return foldRemainingBlocks(x, data, n, done, folded);
}

// Below this the wide lanes' set-up costs more than they save.
constexpr size_t kWideMinLength = 256;

bool wideFoldAvailable() {
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
  }();
  return available;
}

}  // namespace

bool crc32FoldAvailable() {
  // The processor is looked at here too, in case the first CRC runs from a
  // static constructor before the run-time library has done so.
  static const bool available = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  }();
  return available;
}

size_t crc32FoldBlocks(uint32_t crc, const uint8_t* data, size_t n, uint8_t folded[16]) {
  if (n >= kWideMinLength && wideFoldAvailable()) return foldBlocksWide(crc, data, n, folded);
  return foldBlocks(crc, data, n, folded);
}

#else

bool crc32FoldAvailable() { return false; }

size_t crc32FoldBlocks(uint32_t, const uint8_t*, size_t, uint8_t*) { return 0; }

#endif

}  // namespace unrar
