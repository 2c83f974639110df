#include "unpack/common/lz_window.h"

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
    uint64_t kept = pos_ < size_ ? pos_ : size_;
    size_t newMask = static_cast<size_t>(want) - 1;
    forEachPiece(pos_ - kept, pos_, [&](const uint8_t* p, size_t n) {
      uint64_t at = pos_ - kept;
      for (size_t i = 0; i < n; ++i) grown[static_cast<size_t>(at + i) & newMask] = p[i];
      kept -= n;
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
