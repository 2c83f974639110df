#include "hash/data_hasher.h"

#include "hash/crc32.h"

namespace unrar {

DataHasher::DataHasher(bool withBlake2) {
  if (withBlake2) blake2_.emplace();
}

void DataHasher::update(const uint8_t* data, size_t n) {
  crc_ = crc32Update(crc_, data, n);
  if (blake2_) blake2_->update(data, n);
}

Blake2Digest DataHasher::blake2() {
  if (!blake2_) return Blake2Digest{};
  const Blake2Digest out = blake2_->finish();
  blake2_.reset();
  return out;
}

}  // namespace unrar
