#include "MemoryCeiling.h"

#include <algorithm>
#include <limits>

uint32_t MemoryCeilingFor(uint64_t DictionaryBytes) {
  const uint64_t mib = (DictionaryBytes + (uint64_t{1} << 20) - 1) >> 20;
  return static_cast<uint32_t>(
      std::clamp<uint64_t>(mib, kDefaultMaxMemoryMiB, std::numeric_limits<uint32_t>::max()));
}
