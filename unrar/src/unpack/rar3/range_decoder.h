// The carry-less range decoder that feeds the PPMd model, reading bytes from
// the same input as the LZ blocks.
#pragma once

#include <cstdint>

#include "unpack/common/bit_reader.h"

namespace unrar::rar3 {

class RangeDecoder {
 public:
  void init(BitReader& in) {
    in_ = &in;
    low_ = code_ = 0;
    range_ = 0xffffffffu;
    broken_ = false;
    in.ensure(4);
    for (int i = 0; i < 4; ++i) code_ = (code_ << 8) | in.byte();
  }

  // Scale of the next decode; returns the count the coded value falls on.
  // Hostile input can drive the range to zero; the count is then out of any
  // scale and the caller reports bad data.
  uint32_t currentCount(uint32_t scale) {
    range_ = scale != 0 ? quotient(range_, scale) : 0;
    return range_ != 0 ? quotient(code_ - low_, range_) : 0xffffffffu;
  }
  uint32_t currentShiftCount(unsigned shift) {
    range_ >>= shift;
    return range_ != 0 ? quotient(code_ - low_, range_) : 0xffffffffu;
  }

  // a / b rounded down (b != 0), through a double division: on the
  // processors we target its latency is about half that of a 32-bit integer
  // division, and every symbol waits on two of them in a row.
  //
  // It is exact for all 32-bit a and b. Both convert to double exactly
  // (below 2^53). If b divides a, the quotient is an integer below 2^32,
  // which the division returns exactly. Otherwise a / b = n + f / b with
  // 1 <= f < b, so the gap to the next integer is (b - f) / b >= 1 / b, and
  // relative to the quotient at least (1 / b) / (a / b) = 1 / a > 2^-32. The
  // division rounds to nearest with a relative error of at most 2^-53, far
  // smaller, so the result stays below n + 1; rounding is monotonic and n is
  // a double, so it stays at or above n. Truncation then gives n.
  static uint32_t quotient(uint32_t a, uint32_t b) { return uint32_t(double(a) / double(b)); }
  void decode(uint32_t lowCount, uint32_t highCount) {
    low_ += range_ * lowCount;
    range_ *= highCount - lowCount;
  }
  void normalize() {
    constexpr uint32_t kTop = 1u << 24, kBottom = 1u << 15;
    for (int rounds = 0;; ++rounds) {
      if (rounds > 8 || range_ == 0) {
        broken_ = true;
        return;
      }
      if ((low_ ^ (low_ + range_)) >= kTop) {
        if (range_ >= kBottom) break;
        range_ = (0u - low_) & (kBottom - 1);
      }
      in_->ensure(1);
      code_ = (code_ << 8) | in_->byte();
      range_ <<= 8;
      low_ <<= 8;
    }
  }

  bool broken() const { return broken_; }

 private:
  BitReader* in_ = nullptr;
  bool broken_ = false;
  uint32_t low_ = 0, code_ = 0, range_ = 0;
};

}  // namespace unrar::rar3
