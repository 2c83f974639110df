// The sliding window of the older format family: a 4 MiB ring that matches
// copy from, addressed by absolute positions in the unpacked stream so that
// filter blocks and the write position never become ambiguous when the ring
// wraps. Finished bytes go to the sink, cut at the entry's expected size.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "unpack/decoder.h"

namespace unrar::rar3 {

class OutputWindow {
 public:
  static constexpr uint32_t kSize = 0x400000;
  static constexpr uint32_t kMask = kSize - 1;

  bool allocate() {
    if (!ring_) ring_.reset(new (std::nothrow) uint8_t[kSize]());
    return ring_ != nullptr;
  }

  // Starts an entry at the current position.
  void beginEntry(ByteSink& sink, uint64_t limit) {
    sink_ = &sink;
    limit_ = limit;
    emitted_ = 0;
    written_ = pos_;
    entryStart_ = pos_;
  }

  void put(uint8_t b) { ring_[pos_++ & kMask] = b; }

  void copy(uint32_t length, uint32_t distance) {
    uint32_t dst = uint32_t(pos_) & kMask;
    uint32_t src = (dst - distance) & kMask;
    pos_ += length;
    if (dst + length <= kSize && src + length <= kSize) {
      uint8_t* d = ring_.get() + dst;
      const uint8_t* s = ring_.get() + src;
      if (distance >= length) {
        std::memcpy(d, s, length);
      } else {
        for (uint32_t i = 0; i < length; ++i) d[i] = s[i];
      }
      return;
    }
    for (uint32_t i = 0; i < length; ++i) ring_[(dst + i) & kMask] = ring_[(src + i) & kMask];
  }

  uint64_t position() const { return pos_; }
  uint64_t written() const { return written_; }
  uint64_t produced() const { return pos_ - entryStart_; }
  uint64_t entryStart() const { return entryStart_; }
  uint64_t pending() const { return pos_ - written_; }

  // Copies window bytes [from, from + n) out of the ring.
  void read(uint64_t from, uint32_t n, uint8_t* out) const {
    uint32_t at = uint32_t(from) & kMask;
    uint32_t first = n < kSize - at ? n : kSize - at;
    std::memcpy(out, ring_.get() + at, first);
    std::memcpy(out + first, ring_.get(), n - first);
  }

  // Sends window bytes [written, upTo) to the sink; false if the sink refused.
  bool writeThrough(uint64_t upTo) {
    while (written_ < upTo) {
      uint32_t at = uint32_t(written_) & kMask;
      uint64_t n = upTo - written_;
      if (n > kSize - at) n = kSize - at;
      if (!emit(ring_.get() + at, n)) return false;
      written_ += n;
    }
    return true;
  }

  // Sends bytes that replace window bytes [written, written + n) (a filter's
  // output) to the sink.
  bool writeReplacement(const uint8_t* data, uint32_t n) {
    if (!emit(data, n)) return false;
    written_ += n;
    return true;
  }

  // Drops unwritten bytes (an entry that ended in the middle of a filter).
  void discardPending() { written_ = pos_; }

 private:
  bool emit(const uint8_t* data, uint64_t n) {
    uint64_t room = limit_ - emitted_;
    uint64_t take = n < room ? n : room;
    emitted_ += take;
    return take == 0 || sink_->write(data, size_t(take));
  }

  std::unique_ptr<uint8_t[]> ring_;
  ByteSink* sink_ = nullptr;
  uint64_t pos_ = 0, written_ = 0, entryStart_ = 0;
  uint64_t limit_ = 0, emitted_ = 0;
};

}  // namespace unrar::rar3
