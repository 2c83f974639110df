#include "unpack/common/bit_reader.h"

#include <cstring>

namespace unrar {

BitReader::BitReader(size_t capacity)
    : buf_(new uint8_t[capacity + kPadding]), capacity_(capacity) {}

void BitReader::start(ByteSource& source) {
  source_ = &source;
  base_ = 0;
  loaded_ = 0;
  bitPos_ = 0;
  sourceDone_ = false;
  failed_ = false;
  std::memset(buf_.get(), 0, kPadding);
}

bool BitReader::refill(size_t bytes) {
  if (failed_) return false;
  if (sourceDone_ || source_ == nullptr) return true;
  // Drop consumed bytes so the buffer always has room for `bytes` more.
  size_t drop = bitPos_ >> 3;
  if (drop > loaded_) drop = loaded_;
  if (drop > 0) {
    std::memmove(buf_.get(), buf_.get() + drop, loaded_ - drop);
    loaded_ -= drop;
    bitPos_ -= drop * 8;
    base_ += drop;
  }
  do {
    size_t got = source_->read(buf_.get() + loaded_, capacity_ - loaded_);
    if (got == 0) {
      sourceDone_ = true;
      failed_ = source_->failed();
      break;
    }
    loaded_ += got;
  } while (loaded_ < bytes);
  std::memset(buf_.get() + loaded_, 0, kPadding);
  return !failed_;
}

}  // namespace unrar
