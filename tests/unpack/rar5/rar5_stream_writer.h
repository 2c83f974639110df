// Writes small compressed streams of the newer format for decoder tests, and
// keeps the bytes a correct decoder must produce from them.
//
// Tables are fixed and simple: every main symbol has a 9-bit code, every
// distance slot 6 bits, every low-distance symbol 4 bits and every length
// slot 6 bits, so a symbol's code is its number. Filters are recorded in the
// stream only; expected() holds what the decoder must output before filters,
// and tests apply the filter they expect themselves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rar5test {

class StreamWriter {
 public:
  // `largeDistances`: the successor version's 80 distance slots (7-bit
  // codes) instead of 64.
  explicit StreamWriter(bool largeDistances = false) : distBits_(largeDistances ? 7 : 6) {}

  void literal(uint8_t b) {
    put(b, 9);
    expected_.push_back(static_cast<char>(b));
  }
  void literals(const std::string& s) {
    for (char c : s) literal(static_cast<uint8_t>(c));
  }
  // A match with a new distance; the cache and repeat length follow it.
  void match(uint32_t length, uint64_t distance) {
    uint32_t bonus = distance > 0x100 ? (distance > 0x2000 ? (distance > 0x40000 ? 3 : 2) : 1) : 0;
    putLength(262, 9, length - bonus);
    uint64_t v = distance - 1;
    if (v < 4) {
      put(static_cast<uint32_t>(v), distBits_);
    } else {
      unsigned bits = 1;
      while ((uint64_t{4} << bits) <= v) ++bits;
      put(2 * (bits + 1) + static_cast<uint32_t>((v >> bits) & 1), distBits_);
      uint64_t extra = v & ((uint64_t{1} << bits) - 1);
      if (bits >= 4) {
        uint64_t high = extra >> 4;
        if (bits > 36) put(static_cast<uint32_t>(high >> 32), bits - 36);
        if (bits > 4) put(static_cast<uint32_t>(high), std::min(bits - 4, 32u));
        put(static_cast<uint32_t>(extra & 15), 4);
      } else {
        put(static_cast<uint32_t>(extra), bits);
      }
    }
    remember(distance, length);
    if (distance <= expected_.size()) copy(distance, length);
  }
  // A match with the distance cache entry `index` (0..3).
  void repeatDistance(unsigned index, uint32_t length) {
    uint64_t d = cache_[index];
    for (unsigned i = index; i > 0; --i) cache_[i] = cache_[i - 1];
    cache_[0] = d;
    put(258 + index, 9);
    putLength(0, 6, length);
    lastLength_ = length;
    copy(d, length);
  }
  // Repeats the last match (length and distance).
  void repeatLast() {
    put(257, 9);
    copy(cache_[0], lastLength_);
  }
  // A filter record: `start` bytes after the current position.
  void filter(uint32_t start, uint32_t length, unsigned type, unsigned channels = 1) {
    put(256, 9);
    putNumber(start);
    putNumber(length);
    put(type, 3);
    if (type == 0) put(channels - 1, 5);
  }
  // Raw bits, for malformed streams.
  void put(uint32_t value, unsigned n) { bits_.put(value, n); }

  // Ends the current block: header (with the fixed tables when `tables`),
  // then the tokens written since the last block.
  void endBlock(bool last, bool tables = true) {
    Bits body;
    if (tables) {
      for (int i = 0; i < 20; ++i) body.put(5, 4);  // every bit-length symbol: 5 bits
      for (int i = 0; i < 306; ++i) body.put(9, 5);
      for (int i = 0; i < (distBits_ == 7 ? 80 : 64); ++i) body.put(distBits_, 5);
      for (int i = 0; i < 16; ++i) body.put(4, 5);
      for (int i = 0; i < 44; ++i) body.put(6, 5);
    }
    body.append(bits_);
    bits_ = Bits{};
    const std::vector<uint8_t>& data = body.bytes;
    unsigned lastBits = body.count == 0 ? 8 : static_cast<unsigned>((body.count - 1) % 8 + 1);
    uint32_t size = static_cast<uint32_t>(data.size());
    unsigned sizeBytes = size < 0x100 ? 1 : size < 0x10000 ? 2 : 3;
    uint8_t flags = static_cast<uint8_t>(((sizeBytes - 1) << 3) | (lastBits - 1) | (last ? 0x40 : 0) |
                                         (tables ? 0x80 : 0));
    uint8_t check = 0x5A ^ flags;
    for (unsigned i = 0; i < sizeBytes; ++i) check ^= static_cast<uint8_t>(size >> (8 * i));
    bytes_.push_back(flags);
    bytes_.push_back(check);
    for (unsigned i = 0; i < sizeBytes; ++i) bytes_.push_back(static_cast<uint8_t>(size >> (8 * i)));
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }

  // Packed bytes of all finished blocks; starts a new entry of a solid set
  // when taken (the expected output keeps its history for matches).
  std::vector<uint8_t> takeBytes() {
    std::vector<uint8_t> out;
    out.swap(bytes_);
    entryStart_ = expected_.size();
    return out;
  }
  // Bytes the current entry has produced so far.
  size_t size() const { return expected_.size() - entryStart_; }
  // Expected output of the current entry so far.
  std::string expected() const { return expected_.substr(entryStart_); }
  // Expected output of everything since the first entry.
  const std::string& history() const { return expected_; }

 private:
  // Bits packed most significant first.
  struct Bits {
    std::vector<uint8_t> bytes;
    size_t count = 0;
    void put(uint32_t value, unsigned n) {
      for (unsigned i = n; i > 0; --i, ++count) {
        if (count % 8 == 0) bytes.push_back(0);
        if ((value >> (i - 1)) & 1) bytes.back() |= static_cast<uint8_t>(0x80 >> (count % 8));
      }
    }
    void append(const Bits& other) {
      for (size_t i = 0; i < other.count / 8; ++i) put(other.bytes[i], 8);
      if (unsigned rest = other.count % 8) put(static_cast<uint32_t>(other.bytes.back() >> (8 - rest)), rest);
    }
  };

  void putLength(uint32_t base, unsigned width, uint32_t length) {
    if (length < 2 || length - 2 > 4095) throw std::invalid_argument("length has no code");
    uint32_t v = length - 2;
    if (v < 8) {
      put(base + v, width);
      return;
    }
    unsigned bits = 0;
    while ((uint32_t{8} << bits) <= v) ++bits;
    put(base + 4 * (bits + 1) + ((v >> bits) & 3), width);
    put(v & ((1u << bits) - 1), bits);
  }
  void putNumber(uint32_t v) {
    put(3, 2);
    for (int i = 0; i < 4; ++i) put((v >> (8 * i)) & 0xFF, 8);
  }
  void remember(uint64_t distance, uint32_t length) {
    cache_[3] = cache_[2];
    cache_[2] = cache_[1];
    cache_[1] = cache_[0];
    cache_[0] = distance;
    lastLength_ = length;
  }
  void copy(uint64_t distance, uint32_t length) {
    for (uint32_t i = 0; i < length; ++i) expected_.push_back(expected_[expected_.size() - distance]);
  }

  unsigned distBits_;
  Bits bits_;
  std::vector<uint8_t> bytes_;
  std::string expected_;
  size_t entryStart_ = 0;
  uint64_t cache_[4] = {};
  uint32_t lastLength_ = 0;
};

}  // namespace rar5test
