// The compression step of BLAKE2sp's eight leaves, run on all eight at once.
// Each kernel is built for one instruction set and chosen at run time by
// blake2sp.cpp; they give the same results bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar::blake2sp_detail {

inline constexpr size_t kLeaves = 8;
inline constexpr size_t kBlockBytes = 64;                      // one leaf block
inline constexpr size_t kStripeBytes = kLeaves * kBlockBytes;  // one block per leaf

inline constexpr uint32_t kIv[8] = {0x6A09E667u, 0xBB67AE85u, 0x3C6EF372u, 0xA54FF53Au,
                                    0x510E527Fu, 0x9B05688Cu, 0x1F83D9ABu, 0x5BE0CD19u};

// The eight leaves' chaining values, word-major: word w of leaf i is
// words[w * kLeaves + i], so one word of every leaf is one 256-bit row.
struct LeafStates {
  alignas(32) uint32_t words[8 * kLeaves];
};

// Per-leaf block counter and finalisation flags for one compression, used
// when the leaves end at different places (the last one or two stripes).
struct LaneCounters {
  uint32_t countLow[kLeaves];   // bytes fed to the leaf so far, this block included
  uint32_t countHigh[kLeaves];
  uint32_t lastBlock[kLeaves];  // all ones on the leaf's final block
  uint32_t lastNode[kLeaves];   // all ones on the final block of the last leaf
};

struct Kernel {
  // Compresses whole stripes (leaf i takes the 64 bytes at 64 * i of each
  // stripe), none of them final; every leaf has fed `fedBefore` bytes before.
  void (*stripes)(LeafStates& h, const uint8_t* data, size_t stripeCount, uint64_t fedBefore);
  // Compresses one stripe with per-leaf counters and flags.
  void (*lanes)(LeafStates& h, const uint8_t* stripe, const LaneCounters& counters);
  // Compresses one block of a single chain (the root): `count` bytes fed so
  // far including this block; the flags are all ones or zero.
  void (*single)(uint32_t h[8], const uint8_t* block, uint64_t count, uint32_t lastBlock, uint32_t lastNode);
};

extern const Kernel kPlainKernel;
// Null where the compiler cannot build them (not x86-64).
extern const Kernel* const kSse41Kernel;
extern const Kernel* const kAvx2Kernel;

// The plain kernel's single-chain compression with flags as booleans (the
// tests' reference builds on it): `count` bytes fed so far including this block.
void compressOne(uint32_t h[8], const uint8_t block[kBlockBytes], uint64_t count, bool lastBlock, bool lastNode);

}  // namespace unrar::blake2sp_detail
