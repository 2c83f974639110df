// The window of the older format family (4 MiB) with its write-out side:
// bytes become final when written to the sink, filter blocks may hold them
// back, and the entry's expected size cuts what the sink receives. Positions
// are absolute so filter blocks and the write position never become
// ambiguous when the ring wraps.
#pragma once

#include <cstdint>

#include "unpack/common/lz_window.h"
#include "unpack/decoder.h"

namespace unrar::rar3 {

class OutputWindow {
 public:
  static constexpr uint32_t kSize = 0x400000;

  bool allocate() { return ring_.reserve(kSize, kSize); }

  // Starts an entry at the current position; a non-solid entry forgets the
  // history first.
  void beginEntry(ByteSink& sink, uint64_t limit, bool solid) {
    if (!solid) ring_.reset();
    sink_ = &sink;
    limit_ = limit;
    emitted_ = 0;
    written_ = entryStart_ = ring_.pos();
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
  uint64_t written() const { return written_; }
  uint64_t produced() const { return ring_.pos() - entryStart_; }
  uint64_t entryStart() const { return entryStart_; }
  uint64_t pending() const { return ring_.pos() - written_; }

  void read(uint64_t from, uint32_t n, uint8_t* out) const { ring_.read(from, out, n); }

  // Sends window bytes [written, upTo) to the sink; false if the sink refused.
  bool writeThrough(uint64_t upTo) {
    if (upTo <= written_) return true;
    bool ok = ring_.forEachPiece(written_, upTo, [this](const uint8_t* p, size_t n) { return emit(p, n); });
    if (ok) written_ = upTo;
    return ok;
  }

  // Sends a filter's output, which replaces window bytes [written, +n).
  bool writeReplacement(const uint8_t* data, uint32_t n) {
    if (!emit(data, n)) return false;
    written_ += n;
    return true;
  }

 private:
  bool emit(const uint8_t* data, uint64_t n) {
    uint64_t room = limit_ - emitted_;
    uint64_t take = n < room ? n : room;
    emitted_ += take;
    return take == 0 || sink_->write(data, static_cast<size_t>(take));
  }

  LzWindow ring_;
  ByteSink* sink_ = nullptr;
  uint64_t written_ = 0, entryStart_ = 0;
  uint64_t limit_ = 0, emitted_ = 0;
};

}  // namespace unrar::rar3
