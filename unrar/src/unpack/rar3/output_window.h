// The window of the older format family (4 MiB) with its write-out side:
// bytes become final when written to the sink, filter blocks may hold them
// back, and the entry's expected size cuts what the sink receives. Positions
// are absolute so filter blocks and the write position never become
// ambiguous when the ring wraps.
#pragma once

#include <cstdint>

#include "unpack/common/entry_output.h"
#include "unpack/common/lz_window.h"
#include "unpack/decoder.h"

namespace unrar::rar3 {

class OutputWindow {
 public:
  static constexpr uint32_t kSize = 0x400000;

  // False when the window does not fit the caller's memory ceiling
  // (memoryLimit, bytes; 0: none) or cannot be allocated.
  bool allocate(uint64_t memoryLimit) {
    if (memoryLimit != 0 && memoryLimit < kSize) return false;
    return ring_.reserve(kSize, kSize);
  }

  // Starts an entry at the current position; a non-solid entry forgets the
  // history first.
  void beginEntry(ByteSink& sink, uint64_t limit, bool solid) {
    if (!solid) ring_.reset();
    if (limit != UINT64_MAX && limit >= LzWindow::kHugePageWindow) ring_.preferHugePages();
    entryStart_ = ring_.pos();
    out_.begin(sink, entryStart_, limit);
  }

  void put(uint8_t b) { ring_.put(b); }
  void put(const uint32_t* bytes, unsigned n) {
    for (unsigned i = 0; i < n; ++i) ring_.put(uint8_t(bytes[i]));
  }

  // False when the distance reaches before the first byte of the stream.
  bool copy(uint32_t length, uint32_t distance) {
    if (!ring_.reachable(distance)) return false;
    ring_.copy(distance, length);
    return true;
  }

  // The ring itself, for a hot loop that keeps its parts in locals and hands
  // the position back with setPos().
  LzWindow& ring() { return ring_; }

  uint64_t position() const { return ring_.pos(); }
  uint64_t written() const { return out_.written(); }
  uint64_t produced() const { return ring_.pos() - entryStart_; }
  uint64_t entryStart() const { return entryStart_; }
  uint64_t pending() const { return ring_.pos() - out_.written(); }

  void read(uint64_t from, uint32_t n, uint8_t* out) const { ring_.read(from, out, n); }

  // Sends window bytes [written, upTo) to the sink; false if the sink refused.
  bool writeThrough(uint64_t upTo) { return out_.writeWindow(ring_, upTo); }

  // Sends a filter's output, which replaces window bytes [written, +n).
  bool writeReplacement(const uint8_t* data, uint32_t n) { return out_.writeReplacement(data, n); }

 private:
  LzWindow ring_;
  EntryOutput out_;
  uint64_t entryStart_ = 0;
};

}  // namespace unrar::rar3
