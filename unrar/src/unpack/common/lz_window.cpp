#include "unpack/common/lz_window.h"

#include <algorithm>
#include <new>

namespace unrar {

bool LzWindow::reserve(uint64_t bytes, uint64_t limit) {
  uint64_t want = 1;
  while (want < bytes) want <<= 1;
  if (want <= size_) return true;
  if (want > limit || want > SIZE_MAX - kSlack) return false;
  std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[static_cast<size_t>(want) + kSlack]);
  if (!grown) return false;
  // Keep the history the old window still holds, at the same absolute
  // positions.
  if (buf_) {
    const uint64_t kept = pos_ < size_ ? pos_ : size_;
    const size_t newSize = static_cast<size_t>(want);
    uint64_t at = pos_ - kept;
    forEachPiece(at, pos_, [&](const uint8_t* p, size_t n) {
      // The piece lands in at most two runs of the larger window.
      size_t to = static_cast<size_t>(at) & (newSize - 1);
      size_t first = std::min(n, newSize - to);
      std::memcpy(grown.get() + to, p, first);
      std::memcpy(grown.get(), p + first, n - first);
      at += n;
      return true;
    });
  }
  buf_ = std::move(grown);
  size_ = static_cast<size_t>(want);
  mask_ = size_ - 1;
  return true;
}

void LzWindow::read(uint64_t from, uint8_t* out, size_t n) const {
  forEachPiece(from, from + n, [&](const uint8_t* p, size_t len) {
    std::memcpy(out, p, len);
    out += len;
    return true;
  });
}

}  // namespace unrar
