// Bounds-checked little-endian reading of one header held in memory. Every
// read past the end sets a sticky failure flag and yields zero, so parsers
// check ok() once after a run of reads instead of after each field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/little_endian.h"

namespace unrar {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }
  size_t remaining() const { return ok_ ? size_ - pos_ : 0; }
  const uint8_t* cursor() const { return data_ + pos_; }

  uint8_t u8() { return need(1) ? data_[pos_++] : 0; }
  uint16_t u16() { return fixed<uint16_t>(loadLe16); }
  uint32_t u32() { return fixed<uint32_t>(loadLe32); }
  uint64_t u64() { return fixed<uint64_t>(loadLe64); }

  // Variable-length integer: 7 bits per byte, low bits first, high bit set
  // on every byte but the last; at most 10 bytes.
  uint64_t vint() {
    uint64_t value = 0;
    for (unsigned shift = 0; shift < 70; shift += 7) {
      if (!need(1)) return 0;
      const uint8_t b = data_[pos_++];
      if (shift == 63 && (b & 0x7E)) return fail();
      value |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return value;
    }
    return fail();
  }

  bool bytes(void* out, size_t n) {
    if (!need(n)) return false;
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
  }
  std::string str(size_t n) {
    if (!need(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  void skip(uint64_t n) {
    if (need(n)) pos_ += static_cast<size_t>(n);
  }
  // Moves to an absolute offset within the buffer.
  void seek(uint64_t p) {
    if (p > size_) fail();
    else pos_ = static_cast<size_t>(p);
  }

 private:
  bool need(uint64_t n) {
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return false;
    }
    return true;
  }
  uint64_t fail() {
    ok_ = false;
    return 0;
  }
  template <class T>
  T fixed(T (*load)(const uint8_t*)) {
    if (!need(sizeof(T))) return 0;
    const T v = load(data_ + pos_);
    pos_ += sizeof(T);
    return v;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace unrar
