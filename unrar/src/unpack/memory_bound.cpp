#include "unpack/memory_bound.h"

#include <algorithm>

#include "unpack/rar3/output_window.h"
#include "unpack/rar3/ppmd_model.h"

namespace unrar {
namespace {

constexpr uint64_t kMinDictionary = uint64_t{128} << 10;
// A filter stretch (4 MiB) plus room to keep decoding while it is pending.
constexpr uint64_t kMinWindowForFilters = uint64_t{8} << 20;
// Room past the entry's end for the longest output of one token (the
// longest match, 4097 bytes plus the distance bonus of 3, rounded up
// generously), twice.
constexpr uint64_t kEntryEndSlack = 2 * 8192;

uint64_t saturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The smallest power of two not below n; UINT64_MAX past the largest.
uint64_t powerOfTwoCeiling(uint64_t n) {
  if (n > (uint64_t{1} << 63)) return UINT64_MAX;
  uint64_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

uint64_t lzWindowBytes(uint64_t dictionarySize, uint64_t unpackedSize, bool unpackedSizeKnown, uint64_t solidHistory) {
  uint64_t want = std::max(std::max(dictionarySize, kMinDictionary), kMinWindowForFilters);
  if (unpackedSizeKnown)
    want = std::min(want, saturatingAdd(saturatingAdd(solidHistory, unpackedSize), kEntryEndSlack));
  return powerOfTwoCeiling(want);
}

}  // namespace

uint64_t decoderMemoryBound(unsigned algorithmVersion, uint64_t dictionarySize, uint64_t unpackedSize,
                            bool unpackedSizeKnown, uint64_t solidHistory) {
  switch (algorithmVersion) {
    case 29:
    case 36:
      return rar3::OutputWindow::kSize + (uint64_t{rar3::PpmdModel::kMaxMemoryMB} << 20);
    case 15:
    case 20:
    case 26:
      return rar3::OutputWindow::kSize;
    default:
      return lzWindowBytes(dictionarySize, unpackedSize, unpackedSizeKnown, solidHistory);
  }
}

namespace rar3 {

uint32_t ppmdModelCeilingMB(uint64_t memoryLimit) {
  if (memoryLimit == 0) return PpmdModel::kMaxMemoryMB;
  if (memoryLimit <= OutputWindow::kSize) return 0;
  return uint32_t(std::min<uint64_t>((memoryLimit - OutputWindow::kSize) >> 20, PpmdModel::kMaxMemoryMB));
}

}  // namespace rar3
}  // namespace unrar
