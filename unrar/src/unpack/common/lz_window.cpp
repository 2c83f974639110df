#include "unpack/common/lz_window.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

namespace unrar {

namespace {
constexpr size_t kHugePageSize = size_t{2} << 20;
}  // namespace

bool LzWindow::reserve(uint64_t bytes, uint64_t limit) {
  if (bytes > limit || bytes > (uint64_t{1} << 63)) return false;
  uint64_t want = 1;
  while (want < bytes) want <<= 1;
  if (want <= size_) return true;
  if (want > limit || want > SIZE_MAX - kSlack) return false;
  // Large windows start on a huge-page boundary so that huge pages can back
  // all of them.
  const size_t align = want >= kHugePageWindow ? kHugePageSize : 64;
  void* raw = nullptr;
  if (posix_memalign(&raw, align, static_cast<size_t>(want) + kSlack) != 0) return false;
  std::unique_ptr<uint8_t[], Free> grown(static_cast<uint8_t*>(raw));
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
  hugePages_ = false;
  size_ = static_cast<size_t>(want);
  mask_ = size_ - 1;
  return true;
}

void LzWindow::preferHugePages() {
  if (hugePages_ || size_ < kHugePageWindow) return;
  hugePages_ = true;
  // Only advice: where the system has no huge pages to give, nothing changes.
  madvise(buf_.get(), size_, MADV_HUGEPAGE);
}

void LzWindow::read(uint64_t from, uint8_t* out, size_t n) const {
  forEachPiece(from, from + n, [&](const uint8_t* p, size_t len) {
    std::memcpy(out, p, len);
    out += len;
    return true;
  });
}

}  // namespace unrar
