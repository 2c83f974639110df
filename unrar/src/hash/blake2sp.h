// BLAKE2sp with a 32-byte digest: eight BLAKE2s leaves, leaf i taking every
// eighth 64-byte block starting at block i, and a root hashing the eight
// leaf digests. Keys of 1 to 32 bytes are accepted. The leaves run side by
// side on the widest vector kernel the processor has (chosen at run time).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hash/blake2sp_kernels.h"

namespace unrar {

using Blake2Digest = std::array<uint8_t, 32>;

enum class Blake2spKernel { Plain, Sse41, Avx2 };

// True when this build and this processor can run the kernel.
bool blake2spKernelAvailable(Blake2spKernel kernel);
// The fastest available kernel (checked once).
Blake2spKernel blake2spBestKernel();

class Blake2sp {
 public:
  static constexpr size_t kMaxKeyBytes = 32;

  // An unkeyed hash on the fastest kernel.
  Blake2sp() : Blake2sp({}, blake2spBestKernel()) {}
  // A key longer than kMaxKeyBytes is cut to its first kMaxKeyBytes bytes;
  // an unavailable kernel falls back to the plain one.
  Blake2sp(std::span<const uint8_t> key, Blake2spKernel kernel);

  void update(const uint8_t* data, size_t n);
  // The digest of everything given to update. The hash is then spent.
  Blake2Digest finish();

 private:
  // The last leaf block of every leaf must be compressed with the final
  // flag, and only finish() knows which it is; so up to two stripes stay
  // here until more data shows they are not the last.
  static constexpr size_t kHeldBytes = 2 * blake2sp_detail::kStripeBytes;

  const blake2sp_detail::Kernel* kernel_;  // the instruction set chosen
  blake2sp_detail::LeafStates leaves_;     // chaining values of the eight leaves
  uint64_t fedPerLeaf_ = 0;                // bytes each leaf has compressed (all equal: whole stripes only)
  size_t held_ = 0;                        // bytes waiting in heldBytes_
  uint8_t keyBytes_ = 0;                   // key length, part of every node's parameters
  alignas(32) uint8_t heldBytes_[kHeldBytes];
};

}  // namespace unrar
