#include "format/signature.h"

#include <cstring>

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

  // Otherwise scan past an executable or other prefix, block by block in the
  // file's read-ahead window itself: the first block is already there from
  // the look above, each later one costs one read and no copy, and the block
  // that holds the signature usually holds the headers after it too.
  // Neighbouring blocks share the few bytes a signature cut at a block end
  // needs.
  constexpr size_t kBlock = VolumeFile::kReadAhead;
  constexpr size_t kOverlap = 7;
  for (uint64_t base = 0; base < kMaxPrefixScan;) {
    size_t have = 0;
    const uint8_t* buf = file.view(base, kBlock, have);
    if (!buf) return std::nullopt;
    const bool last = have < kBlock || base + have >= file.size();
    for (size_t i = 0; i + 7 <= have; ++i) {
      const void* first = std::memchr(buf + i, kStem[0], have - i);
      if (!first) break;
      i = static_cast<size_t>(static_cast<const uint8_t*>(first) - buf);
      if (base + i >= kMaxPrefixScan) return std::nullopt;
      if (auto hit = matchAt(buf + i, have - i, base + i)) return hit;
    }
    if (last) return std::nullopt;
    base += have - kOverlap;
  }
  return std::nullopt;
}

}  // namespace unrar
