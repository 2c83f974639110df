// A ByteSource wrapper that counts what the source delivers, so a decoder can
// tell how far past the end of the packed data it has read.
#pragma once

#include <cstdint>

#include "unpack/decoder.h"

namespace unrar::rar3 {

class CountingSource : public ByteSource {
 public:
  explicit CountingSource(ByteSource& inner) : inner_(inner) {}
  size_t read(uint8_t* buf, size_t n) override {
    size_t got = inner_.read(buf, n);
    delivered_ += got;
    if (got == 0) done_ = true;
    return got;
  }
  bool failed() const override { return inner_.failed(); }

  // Bytes a reader at bit position `bitPos` has consumed beyond the data
  // (0 while the source may still have more).
  uint64_t bytesPast(uint64_t bitPos) const {
    uint64_t used = (bitPos + 7) / 8;
    return done_ && used > delivered_ ? used - delivered_ : 0;
  }
  // Whole bytes left after bit position `bitPos`; UINT64_MAX while unknown.
  uint64_t bytesLeft(uint64_t bitPos) const {
    if (!done_) return UINT64_MAX;
    uint64_t used = bitPos / 8;
    return used < delivered_ ? delivered_ - used : 0;
  }

 private:
  ByteSource& inner_;
  uint64_t delivered_ = 0;
  bool done_ = false;
};

}  // namespace unrar::rar3
