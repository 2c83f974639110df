#include "format/signature.h"

#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace unrar {
namespace {

constexpr uint8_t kStem[6] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07};
constexpr uint8_t kRar14Mark[4] = {0x52, 0x45, 0x7E, 0x5E};

// Offset of the first place in [from, n) where the stem's first two bytes
// stand, or n. The stem's first byte is common in executable code, so
// sixteen places are tested at once on both bytes rather than stopping at
// every first byte.
size_t nextCandidate(const uint8_t* b, size_t from, size_t n) {
  size_t i = from;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(static_cast<char>(kStem[0]));
  const __m128i second = _mm_set1_epi8(static_cast<char>(kStem[1]));
  for (; i + 17 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 1));
    const unsigned hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(c, second))));
    if (hits != 0) return i + static_cast<size_t>(__builtin_ctz(hits));
  }
#endif
  for (; i + 1 < n; ++i)
    if (b[i] == kStem[0] && b[i + 1] == kStem[1]) return i;
  return n;
}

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
    // One pass over the block; the bytes after a candidate tell the family.
    for (size_t i = 0; (i = nextCandidate(buf.get(), i, have)) + 7 <= have; ++i) {
      if (base + i >= kMaxPrefixScan) return std::nullopt;
      if (auto hit = matchAt(buf.get() + i, have - i, base + i)) return hit;
    }
    if (last) return std::nullopt;
    base += have - kOverlap;
  }
  return std::nullopt;
}

}  // namespace unrar
