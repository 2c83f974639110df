// The transforms the newer format applies to stretches of decoded output:
// DELTA (byte-wise differences over interleaved channels) and the branch
// address transforms for x86 (E8, E8E9) and ARM code. Each works on a copy
// of the stretch taken from the window, never on the window itself, because
// later matches must still see the untransformed bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace unrar::rar5 {

enum class FilterType : uint8_t { Delta = 0, E8 = 1, E8E9 = 2, Arm = 3 };

// The largest stretch one filter may cover.
constexpr uint32_t kMaxFilterLength = 0x400000;

struct Filter {
  uint64_t start = 0;     // absolute window position of the first byte
  uint32_t length = 0;
  FilterType type = FilterType::Delta;
  uint8_t channels = 0;   // DELTA only: 1..32
};

// Transforms `data` (n bytes) as filter `f` requires; `fileOffset` is the
// position of data[0] within the entry. Returns the transformed bytes: `data`
// itself, or `scratch` for DELTA, which cannot work in place.
const uint8_t* applyFilter(const Filter& f, uint8_t* data, size_t n, uint32_t fileOffset,
                           std::vector<uint8_t>& scratch);

}  // namespace unrar::rar5
