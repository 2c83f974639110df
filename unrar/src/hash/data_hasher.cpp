#include "hash/data_hasher.h"

#include <blake2.h>

#include "hash/crc32.h"

namespace unrar {

struct DataHasher::Blake2State {
  blake2sp_state state;
};

DataHasher::DataHasher(bool withBlake2) {
  if (withBlake2) {
    blake2_ = std::make_unique<Blake2State>();
    blake2sp_init(&blake2_->state, 32);
  }
}

DataHasher::~DataHasher() = default;

void DataHasher::update(const uint8_t* data, size_t n) {
  crc_ = crc32Update(crc_, data, n);
  if (blake2_) blake2sp_update(&blake2_->state, data, n);
}

Blake2Digest DataHasher::blake2() {
  Blake2Digest out{};
  if (blake2_) blake2sp_final(&blake2_->state, out.data(), out.size());
  return out;
}

}  // namespace unrar
