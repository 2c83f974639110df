#include "api/entry_memory.h"

#include "api/entry_data.h"
#include "unpack/memory_bound.h"

namespace unrar {
namespace {

// Whether a decoder runs for the entry: it has data, and not stored as is.
bool decodes(const EntryHeader& e) { return hasPackedData(e) && e.method != 0x30; }

}  // namespace

uint64_t entryMemoryNeed(const EntryHeader& e, uint64_t solidHistory) {
  if (!decodes(e)) return 0;
  return decoderMemoryBound(e.algorithm, e.dictSize, e.unpSize, e.unpSizeKnown, e.solid ? solidHistory : 0);
}

uint64_t SolidRunMemory::next(const EntryHeader& e) {
  if (e.splitBefore) return lastNeed_;
  if (!decodes(e)) return lastNeed_ = 0;
  if (!e.solid) history_ = 0;
  lastNeed_ = entryMemoryNeed(e, history_);
  const uint64_t size = e.unpSizeKnown ? e.unpSize : UINT64_MAX;
  history_ = history_ > UINT64_MAX - size ? UINT64_MAX : history_ + size;
  return lastNeed_;
}

}  // namespace unrar
