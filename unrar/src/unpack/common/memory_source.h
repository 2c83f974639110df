// A ByteSource over bytes already in memory (a filter record, a packed
// comment). The caller keeps the bytes alive while the source is read.
#pragma once

#include <cstring>

#include "unpack/common/byte_stream.h"

namespace unrar {

class MemorySource : public ByteSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  size_t read(uint8_t* buf, size_t n) override {
    const size_t take = n < left_ ? n : left_;
    if (take) std::memcpy(buf, data_, take);
    data_ += take;
    left_ -= take;
    return take;
  }

 private:
  const uint8_t* data_;
  size_t left_;
};

}  // namespace unrar
