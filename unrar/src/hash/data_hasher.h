// Checksums of an entry's unpacked data: CRC-32 always, BLAKE2sp when the
// header carries a BLAKE2sp digest, the 16-bit checksum of the 1.4 format
// when its header does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "hash/blake2sp.h"

namespace unrar {

class DataHasher {
 public:
  explicit DataHasher(bool withBlake2, bool withChecksum14 = false);
  DataHasher(const DataHasher&) = delete;
  DataHasher& operator=(const DataHasher&) = delete;

  void update(const uint8_t* data, size_t n);
  // Whether hashing costs clearly more than copying the data (BLAKE2sp or
  // the byte-wise 1.4 checksum); CRC-32 alone runs at about memcpy speed.
  bool costly() const { return blake2_.has_value() || withChecksum14_; }
  uint32_t crc() const { return crc_; }
  uint16_t checksum14() const { return checksum14_; }
  // Finishes the BLAKE2sp digest (only once; the hasher is then spent).
  Blake2Digest blake2();

 private:
  uint32_t crc_ = 0;
  bool withChecksum14_;
  uint16_t checksum14_ = 0;
  std::optional<Blake2sp> blake2_;
};

}  // namespace unrar
