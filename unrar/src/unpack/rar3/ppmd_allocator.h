// Memory of the PPMd model: one block of the size the stream asks for,
// addressed by 32-bit offsets, carved into 12-byte units exactly as the
// compressor does it. The layout matters: the model restarts when this memory
// runs out, and decoder and compressor must run out at the same moment.
//
// Offsets below kHeapStart are never handed out, so 0 serves as "none", and the
// first unit doubles as the list head while free blocks are merged.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "common/little_endian.h"

namespace unrar::rar3 {

// Block sizes in units by size index (1-4, 6-12 by two, 15-24 by three, then
// by four up to 128), and the smallest index that holds a given number of
// units (entry n - 1 for n units). Fixed, so worked out at compile time.
struct PpmdSizeTables {
  uint8_t index2Units[38];
  uint8_t units2Index[128];
};
constexpr PpmdSizeTables makePpmdSizeTables() {
  PpmdSizeTables t{};
  unsigned i = 0, k = 1;
  for (; i < 4; ++i, k += 1) t.index2Units[i] = uint8_t(k);
  for (++k; i < 8; ++i, k += 2) t.index2Units[i] = uint8_t(k);
  for (++k; i < 12; ++i, k += 3) t.index2Units[i] = uint8_t(k);
  for (++k; i < 38; ++i, k += 4) t.index2Units[i] = uint8_t(k);
  for (k = 0, i = 0; k < 128; ++k) {
    i += (t.index2Units[i] < k + 1);
    t.units2Index[k] = uint8_t(i);
  }
  return t;
}
inline constexpr PpmdSizeTables kPpmdSizes = makePpmdSizeTables();

class PpmdAllocator {
 public:
  static constexpr uint32_t kUnitSize = 12;
  static constexpr unsigned kIndexCount = 38;
  static constexpr uint32_t kHeapStart = kUnitSize;

  // Allocates sizeMB megabytes (keeps the block if the size is unchanged).
  // False when the memory cannot be had.
  bool start(uint32_t sizeMB);
  void stop();
  void init();  // empties the memory for a model restart

  // Both are inline: the model asks for a unit or a context on most symbols,
  // and the fast path is a few instructions.
  uint32_t allocContext() {
    if (hiUnit_ != loUnit_) return hiUnit_ -= kUnitSize;
    if (freeList_[0] != 0) return removeNode(0);
    return allocUnitsRare(0);
  }
  uint32_t allocUnits(uint32_t units) {
    const unsigned index = kPpmdSizes.units2Index[units - 1];
    if (freeList_[index] != 0) return removeNode(index);
    const uint32_t p = loUnit_;
    const uint32_t bytes = kUnitSize * kPpmdSizes.index2Units[index];
    if (hiUnit_ - loUnit_ >= bytes) {
      loUnit_ += bytes;
      return p;
    }
    return allocUnitsRare(index);
  }
  uint32_t expandUnits(uint32_t old, uint32_t oldUnits);
  uint32_t shrinkUnits(uint32_t old, uint32_t oldUnits, uint32_t newUnits);
  void freeUnits(uint32_t p, uint32_t units) { insertNode(p, kPpmdSizes.units2Index[units - 1]); }

  uint8_t* base() { return heap_.get(); }
  uint32_t text = 0;        // the text area grows upwards from kHeapStart
  uint32_t unitsStart = 0;  // lowest unit; the text area must stay below it
  uint32_t heapEnd() const { return kHeapStart + size_; }

 private:
  uint16_t u16(uint32_t at) const { return loadLe16(heap_.get() + at); }
  uint32_t u32(uint32_t at) const { return loadLe32(heap_.get() + at); }
  void setU16(uint32_t at, uint32_t v) { storeLe16(heap_.get() + at, uint16_t(v)); }
  void setU32(uint32_t at, uint32_t v) { storeLe32(heap_.get() + at, v); }

  void insertNode(uint32_t p, unsigned index) {
    setU32(p, freeList_[index]);
    freeList_[index] = p;
  }
  uint32_t removeNode(unsigned index) {
    uint32_t p = freeList_[index];
    freeList_[index] = u32(p);
    return p;
  }
  void splitBlock(uint32_t p, unsigned oldIndex, unsigned newIndex);
  void glueFreeBlocks();
  uint32_t allocUnitsRare(unsigned index);

  std::unique_ptr<uint8_t[]> heap_;
  uint32_t size_ = 0;
  uint32_t loUnit_ = 0, hiUnit_ = 0;
  unsigned glueCount_ = 0;
  uint32_t freeList_[kIndexCount] = {};
};

}  // namespace unrar::rar3
