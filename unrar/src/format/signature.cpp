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

  // Otherwise scan past an executable or other prefix, in blocks just short
  // of the file's read-ahead: the first block is already there from the look
  // above, each later one costs one read, and the block that holds the
  // signature usually holds the headers after it too. Neighbouring blocks
  // share the few bytes a signature cut at a block end needs.
  constexpr size_t kBlock = VolumeFile::kReadAhead - 1;
  constexpr size_t kOverlap = 7;
  const std::unique_ptr<uint8_t[]> buf(new uint8_t[kBlock]);  // only the bytes read are looked at
  for (uint64_t base = 0; base < kMaxPrefixScan;) {
    const long long got = file.readAt(base, buf.get(), kBlock);
    if (got < 0) return std::nullopt;
    const size_t have = static_cast<size_t>(got);
    const bool last = have < kBlock || base + have >= file.size();
    // One pass for the signature's stem; the bytes after it tell the family.
    for (size_t i = 0; i + 7 <= have;) {
      const void* found = memmem(buf.get() + i, have - i, kStem, sizeof kStem);
      if (!found) break;
      i = static_cast<size_t>(static_cast<const uint8_t*>(found) - buf.get());
      if (base + i >= kMaxPrefixScan) return std::nullopt;
      if (auto hit = matchAt(buf.get() + i, have - i, base + i)) return hit;
      ++i;
    }
    if (last) return std::nullopt;
    base += have - kOverlap;
  }
  return std::nullopt;
}

}  // namespace unrar
