#include "format/signature.h"

#include <cstring>
#include <memory>

namespace unrar {
namespace {

constexpr uint8_t kStem[6] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07};
constexpr uint8_t kRar14Mark[4] = {0x52, 0x45, 0x7E, 0x5E};

// The signature at p (with `avail` bytes readable), if any.
std::optional<SignatureHit> matchAt(const uint8_t* p, size_t avail, uint64_t offset) {
  if (avail < 7 || std::memcmp(p, kStem, 6) != 0) return std::nullopt;
  if (p[6] == 0x00) return SignatureHit{Family::Old, offset, offset + 7};
  if (avail >= 8 && p[6] == 0x01 && p[7] == 0x00) return SignatureHit{Family::New, offset, offset + 8};
  return std::nullopt;
}

}  // namespace

std::optional<SignatureHit> findSignature(VolumeFile& file) {
  // Nearly every archive starts with its signature: look there first.
  uint8_t head[8];
  const long long headGot = file.readAt(0, head, sizeof head);
  if (headGot < 0) return std::nullopt;
  if (auto hit = matchAt(head, static_cast<size_t>(headGot), 0)) return hit;
  // The 1.4 format is taken only at the start of the file: its short mark
  // would be found by chance inside other data. Its main header begins with
  // the mark.
  if (headGot >= 4 && std::memcmp(head, kRar14Mark, 4) == 0) return SignatureHit{Family::Rar14, 0, 0};

  // Otherwise scan past an executable or other prefix. The buffer is left
  // uninitialised: only the bytes read are looked at.
  constexpr size_t kChunk = 1024 * 1024;
  constexpr size_t kOverlap = 7;
  const std::unique_ptr<uint8_t[]> buf(new uint8_t[kChunk + kOverlap]);
  uint64_t base = 0;
  size_t carried = 0;
  while (base < kMaxPrefixScan) {
    const long long got = file.readAt(base + carried, buf.get() + carried, kChunk);
    if (got < 0) return std::nullopt;
    const size_t have = carried + static_cast<size_t>(got);
    for (size_t i = 0; i + 7 <= have; ++i) {
      const uint8_t* p = static_cast<const uint8_t*>(std::memchr(buf.get() + i, 0x52, have - i));
      if (!p) break;
      i = static_cast<size_t>(p - buf.get());
      if (auto hit = matchAt(p, have - i, base + i)) {
        // A signature cut at the chunk end is re-read whole in the next chunk.
        if (have - i >= 8 || got == 0 || static_cast<size_t>(got) < kChunk) return hit;
      }
    }
    if (static_cast<size_t>(got) < kChunk) return std::nullopt;
    carried = kOverlap;
    std::memmove(buf.get(), buf.get() + have - kOverlap, kOverlap);
    base += have - kOverlap;
  }
  return std::nullopt;
}

}  // namespace unrar
