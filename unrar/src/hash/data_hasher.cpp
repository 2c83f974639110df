#include "hash/data_hasher.h"

#include <blake2.h>

#include "hash/crc32.h"

namespace unrar {

struct DataHasher::Blake2State {
  blake2sp_state state;
};

DataHasher::DataHasher(bool withBlake2, bool withChecksum14) : withChecksum14_(withChecksum14) {
  if (withBlake2) {
    blake2_ = std::make_unique<Blake2State>();
    blake2sp_init(&blake2_->state, 32);
  }
}

DataHasher::~DataHasher() = default;

void DataHasher::update(const uint8_t* data, size_t n) {
  crc_ = crc32Update(crc_, data, n);
  if (blake2_) blake2sp_update(&blake2_->state, data, n);
  if (withChecksum14_) {
    // Add each byte, then rotate the 16 bits left by one.
    uint16_t sum = checksum14_;
    for (size_t i = 0; i < n; ++i) {
      sum = static_cast<uint16_t>(sum + data[i]);
      sum = static_cast<uint16_t>((sum << 1) | (sum >> 15));
    }
    checksum14_ = sum;
  }
}

Blake2Digest DataHasher::blake2() {
  Blake2Digest out{};
  if (blake2_) blake2sp_final(&blake2_->state, out.data(), out.size());
  return out;
}

}  // namespace unrar
