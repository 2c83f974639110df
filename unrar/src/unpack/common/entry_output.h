// The write-out side of an LZ decoder: sends an entry's bytes to its sink
// strictly in order, either straight from the window or, for a stretch a
// filter transformed, the filter's output in place of the window bytes. The
// decoder holds bytes back (does not write them yet) while a filter block
// that covers them is still incomplete. Bytes past the entry's end (a match
// running over it) are cut off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "unpack/common/byte_stream.h"
#include "unpack/common/lz_window.h"

namespace unrar {

class EntryOutput {
 public:
  // Starts an entry whose first byte is at window position `start` and
  // which produces `size` bytes (UINT64_MAX when unknown).
  void begin(ByteSink& sink, uint64_t start, uint64_t size) {
    sink_ = &sink;
    written_ = start;
    end_ = size > UINT64_MAX - start ? UINT64_MAX : start + size;
  }

  // Window position up to which bytes have gone out.
  uint64_t written() const { return written_; }

  // Sends window bytes [written(), upTo); false when the sink refused.
  bool writeWindow(const LzWindow& window, uint64_t upTo) {
    if (upTo <= written_) return true;
    uint64_t at = written_;
    const bool ok = window.forEachPiece(written_, upTo, [&](const uint8_t* p, size_t n) {
      const bool sent = emit(at, p, n);
      at += n;
      return sent;
    });
    if (ok) written_ = upTo;
    return ok;
  }

  // Sends n filtered bytes in place of window bytes [written(), +n).
  bool writeReplacement(const uint8_t* data, size_t n) {
    if (!emit(written_, data, n)) return false;
    written_ += n;
    return true;
  }

 private:
  // Hands the n bytes at window position `at` to the sink, cut at the
  // entry's end.
  bool emit(uint64_t at, const uint8_t* data, size_t n) {
    if (at >= end_) return true;
    if (end_ - at < n) n = static_cast<size_t>(end_ - at);
    return n == 0 || sink_->write(data, n);
  }

  ByteSink* sink_ = nullptr;
  uint64_t written_ = 0;  // window position of the next byte to go out
  uint64_t end_ = 0;      // window position just past the entry's last byte
};

}  // namespace unrar
