// PPMd variant H context model, as the older format family uses it for its
// text blocks. The model lives in PpmdAllocator memory; contexts and symbol
// states are addressed by offsets into it.
#pragma once

#include <cstdint>

#include "unpack/rar3/ppmd_allocator.h"
#include "unpack/rar3/ppmd_state_scan.h"
#include "unpack/rar3/range_decoder.h"

namespace unrar::rar3 {

class PpmdModel {
 public:
  enum class InitResult { Ok, BadData, NoMemory };

  PpmdModel() {}  // not = default: make_unique would zero the large tables first

  // Largest model memory accepted, in megabytes (the stream can ask 1..256).
  static constexpr uint32_t kMaxMemoryMB = 256;

  // Reads a PPMd block header from the input (the first byte carries the
  // block flags) and prepares to decode. escape receives the escape symbol
  // when the header sets one.
  InitResult initBlock(BitReader& in, int& escape, uint32_t maxMemoryMB = kMaxMemoryMB);

  // Next decoded byte, or -1 when the data is malformed.
  int decodeChar();

  // Why decodeRun() stopped.
  enum class RunEnd { Limit, Escape, BadData };
  // Decodes bytes straight into a window ring (`win` with index mask `mask`)
  // from `pos` on, one call for many bytes instead of one per byte. Stops
  // before `stop` is passed (after at least one byte), at the byte `escape`
  // (decoded but not stored) or as soon as the input has run past its data
  // or failed, which the caller then reports. `pos` is left after the last
  // stored byte.
  RunEnd decodeRun(uint8_t* win, size_t mask, uint64_t& pos, uint64_t stop, int escape, const BitReader& in);

  // Forgets the model (a non-solid entry must set up a fresh one). The
  // memory stays allocated for the next block that asks for the same size.
  void reset() { minContext_ = 0; }

 private:
  struct See2 {
    uint16_t summ;
    uint8_t shift;
    uint8_t count;
    constexpr void init(unsigned value) {
      shift = kPeriodBits - 4;
      summ = uint16_t(value << shift);
      count = 4;
    }
    unsigned mean() {
      unsigned r = unsigned(summ >> shift);
      summ = uint16_t(summ - r);
      return r + (r == 0);
    }
    void update() {
      if (shift < kPeriodBits && --count == 0) {
        summ = uint16_t(summ + summ);
        count = uint8_t(3 << shift++);
      }
    }
  };

  // The secondary statistics at a restart, worked out at compile time.
  struct See2Table {
    See2 v[25][16];
  };
  static constexpr See2Table makeInitialSee2();
  static const See2Table kInitialSee2;

  static constexpr unsigned kMaxOrder = 64;
  static constexpr unsigned kPeriodBits = 7;
  static constexpr unsigned kTotBits = 14;
  static constexpr unsigned kInterval = 1 << 7;
  static constexpr unsigned kBinScale = 1 << kTotBits;
  static constexpr unsigned kMaxFreq = 124;

  // Field access. Context (12 bytes): numStats u16 @0, summFreq u16 @2,
  // stats u32 @4, suffix u32 @8; a one-symbol context keeps its state at @2.
  // State (6 bytes): symbol @0, freq @1, successor u32 @2.
  uint8_t* m(uint32_t at) { return mem_ + at; }
  uint16_t get16(uint32_t at) const { return loadLe16(mem_ + at); }
  uint32_t get32(uint32_t at) const { return loadLe32(mem_ + at); }
  void set16(uint32_t at, unsigned v) { storeLe16(mem_ + at, uint16_t(v)); }
  void set32(uint32_t at, uint32_t v) { storeLe32(mem_ + at, v); }

  unsigned numStats(uint32_t c) const { return get16(c); }
  void setNumStats(uint32_t c, unsigned v) { set16(c, v); }
  unsigned summFreq(uint32_t c) const { return get16(c + 2); }
  void setSummFreq(uint32_t c, unsigned v) { set16(c + 2, v); }
  uint32_t stats(uint32_t c) const { return get32(c + 4); }
  void setStats(uint32_t c, uint32_t v) { set32(c + 4, v); }
  uint32_t suffix(uint32_t c) const { return get32(c + 8); }
  void setSuffix(uint32_t c, uint32_t v) { set32(c + 8, v); }
  static uint32_t oneState(uint32_t c) { return c + 2; }

  uint8_t& sym(uint32_t s) { return mem_[s]; }
  uint8_t& freq(uint32_t s) { return mem_[s + 1]; }
  uint32_t successor(uint32_t s) const { return get32(s + 2); }
  void setSuccessor(uint32_t s, uint32_t v) { set32(s + 2, v); }
  // A whole state in two loads, so swaps and copies need no library call
  // (a 6-byte memmove is not inlined).
  struct StateBytes {
    uint32_t head;  // symbol, frequency and the successor's low half
    uint16_t tail;  // the successor's high half
  };
  StateBytes loadState(uint32_t s) const { return {get32(s), get16(s + 4)}; }
  void storeState(uint32_t s, StateBytes v) {
    set32(s, v.head);
    set16(s + 4, v.tail);
  }
  void swapStates(uint32_t a, uint32_t b) {
    const StateBytes x = loadState(a), y = loadState(b);
    storeState(a, y);
    storeState(b, x);
  }
  void copyState(uint32_t to, uint32_t from) { storeState(to, loadState(from)); }

  bool validContext(uint32_t c) const { return c > alloc_.text && c + 12 <= alloc_.heapEnd() + 12; }

  void restartModel();
  void startModel(unsigned maxOrder);
  void rescale();
  uint32_t createSuccessors(bool skip, uint32_t p1);
  void updateModel();
  bool decodeSymbol1();
  void decodeBinSymbol();
  bool decodeSymbol2();
  void update1(uint32_t p);
  // decodeChar(), inlined into the run loop.
  [[gnu::always_inline]] inline int decodeNext();
  unsigned limitToFirstUnmasked(const uint8_t* states, unsigned wanted, PpmdUnmaskedScan& scan);

  // The processor's fastest forms of the passes over a context's states,
  // chosen once per model.
  const PpmdScanFn scanStates_ = bestUnmaskedScan();
  const PpmdSkipFn skipStates_ = bestStateSkip();
  PpmdAllocator alloc_;
  RangeDecoder coder_;
  uint8_t* mem_ = nullptr;

  // The tables below are filled by startModel() before any use.
  See2 see2_[25][16];
  See2 dummySee2_;
  uint32_t minContext_ = 0, maxContext_ = 0, foundState_ = 0;
  unsigned numMasked_ = 0, initEsc_ = 0, maxOrder_ = 0, prevSuccess_ = 0, hiBitsFlag_ = 0;
  int orderFall_ = 0, runLength_ = 0, initRL_ = 0;
  // Symbols excluded since the current escape chain began: an escape from a
  // context rules out its symbols in every shorter context that follows. The
  // chain's first escape empties it.
  PpmdSymbolMask mask_;
  uint16_t binSumm_[128][64];
  // Sub-range of the symbol just decoded, handed to the range decoder.
  uint32_t lowCount_ = 0, highCount_ = 0, scale_ = 0;
};

}  // namespace unrar::rar3
