// The sliding window of an LZ decoder, shared by the decoders of both RAR
// families.
//
// Decoders write literals and matches straight into the window and hand
// finished stretches to the sink in large blocks (see flushRange). Positions
// are absolute: pos() counts every byte produced since the window was last
// reset, so a solid archive's entries continue one position count, and a
// distance is valid only when it reaches back no further than the bytes
// actually written (and no further than the window holds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace unrar {

class LzWindow {
 public:
  // Bytes kept after the window so callers may load a few bytes past its end.
  static constexpr size_t kSlack = 64;

  // Windows at least this large are aligned for huge pages and may ask for
  // them (see preferHugePages).
  static constexpr size_t kHugePageWindow = size_t{4} << 20;

  // Forgets all history (a non-solid entry).
  void reset() { pos_ = 0; }

  // Makes the window hold at least `bytes` bytes (rounded up to a power of
  // two), keeping the history still reachable. Returns false when the
  // allocation fails or exceeds `limit`.
  bool reserve(uint64_t bytes, uint64_t limit);

  // Asks the system to back the window with huge pages, which spares most of
  // the page faults of filling a large window for the first time. Callers ask
  // only when the entry is large too: on a small run the extra set-up costs
  // more than the faults it saves. Does nothing for a window below
  // kHugePageWindow, or when already asked.
  void preferHugePages();

  size_t size() const { return size_; }
  size_t mask() const { return mask_; }
  uint8_t* data() { return buf_.get(); }
  const uint8_t* data() const { return buf_.get(); }
  uint64_t pos() const { return pos_; }
  void setPos(uint64_t pos) { pos_ = pos; }

  // True when a match `distance` bytes back can be copied.
  bool reachable(uint64_t distance) const { return reachable(distance, pos_, size_); }
  // The same on a window given by its parts (see copyMatch): only bytes
  // already written, and still held, can be copied.
  static bool reachable(uint64_t distance, uint64_t pos, size_t size) {
    return distance != 0 && distance <= pos && distance <= size;
  }

  void put(uint8_t b) { buf_[pos_++ & mask_] = b; }

  // Copies `length` bytes from `distance` back (checked with reachable()).
  void copy(uint64_t distance, size_t length) {
    copyMatch(buf_.get(), size_, pos_, distance, length);
    pos_ += length;
  }

  // The match copy on a window given by its parts, for decoders that keep
  // them in locals in their hot loop: writes `length` bytes at absolute
  // position `pos` from `distance` back in the window `b` of `size` bytes.
  static void copyMatch(uint8_t* b, size_t size, uint64_t pos, uint64_t distance, size_t length) {
    const size_t mask = size - 1;
    size_t dst = static_cast<size_t>(pos) & mask;
    size_t src = static_cast<size_t>(pos - distance) & mask;
    if (dst + length <= size && src + length <= size) {
      if (distance >= 8) {
        // Steps of 8 never read bytes this copy has yet to write. No step
        // spills past the match: those slots may still hold history.
        size_t i = 0;
        for (; i + 8 <= length; i += 8) std::memcpy(b + dst + i, b + src + i, 8);
        if (i == length) return;
        if (src < dst) {
          // The source lies `distance` (>= 8) bytes behind: a last step
          // ending on the match's last byte reads only bytes already final
          // and rewrites some with the values they have; a match shorter
          // than 8 does not overlap its source at all. (A source ahead of
          // the destination, across the ring's wrap, takes the byte loop.)
          if (length >= 8) {
            std::memcpy(b + dst + length - 8, b + src + length - 8, 8);
            return;
          }
          if (length >= 4) {
            std::memcpy(b + dst, b + src, 4);
            std::memcpy(b + dst + length - 4, b + src + length - 4, 4);
            return;
          }
        }
        for (; i < length; ++i) b[dst + i] = b[src + i];
      } else if (distance == 1) {
        std::memset(b + dst, b[src], length);
      } else {
        for (size_t i = 0; i < length; ++i) b[dst + i] = b[src + i];
      }
      return;
    }
    for (size_t i = 0; i < length; ++i) {
      b[dst] = b[src];
      dst = (dst + 1) & mask;
      src = (src + 1) & mask;
    }
  }

  // Copies the absolute range [from, from + n) out of the window (n <= size()).
  void read(uint64_t from, uint8_t* out, size_t n) const;

  // Calls fn(pointer, length) for the one or two contiguous pieces of the
  // absolute range [from, to); stops early when fn returns false.
  template <class Fn>
  bool forEachPiece(uint64_t from, uint64_t to, Fn&& fn) const {
    while (from < to) {
      size_t at = static_cast<size_t>(from) & mask_;
      size_t n = size_ - at;
      if (uint64_t{n} > to - from) n = static_cast<size_t>(to - from);
      if (!fn(buf_.get() + at, n)) return false;
      from += n;
    }
    return true;
  }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint8_t[], Free> buf_;
  size_t size_ = 0;
  bool hugePages_ = false;  // preferHugePages() already advised this buffer
  size_t mask_ = 0;
  uint64_t pos_ = 0;
};

}  // namespace unrar
