/*
 * Carves one heap into blocks of whole units for the model. Requests are met from the free list of
 * their size index, then from the gap between loUnit_ and hiUnit_, and finally from merged or
 * larger free blocks or the space under unitsStart. start() provides the memory and init() must
 * follow before anything is allocated, as it sets the boundaries and empties the lists. A returned
 * offset of 0 means the memory is exhausted.
 */
#include "unpack/rar3/ppmd_allocator.h"

#include <new>

namespace unrar::rar3 {

namespace {
// Free-block record used while merging neighbours: stamp, size in units and
// the two links of a circular list.
constexpr uint32_t kStamp = 0, kUnits = 2, kNext = 4, kPrev = 8;
constexpr uint32_t kFreeStamp = 0xffff;
}  // namespace

bool PpmdAllocator::start(uint32_t sizeMB) {
  uint32_t size = sizeMB << 20;
  if (size == size_ && heap_) return true;
  // The old heap goes first, so two never exist together, and size_ stays 0 if the new allocation
  // fails.
  stop();
  // One unit in front (the null offset and list head), one spare unit behind
  // that stops the merge walk at the end of the heap.
  size_t total = size_t(kHeapStart) + size + kUnitSize;
  heap_.reset(new (std::nothrow) uint8_t[total]);
  if (!heap_) return false;
  std::memset(heap_.get(), 0, kHeapStart);
  std::memset(heap_.get() + kHeapStart + size, 0, kUnitSize);
  size_ = size;
  return true;
}

void PpmdAllocator::stop() {
  heap_.reset();
  size_ = 0;
}

void PpmdAllocator::init() {
  std::memset(freeList_, 0, sizeof(freeList_));
  text = kHeapStart;
  // Seven eighths, rounded down to whole units, go to units and the rest to text. For 1 MB that is
  // 917448 bytes of units and 131128 of text.
  uint32_t size2 = kUnitSize * (size_ / 8 / kUnitSize * 7);
  uint32_t size1 = size_ - size2;
  unitsStart = loUnit_ = kHeapStart + size1;
  hiUnit_ = loUnit_ + size2;
  glueCount_ = 0;
}

void PpmdAllocator::splitBlock(uint32_t p, unsigned oldIndex, unsigned newIndex) {
  uint32_t diff = kPpmdSizes.index2Units[oldIndex] - kPpmdSizes.index2Units[newIndex];
  p += kUnitSize * kPpmdSizes.index2Units[newIndex];
  // The remainder may not be a listed size and then becomes two blocks. Cutting 15 units to 10
  // leaves 5, freed as 4 and 1.
  unsigned i = kPpmdSizes.units2Index[diff - 1];
  if (kPpmdSizes.index2Units[i] != diff) {
    insertNode(p, --i);
    p += kUnitSize * kPpmdSizes.index2Units[i];
    diff -= kPpmdSizes.index2Units[i];
  }
  insertNode(p, kPpmdSizes.units2Index[diff - 1]);
}

void PpmdAllocator::glueFreeBlocks() {
  const uint32_t head = 0;
  setU32(head + kNext, head);
  setU32(head + kPrev, head);
  // Clears a possible old stamp at the start of the gap, so a free block ending there is not
  // merged into it.
  if (loUnit_ != hiUnit_) setU16(loUnit_ + kStamp, 0);

  for (unsigned i = 0; i < kIndexCount; ++i) {
    while (freeList_[i] != 0) {
      uint32_t p = removeNode(i);
      uint32_t next = u32(head + kNext);  // insert right after the head
      setU32(p + kPrev, head);
      setU32(p + kNext, next);
      setU32(next + kPrev, p);
      setU32(head + kNext, p);
      setU16(p + kStamp, kFreeStamp);
      setU16(p + kUnits, kPpmdSizes.index2Units[i]);
    }
  }
  for (uint32_t p = u32(head + kNext); p != head; p = u32(p + kNext)) {
    for (;;) {
      uint32_t p1 = p + u16(p + kUnits) * kUnitSize;
      // The sum must stay below 0x10000 because the unit count is stored in 16 bits.
      if (u16(p1 + kStamp) != kFreeStamp || uint32_t(u16(p + kUnits)) + u16(p1 + kUnits) >= 0x10000) break;
      uint32_t prev = u32(p1 + kPrev), next = u32(p1 + kNext);
      setU32(prev + kNext, next);
      setU32(next + kPrev, prev);
      setU16(p + kUnits, uint32_t(u16(p + kUnits)) + u16(p1 + kUnits));
    }
  }
  for (uint32_t p; (p = u32(head + kNext)) != head;) {
    uint32_t prev = u32(p + kPrev), next = u32(p + kNext);
    setU32(prev + kNext, next);
    setU32(next + kPrev, prev);
    // The size has to be read before insertNode(), whose link overwrites the stamp and unit count.
    uint32_t sz = u16(p + kUnits);
    for (; sz > 128; sz -= 128, p += 128 * kUnitSize) insertNode(p, kIndexCount - 1);
    unsigned i = kPpmdSizes.units2Index[sz - 1];
    if (kPpmdSizes.index2Units[i] != sz) {
      // A size between two entries is split, 5 units into 4 and 1. The rest is at most 3 units,
      // where index k - 1 means exactly k units.
      uint32_t k = sz - kPpmdSizes.index2Units[--i];
      insertNode(p + (sz - k) * kUnitSize, k - 1);
    }
    insertNode(p, i);
  }
}

uint32_t PpmdAllocator::allocUnitsRare(unsigned index) {
  if (glueCount_ == 0) {
    // Merging is costly, so it is repeated only after 255 searches that found no larger block.
    glueCount_ = 255;
    glueFreeBlocks();
    if (freeList_[index] != 0) return removeNode(index);
  }
  unsigned i = index;
  do {
    if (++i == kIndexCount) {
      --glueCount_;
      uint32_t bytes = kUnitSize * kPpmdSizes.index2Units[index];
      // The first test keeps the subtraction from wrapping, and the strict comparison leaves at
      // least one byte between text and units.
      if (unitsStart > text && unitsStart - text > bytes) {
        unitsStart -= bytes;
        return unitsStart;
      }
      return 0;
    }
  } while (freeList_[i] == 0);
  uint32_t p = removeNode(i);
  splitBlock(p, i, index);
  return p;
}

uint32_t PpmdAllocator::expandUnits(uint32_t old, uint32_t oldUnits) {
  unsigned i0 = kPpmdSizes.units2Index[oldUnits - 1];
  unsigned i1 = kPpmdSizes.units2Index[oldUnits];
  // The block already has room: 5 units occupy a 6-unit block, so growing to 6 moves nothing.
  if (i0 == i1) return old;
  uint32_t p = allocUnits(oldUnits + 1);
  if (p != 0) {
    // Copy before freeing, because insertNode() writes its link into the old block's first four
    // bytes. If no memory was found, the old block stays untouched.
    std::memcpy(heap_.get() + p, heap_.get() + old, oldUnits * kUnitSize);
    insertNode(old, i0);
  }
  return p;
}

uint32_t PpmdAllocator::shrinkUnits(uint32_t old, uint32_t oldUnits, uint32_t newUnits) {
  unsigned i0 = kPpmdSizes.units2Index[oldUnits - 1];
  unsigned i1 = kPpmdSizes.units2Index[newUnits - 1];
  if (i0 == i1) return old;
  // A free block of the smaller size is preferred, which returns the old block whole; otherwise
  // the tail is cut off in place. Neither way can run out of memory.
  if (freeList_[i1] != 0) {
    uint32_t p = removeNode(i1);
    std::memcpy(heap_.get() + p, heap_.get() + old, newUnits * kUnitSize);
    insertNode(old, i0);
    return p;
  }
  splitBlock(old, i0, i1);
  return old;
}

}  // namespace unrar::rar3
