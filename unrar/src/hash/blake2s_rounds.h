// The ten rounds of a BLAKE2s compression written once over a lane type:
// a plain uint32_t for one chain, or a vector register holding the same word
// of four or eight chains. Ops supplies add, xor, set1 and the four rotations.
//
// Everything here has internal linkage: each kernel's source file is built
// for its own instruction set, and no copy may be shared between them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hash/blake2sp_kernels.h"

namespace unrar::blake2sp_detail {
namespace {

constexpr uint8_t kSigma[10][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4}, {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13}, {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11}, {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5}, {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
};

template <class Ops, class V>
inline __attribute__((always_inline)) void mix(V& a, V& b, V& c, V& d, V x, V y) {
  a = Ops::add(Ops::add(a, b), x);
  d = Ops::rotr16(Ops::xor_(d, a));
  c = Ops::add(c, d);
  b = Ops::rotr12(Ops::xor_(b, c));
  a = Ops::add(Ops::add(a, b), y);
  d = Ops::rotr8(Ops::xor_(d, a));
  c = Ops::add(c, d);
  b = Ops::rotr7(Ops::xor_(b, c));
}

// h ^= the compression of message m with counter (countLow, countHigh) and
// finalisation flags (lastBlock, lastNode), lane by lane.
template <class Ops, class V>
inline __attribute__((always_inline)) void compressRounds(V h[8], const V m[16], V countLow, V countHigh,
                                                          V lastBlock, V lastNode) {
  V v[16];
  for (size_t i = 0; i < 8; ++i) v[i] = h[i];
  for (size_t i = 0; i < 4; ++i) v[8 + i] = Ops::set1(kIv[i]);
  v[12] = Ops::xor_(Ops::set1(kIv[4]), countLow);
  v[13] = Ops::xor_(Ops::set1(kIv[5]), countHigh);
  v[14] = Ops::xor_(Ops::set1(kIv[6]), lastBlock);
  v[15] = Ops::xor_(Ops::set1(kIv[7]), lastNode);
#pragma GCC unroll 10
  for (size_t r = 0; r < 10; ++r) {
    const uint8_t* s = kSigma[r];
    mix<Ops>(v[0], v[4], v[8], v[12], m[s[0]], m[s[1]]);
    mix<Ops>(v[1], v[5], v[9], v[13], m[s[2]], m[s[3]]);
    mix<Ops>(v[2], v[6], v[10], v[14], m[s[4]], m[s[5]]);
    mix<Ops>(v[3], v[7], v[11], v[15], m[s[6]], m[s[7]]);
    mix<Ops>(v[0], v[5], v[10], v[15], m[s[8]], m[s[9]]);
    mix<Ops>(v[1], v[6], v[11], v[12], m[s[10]], m[s[11]]);
    mix<Ops>(v[2], v[7], v[8], v[13], m[s[12]], m[s[13]]);
    mix<Ops>(v[3], v[4], v[9], v[14], m[s[14]], m[s[15]]);
  }
  for (size_t i = 0; i < 8; ++i) h[i] = Ops::xor_(h[i], Ops::xor_(v[i], v[i + 8]));
}

}  // namespace
}  // namespace unrar::blake2sp_detail
