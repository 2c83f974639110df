/*
 * Carries up to three running checksums across successive update() calls, so an entry's bytes must
 * arrive in order.
 */
#include "hash/data_hasher.h"

#include "hash/crc32.h"

namespace unrar {

DataHasher::DataHasher(bool withBlake2, bool withChecksum14) : withChecksum14_(withChecksum14) {
  if (withBlake2) blake2_.emplace();
}

void DataHasher::update(const uint8_t* data, size_t n) {
  crc_ = crc32Update(crc_, data, n);
  if (blake2_) blake2_->update(data, n);
  if (withChecksum14_) {
    // Add each byte, then rotate the 16 bits left by one.
    uint16_t sum = checksum14_;
    for (size_t i = 0; i < n; ++i) {
      sum = static_cast<uint16_t>(sum + data[i]);
      // The cast drops the top bit, which the right shift brings back at the bottom: 0x8001
      // becomes 0x0003.
      sum = static_cast<uint16_t>((sum << 1) | (sum >> 15));
    }
    checksum14_ = sum;
  }
}

Blake2Digest DataHasher::blake2() {
  if (!blake2_) return Blake2Digest{};
  const Blake2Digest out = blake2_->finish();
  // Later updates now skip BLAKE2sp, and another call returns a value-initialised digest.
  blake2_.reset();
  return out;
}

}  // namespace unrar
