// Bit-level reading of packed data, shared by the decoders of both RAR
// families.
//
// The packed bytes of an entry arrive through a ByteSource in chunks; the
// reader keeps them in one buffer and hands them out most significant bit
// first, the order both families use. Reads never touch memory outside the
// buffer: past the loaded data they see zero padding, and overrun() tells the
// decoder that it consumed bits the source never gave (a truncated or lying
// stream). Callers call ensure() once per token with an upper bound of the
// bytes the token can use, so the hot path is a plain load and shift.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "unpack/common/byte_stream.h"

namespace unrar {

// A copy of a BitReader's read position for hot loops. Held in locals, it is
// not reloaded after every store through a byte pointer (which may alias
// anything). Take it with BitReader::cursor(), hand it back with commit(), and
// refill only in between.
struct BitCursor {
  const uint8_t* buf;
  size_t bitPos;

  uint32_t peek32() const {
    const uint8_t* p = buf + (bitPos >> 3);
    uint64_t v = (uint64_t{p[0]} << 56) | (uint64_t{p[1]} << 48) | (uint64_t{p[2]} << 40) |
                 (uint64_t{p[3]} << 32) | (uint64_t{p[4]} << 24) | (uint64_t{p[5]} << 16) |
                 (uint64_t{p[6]} << 8) | uint64_t{p[7]};
    return static_cast<uint32_t>((v << (bitPos & 7)) >> 32);
  }
  uint32_t peek(unsigned n) const { return peek32() >> (32 - n); }
  void skip(unsigned n) { bitPos += n; }
  uint32_t bits(unsigned n) {
    if (n == 0) return 0;
    uint32_t v = peek(n);
    bitPos += n;
    return v;
  }
};

class BitReader {
 public:
  // Zero bytes kept after the loaded data so a 64-bit load never leaves the
  // buffer, even when a decoder runs a few tokens past the end before it
  // checks overrun().
  static constexpr size_t kPadding = 64;

  explicit BitReader(size_t capacity = size_t{1} << 18);

  // Starts reading a new entry's packed data.
  void start(ByteSource& source);

  // Makes at least `bytes` bytes from the current byte position available,
  // as far as the source still has them (bytes <= capacity / 2). Returns
  // false only when the source reported a read failure.
  bool ensure(size_t bytes) {
    if (loaded_ - (bitPos_ >> 3) >= bytes) return true;
    return refill(bytes);
  }

  // The next 32 bits, most significant first (zeros past the data).
  uint32_t peek32() const { return cursor().peek32(); }
  // The next n bits (1 <= n <= 32) as a number, without consuming them.
  uint32_t peek(unsigned n) const { return cursor().peek(n); }
  void skip(unsigned n) { bitPos_ += n; }
  // Reads n bits (0 <= n <= 32).
  uint32_t bits(unsigned n) {
    BitCursor c = cursor();
    uint32_t v = c.bits(n);
    commit(c);
    return v;
  }
  // Reads one whole byte at the current (not necessarily aligned) position.
  uint8_t byte() { return static_cast<uint8_t>(bits(8)); }

  void alignToByte() { bitPos_ = (bitPos_ + 7) & ~size_t{7}; }
  bool aligned() const { return (bitPos_ & 7) == 0; }

  BitCursor cursor() const { return {buf_.get(), bitPos_}; }
  void commit(const BitCursor& c) { bitPos_ = c.bitPos; }
  // Bit position (as a cursor counts it) before which a token of at most
  // `tokenBytes` bytes can be read without a refill: the loaded data less
  // that margin, or all of it once the source is exhausted (overrun() then
  // tells when a token ran past it).
  size_t safeBitLimit(size_t tokenBytes) const {
    if (sourceDone_) return loaded_ * 8;
    return loaded_ > tokenBytes ? (loaded_ - tokenBytes) * 8 : 0;
  }
  // The entry bit position a cursor's bitPos stands for is base + bitPos.
  uint64_t cursorBase() const { return base_ * 8; }

  // Bits consumed since start(), counted over the whole entry.
  uint64_t position() const { return base_ * 8 + bitPos_; }
  // True when more bits were consumed than the source delivered.
  bool overrun() const { return bitPos_ > loaded_ * 8; }
  // True when the source has nothing more and every loaded byte is consumed.
  bool exhausted() const { return sourceDone_ && (bitPos_ >> 3) >= loaded_; }
  bool sourceFailed() const { return failed_; }

 private:
  bool refill(size_t bytes);

  std::unique_ptr<uint8_t[]> buf_;
  size_t capacity_;
  ByteSource* source_ = nullptr;
  uint64_t base_ = 0;     // entry offset of buf_[0]
  size_t loaded_ = 0;     // valid bytes in buf_
  size_t bitPos_ = 0;     // bit position inside buf_
  bool sourceDone_ = false;
  bool failed_ = false;
};

}  // namespace unrar
