// The portable kernel: the eight leaves one after another, one word at a
// time. It runs where no vector kernel can, and compresses the root node.
#include <bit>

#include "hash/blake2s_rounds.h"
#include "hash/blake2sp_kernels.h"

namespace unrar::blake2sp_detail {

namespace {

struct WordOps {
  static uint32_t add(uint32_t a, uint32_t b) { return a + b; }
  static uint32_t xor_(uint32_t a, uint32_t b) { return a ^ b; }
  static uint32_t set1(uint32_t a) { return a; }
  static uint32_t rotr16(uint32_t a) { return std::rotr(a, 16); }
  static uint32_t rotr12(uint32_t a) { return std::rotr(a, 12); }
  static uint32_t rotr8(uint32_t a) { return std::rotr(a, 8); }
  static uint32_t rotr7(uint32_t a) { return std::rotr(a, 7); }
};

uint32_t loadWord(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

void compressChain(uint32_t h[8], const uint8_t* block, uint64_t count, uint32_t lastBlock, uint32_t lastNode) {
  uint32_t m[16];
  for (size_t i = 0; i < 16; ++i) m[i] = loadWord(block + 4 * i);
  compressRounds<WordOps>(h, m, static_cast<uint32_t>(count), static_cast<uint32_t>(count >> 32), lastBlock,
                          lastNode);
}

// Runs f(leaf chain) on each leaf, moving its words out of and back into
// the word-major layout.
template <class F>
void eachLeaf(LeafStates& states, F f) {
  for (size_t leaf = 0; leaf < kLeaves; ++leaf) {
    uint32_t h[8];
    for (size_t w = 0; w < 8; ++w) h[w] = states.words[w * kLeaves + leaf];
    f(leaf, h);
    for (size_t w = 0; w < 8; ++w) states.words[w * kLeaves + leaf] = h[w];
  }
}

void plainStripes(LeafStates& states, const uint8_t* data, size_t stripeCount, uint64_t fedBefore) {
  eachLeaf(states, [&](size_t leaf, uint32_t h[8]) {
    for (size_t s = 0; s < stripeCount; ++s)
      compressChain(h, data + s * kStripeBytes + leaf * kBlockBytes, fedBefore + (s + 1) * kBlockBytes, 0, 0);
  });
}

void plainLanes(LeafStates& states, const uint8_t* stripe, const LaneCounters& c) {
  eachLeaf(states, [&](size_t leaf, uint32_t h[8]) {
    const uint64_t count = (uint64_t{c.countHigh[leaf]} << 32) | c.countLow[leaf];
    compressChain(h, stripe + leaf * kBlockBytes, count, c.lastBlock[leaf], c.lastNode[leaf]);
  });
}

}  // namespace

const Kernel kPlainKernel = {plainStripes, plainLanes, compressChain};

void compressOne(uint32_t h[8], const uint8_t block[kBlockBytes], uint64_t count, bool lastBlock, bool lastNode) {
  compressChain(h, block, count, lastBlock ? ~0u : 0u, lastNode ? ~0u : 0u);
}

}  // namespace unrar::blake2sp_detail
