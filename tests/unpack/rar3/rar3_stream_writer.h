// Hand-built packed streams for the decoder tests: a most-significant-bit
// first writer, plus a source and a sink over memory.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "unpack/decoder.h"

namespace rar3test {

class BitWriter {
 public:
  // Takes the low bits of value, highest first, and opens a zero byte at each byte boundary, so
  // the unused tail of the last byte stays zero: put(0b11, 2) then put(1, 2) gives 0xd0. Bits must
  // not exceed 32, the width of value.
  void put(uint32_t value, unsigned bits) {
    for (unsigned i = bits; i-- > 0;) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= uint8_t(0x80 >> (used_ % 8));
      ++used_;
    }
  }
  // Code lengths of the 20-symbol code-length code, 4 bits each.
  void lengthCodeLengths(const std::vector<std::pair<unsigned, unsigned>>& symbolLengths) {
    // Symbols not listed keep length 0, meaning no code. A symbol must be below 20 and a length
    // below 16.
    unsigned lengths[20] = {};
    for (auto [sym, len] : symbolLengths) lengths[sym] = len;
    for (unsigned len : lengths) put(len, 4);
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t used_ = 0;
};

class MemorySource : public unrar::ByteSource {
 public:
  explicit MemorySource(std::vector<uint8_t> data, bool failAtEnd = false)
      : data_(std::move(data)), failAtEnd_(failAtEnd) {}
  size_t read(uint8_t* buf, size_t n) override {
    // Reads come up short near the end and return 0 once the data is used up.
    size_t take = std::min(n, data_.size() - pos_);
    if (take > 0) std::memcpy(buf, data_.data() + pos_, take);
    pos_ += take;
    return take;
  }
  // Turns true only after the last byte is handed out, so the data before the failure still
  // arrives.
  bool failed() const override { return failAtEnd_ && pos_ == data_.size(); }

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
  bool failAtEnd_;
};

class StringSink : public unrar::ByteSink {
 public:
  bool write(const uint8_t* data, size_t n) override {
    // A refused write leaves out unchanged.
    if (refuse) return false;
    out.append(reinterpret_cast<const char*>(data), n);
    return true;
  }
  std::string out;
  bool refuse = false;
};

}  // namespace rar3test
