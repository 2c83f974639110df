#include "hash/blake2sp.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace unrar {

using namespace blake2sp_detail;

namespace {

constexpr uint32_t kDigestBytes = 32;

// The first chaining value of a node: the IV mixed with its parameter
// block (digest length, key length, fan-out 8, depth 2, the node's offset
// and depth, and the leaves' digest length as inner length).
void initialChain(uint32_t h[8], uint8_t keyBytes, uint32_t nodeOffset, uint32_t nodeDepth) {
  const uint32_t params[8] = {kDigestBytes | (uint32_t{keyBytes} << 8) | (8u << 16) | (2u << 24), 0, nodeOffset,
                              (nodeDepth << 16) | (kDigestBytes << 24), 0, 0, 0, 0};
  for (size_t w = 0; w < 8; ++w) h[w] = kIv[w] ^ params[w];
}

void storeWord(uint8_t* p, uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, sizeof v);  // one store; the byte loop is not merged
  } else {
    for (size_t i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
}

const Kernel* kernelFor(Blake2spKernel kernel) {
  switch (kernel) {
    case Blake2spKernel::Avx2: return blake2spKernelAvailable(kernel) ? kAvx2Kernel : &kPlainKernel;
    case Blake2spKernel::Sse41: return blake2spKernelAvailable(kernel) ? kSse41Kernel : &kPlainKernel;
    case Blake2spKernel::Plain: break;
  }
  return &kPlainKernel;
}

}  // namespace

bool blake2spKernelAvailable(Blake2spKernel kernel) {
  // The processor is looked at here too, in case the first hash runs from a
  // static constructor before the run-time library has done so.
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return kAvx2Kernel != nullptr && __builtin_cpu_supports("avx2");
  }();
  static const bool sse41 = [] {
    __builtin_cpu_init();
    return kSse41Kernel != nullptr && __builtin_cpu_supports("sse4.1");
  }();
  switch (kernel) {
    case Blake2spKernel::Avx2: return avx2;
    case Blake2spKernel::Sse41: return sse41;
    case Blake2spKernel::Plain: return true;
  }
  return false;
}

Blake2spKernel blake2spBestKernel() {
  static const Blake2spKernel best = blake2spKernelAvailable(Blake2spKernel::Avx2)    ? Blake2spKernel::Avx2
                                     : blake2spKernelAvailable(Blake2spKernel::Sse41) ? Blake2spKernel::Sse41
                                                                                      : Blake2spKernel::Plain;
  return best;
}

Blake2sp::Blake2sp(std::span<const uint8_t> key, Blake2spKernel kernel) : kernel_(kernelFor(kernel)) {
  keyBytes_ = static_cast<uint8_t>(std::min(key.size(), kMaxKeyBytes));
  for (uint32_t leaf = 0; leaf < kLeaves; ++leaf) {
    uint32_t h[8];
    initialChain(h, keyBytes_, leaf, 0);
    for (size_t w = 0; w < 8; ++w) leaves_.words[w * kLeaves + leaf] = h[w];
  }
  std::memset(heldBytes_, 0, sizeof heldBytes_);
  if (keyBytes_ > 0) {
    // A keyed leaf starts with the key padded to a block: a first stripe of
    // eight such blocks.
    for (size_t leaf = 0; leaf < kLeaves; ++leaf) std::memcpy(heldBytes_ + leaf * kBlockBytes, key.data(), keyBytes_);
    held_ = kStripeBytes;
  }
}

void Blake2sp::update(const uint8_t* data, size_t n) {
  // Stripes are compressed only while more than kHeldBytes are at hand, so
  // the last one or two always wait for finish().
  while (held_ + n > kHeldBytes) {
    if (held_ >= kStripeBytes) {
      kernel_->stripes(leaves_, heldBytes_, 1, fedPerLeaf_);
      held_ -= kStripeBytes;
      std::memmove(heldBytes_, heldBytes_ + kStripeBytes, held_);
    } else if (held_ > 0) {
      const size_t fill = kStripeBytes - held_;
      std::memcpy(heldBytes_ + held_, data, fill);
      data += fill;
      n -= fill;
      kernel_->stripes(leaves_, heldBytes_, 1, fedPerLeaf_);
      held_ = 0;
    } else {
      // Straight from the caller's buffer, leaving between one and two
      // stripes behind.
      const size_t stripes = (n - kStripeBytes - 1) / kStripeBytes;
      kernel_->stripes(leaves_, data, stripes, fedPerLeaf_);
      data += stripes * kStripeBytes;
      n -= stripes * kStripeBytes;
      fedPerLeaf_ += stripes * kBlockBytes;
      continue;
    }
    fedPerLeaf_ += kBlockBytes;
  }
  if (n > 0) std::memcpy(heldBytes_ + held_, data, n);
  held_ += n;
}

Blake2Digest Blake2sp::finish() {
  std::memset(heldBytes_ + held_, 0, kHeldBytes - held_);

  // Each leaf has one or two blocks among the held bytes (none if the
  // whole input is shorter than its first block); its last one is final.
  LaneCounters first{}, second{};
  bool anySecond = false;
  bool inSecond[kLeaves] = {};
  for (size_t leaf = 0; leaf < kLeaves; ++leaf) {
    const size_t start = leaf * kBlockBytes;
    const size_t firstLength = held_ > start ? std::min(held_ - start, kBlockBytes) : 0;
    const size_t secondStart = kStripeBytes + start;
    const size_t secondLength = held_ > secondStart ? std::min(held_ - secondStart, kBlockBytes) : 0;
    inSecond[leaf] = secondLength > 0;
    anySecond |= inSecond[leaf];
    const uint32_t lastNode = leaf == kLeaves - 1 ? ~0u : 0u;

    const uint64_t firstCount = fedPerLeaf_ + firstLength;
    first.countLow[leaf] = static_cast<uint32_t>(firstCount);
    first.countHigh[leaf] = static_cast<uint32_t>(firstCount >> 32);
    first.lastBlock[leaf] = inSecond[leaf] ? 0u : ~0u;
    first.lastNode[leaf] = inSecond[leaf] ? 0u : lastNode;

    const uint64_t secondCount = fedPerLeaf_ + kBlockBytes + secondLength;
    second.countLow[leaf] = static_cast<uint32_t>(secondCount);
    second.countHigh[leaf] = static_cast<uint32_t>(secondCount >> 32);
    second.lastBlock[leaf] = ~0u;
    second.lastNode[leaf] = lastNode;
  }
  kernel_->lanes(leaves_, heldBytes_, first);
  if (anySecond) {
    // Leaves that ended in the first stripe keep what they have.
    LeafStates after = leaves_;
    kernel_->lanes(after, heldBytes_ + kStripeBytes, second);
    for (size_t leaf = 0; leaf < kLeaves; ++leaf)
      if (inSecond[leaf])
        for (size_t w = 0; w < 8; ++w) leaves_.words[w * kLeaves + leaf] = after.words[w * kLeaves + leaf];
  }

  // The root hashes the eight leaf digests: 256 bytes, four blocks.
  uint8_t digests[kLeaves * kDigestBytes];
  for (size_t leaf = 0; leaf < kLeaves; ++leaf)
    for (size_t w = 0; w < 8; ++w) storeWord(digests + leaf * kDigestBytes + 4 * w, leaves_.words[w * kLeaves + leaf]);
  uint32_t root[8];
  initialChain(root, keyBytes_, 0, 1);
  constexpr size_t kRootBlocks = sizeof digests / kBlockBytes;
  for (size_t b = 0; b < kRootBlocks; ++b) {
    const bool last = b + 1 == kRootBlocks;
    kernel_->single(root, digests + b * kBlockBytes, (b + 1) * kBlockBytes, last ? ~0u : 0u, last ? ~0u : 0u);
  }

  Blake2Digest out;
  for (size_t w = 0; w < 8; ++w) storeWord(out.data() + 4 * w, root[w]);
  held_ = 0;
  return out;
}

}  // namespace unrar
