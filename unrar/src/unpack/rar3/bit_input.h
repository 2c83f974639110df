// Streaming most-significant-bit-first reader over a ByteSource.
//
// The packed stream of one entry is pulled in large chunks. Past the end of
// the data the reader yields zero bits, and overrun() tells the decoder that it
// consumed bits that were never there, which is how truncated input is caught.
// Byte-wise reads (for the range coder) share the same position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "unpack/decoder.h"

namespace unrar::rar3 {

class BitInput {
 public:
  static constexpr size_t kChunk = 1 << 18;
  static constexpr size_t kPadding = 64;

  BitInput() : buf_(kChunk + kPadding, 0) {}

  void reset(ByteSource& src) {
    src_ = &src;
    fill_ = 0;
    bitPos_ = 0;
    eof_ = false;
    failed_ = false;
    std::memset(buf_.data(), 0, kPadding);
    refill();
  }

  // Makes at least n bytes ahead of the read position available, unless the
  // source ends first. n must stay well below kChunk.
  void ensure(size_t n) {
    if (!eof_ && fill_ - (bitPos_ >> 3) < n) refill();
  }

  uint32_t peek16() const {
    const uint8_t* p = buf_.data() + (bitPos_ >> 3);
    uint32_t v = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    return (v << (bitPos_ & 7)) >> 16;
  }
  uint32_t bits(unsigned n) {  // n in 1..16
    uint32_t v = peek16() >> (16 - n);
    bitPos_ += n;
    return v;
  }
  void skip(unsigned n) { bitPos_ += n; }
  void alignToByte() { bitPos_ = (bitPos_ + 7) & ~size_t(7); }

  // Next whole byte; the position must be byte aligned.
  uint8_t byte() {
    size_t p = bitPos_ >> 3;
    if (p >= fill_) {
      ensure(1);
      p = bitPos_ >> 3;
      if (p >= fill_) {
        bitPos_ += 8;
        return 0;
      }
    }
    bitPos_ += 8;
    return buf_[p];
  }

  // Whole bytes consumed beyond the end of the source.
  size_t bytesPastEnd() const {
    if (!eof_ || bitPos_ <= fill_ * 8) return 0;
    return (bitPos_ - fill_ * 8 + 7) / 8;
  }
  // True once more bits were consumed than the source held.
  bool overrun() const { return eof_ && bitPos_ > fill_ * 8; }
  // True when the source is exhausted and fewer than 8 bits remain.
  bool atEnd() const { return eof_ && bitPos_ + 8 > fill_ * 8; }
  bool failed() const { return failed_; }

 private:
  void refill() {
    size_t consumed = bitPos_ >> 3;
    if (consumed > fill_) consumed = fill_;
    size_t keep = fill_ - consumed;
    if (consumed > 0) std::memmove(buf_.data(), buf_.data() + consumed, keep);
    bitPos_ -= consumed * 8;
    fill_ = keep;
    while (!eof_ && fill_ < kChunk) {
      size_t got = src_->read(buf_.data() + fill_, kChunk - fill_);
      if (got == 0) {
        eof_ = true;
        failed_ = src_->failed();
        break;
      }
      fill_ += got;
    }
    std::memset(buf_.data() + fill_, 0, kPadding);
  }

  ByteSource* src_ = nullptr;
  std::vector<uint8_t> buf_;
  size_t fill_ = 0;
  size_t bitPos_ = 0;
  bool eof_ = false;
  bool failed_ = false;
};

}  // namespace unrar::rar3
