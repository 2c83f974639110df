// Checksums of an entry's unpacked data: CRC-32 always, BLAKE2sp when the
// header carries a BLAKE2sp digest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "hash/blake2sp.h"

namespace unrar {

class DataHasher {
 public:
  explicit DataHasher(bool withBlake2);
  DataHasher(const DataHasher&) = delete;
  DataHasher& operator=(const DataHasher&) = delete;

  void update(const uint8_t* data, size_t n);
  uint32_t crc() const { return crc_; }
  // Finishes the BLAKE2sp digest (only once; the hasher is then spent).
  Blake2Digest blake2();

 private:
  uint32_t crc_ = 0;
  std::optional<Blake2sp> blake2_;
};

}  // namespace unrar
