#include "unpack/rar3/ppmd_model.h"

namespace unrar::rar3 {

namespace {
constexpr uint32_t kStateSize = 6;
// States after the first from which a symbol search passes whole groups.
constexpr unsigned kSkipFrom = 16;
constexpr uint8_t kExpEscape[16] = {25, 14, 9, 7, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2};
constexpr uint16_t kInitBinEsc[8] = {0x3CDD, 0x1F3F, 0x59BF, 0x48F3, 0x64A1, 0x5ABC, 0x6632, 0x6051};

unsigned binMean(unsigned summ) { return (summ + (1u << (7 - 2))) >> 7; }

// The binary contexts' starting probabilities, the same at every restart:
// worked out once at compile time instead of with 8,192 divisions per
// restart (which dominated decoding a small archive).
struct InitialBinSumm {
  uint16_t v[128][64];
};
constexpr InitialBinSumm makeInitialBinSumm() {
  InitialBinSumm t{};
  for (unsigned i = 0; i < 128; ++i)
    for (unsigned k = 0; k < 8; ++k)
      for (unsigned j = 0; j < 64; j += 8) t.v[i][k + j] = uint16_t((1u << 14) - kInitBinEsc[k] / (i + 2));
  return t;
}
constexpr InitialBinSumm kInitialBinSumm = makeInitialBinSumm();

// The order-0 context's states at a restart: every symbol once, in order,
// with no successor.
struct InitialRoot {
  uint8_t bytes[256 * kStateSize];
};
constexpr InitialRoot makeInitialRoot() {
  InitialRoot t{};
  for (unsigned i = 0; i < 256; ++i) {
    t.bytes[i * kStateSize] = uint8_t(i);
    t.bytes[i * kStateSize + 1] = 1;
  }
  return t;
}
constexpr InitialRoot kInitialRoot = makeInitialRoot();

// Fixed lookups by number of symbols or symbol value, built at compile time
// rather than at every model start:
struct ContextTables {
  uint8_t ns2Index[256];    // SEE row by number of unmasked symbols less one
  uint8_t ns2BsIndex[256];  // binary-context column part by suffix size less one
  uint8_t hb2Flag[256];     // 0x08 for symbols from 0x40 up
};
constexpr ContextTables makeContextTables() {
  ContextTables t{};
  for (unsigned i = 0; i < 256; ++i) {
    t.ns2BsIndex[i] = uint8_t(i == 0 ? 0 : i == 1 ? 2 : i < 11 ? 4 : 6);
    t.hb2Flag[i] = uint8_t(i < 0x40 ? 0 : 0x08);
  }
  unsigned i = 0;
  for (; i < 3; ++i) t.ns2Index[i] = uint8_t(i);
  for (unsigned m = i, k = 1, step = 1; i < 256; ++i) {
    t.ns2Index[i] = uint8_t(m);
    if (--k == 0) {
      k = ++step;
      ++m;
    }
  }
  return t;
}
constexpr ContextTables kTables = makeContextTables();
}  // namespace

PpmdModel::InitResult PpmdModel::initBlock(BitReader& in, int& escape, uint32_t maxMemoryMB) {
  in.ensure(8);
  unsigned flags = in.byte();
  bool reset = (flags & 0x20) != 0;
  uint32_t memoryMB = 0;
  if (reset)
    memoryMB = uint32_t(in.byte()) + 1;
  else if (minContext_ == 0)
    return InitResult::BadData;  // continuing a model that does not exist
  if (flags & 0x40) escape = in.byte();
  coder_.init(in);
  if (reset) {
    unsigned order = (flags & 0x1f) + 1;
    if (order > 16) order = 16 + (order - 16) * 3;
    minContext_ = 0;
    if (order == 1) return InitResult::BadData;
    if (memoryMB > maxMemoryMB) return InitResult::NoMemory;
    if (!alloc_.start(memoryMB)) return InitResult::NoMemory;
    mem_ = alloc_.base();
    startModel(order);
  }
  return minContext_ != 0 && !in.overrun() ? InitResult::Ok : InitResult::BadData;
}

// Empties the memory and starts again from the order-0 context holding all
// 256 symbols once (also what happens when the memory runs out).
void PpmdModel::restartModel() {
  mask_.clear();
  alloc_.init();
  initRL_ = -int(maxOrder_ < 12 ? maxOrder_ : 12) - 1;
  minContext_ = maxContext_ = alloc_.allocContext();
  setSuffix(minContext_, 0);
  orderFall_ = int(maxOrder_);
  setNumStats(minContext_, 256);
  setSummFreq(minContext_, 257);
  foundState_ = alloc_.allocUnits(256 / 2);
  setStats(minContext_, foundState_);
  runLength_ = initRL_;
  prevSuccess_ = 0;
  std::memcpy(m(foundState_), kInitialRoot.bytes, sizeof kInitialRoot.bytes);
  static_assert(sizeof(binSumm_) == sizeof(kInitialBinSumm.v) && kBinScale == 1u << 14);
  std::memcpy(binSumm_, kInitialBinSumm.v, sizeof(binSumm_));
  static_assert(sizeof(see2_) == sizeof(kInitialSee2.v));
  std::memcpy(see2_, kInitialSee2.v, sizeof(see2_));
}

constexpr PpmdModel::See2Table PpmdModel::makeInitialSee2() {
  See2Table t{};
  for (unsigned i = 0; i < 25; ++i)
    for (unsigned k = 0; k < 16; ++k) t.v[i][k].init(5 * i + 10);
  return t;
}
constinit const PpmdModel::See2Table PpmdModel::kInitialSee2 = makeInitialSee2();

void PpmdModel::startModel(unsigned maxOrder) {
  maxOrder_ = maxOrder;
  restartModel();
  dummySee2_ = See2{0, uint8_t(kPeriodBits), 0};
}

// Halves the counts of the current context when one grew too large, keeps
// the states sorted by count and drops the symbols that fell to zero.
void PpmdModel::rescale() {
  const uint32_t mc = minContext_;
  const unsigned oldNS = numStats(mc);
  const uint32_t first = stats(mc);
  uint32_t p = foundState_;
  for (; p != first; p -= kStateSize) swapStates(p, p - kStateSize);
  freq(first) = uint8_t(freq(first) + 4);
  setSummFreq(mc, summFreq(mc) + 4);
  int escFreq = int(summFreq(mc)) - freq(p);
  const unsigned adder = orderFall_ != 0;
  freq(p) = uint8_t((freq(p) + adder) >> 1);
  unsigned sum = freq(p);
  unsigned i = oldNS - 1;
  do {
    p += kStateSize;
    escFreq -= freq(p);
    freq(p) = uint8_t((freq(p) + adder) >> 1);
    sum += freq(p);
    if (freq(p) > freq(p - kStateSize)) {
      uint8_t tmp[kStateSize];
      std::memcpy(tmp, m(p), kStateSize);
      uint32_t p1 = p;
      do {
        copyState(p1, p1 - kStateSize);
        p1 -= kStateSize;
      } while (p1 != first && tmp[1] > freq(p1 - kStateSize));
      std::memcpy(m(p1), tmp, kStateSize);
    }
  } while (--i);
  if (freq(p) == 0) {
    do {
      ++i;
      p -= kStateSize;
    } while (freq(p) == 0);
    escFreq += int(i);
    setNumStats(mc, numStats(mc) - i);
    if (numStats(mc) == 1) {
      uint8_t tmp[kStateSize];
      std::memcpy(tmp, m(first), kStateSize);
      do {
        tmp[1] = uint8_t(tmp[1] - (tmp[1] >> 1));
        escFreq >>= 1;
      } while (escFreq > 1);
      alloc_.freeUnits(first, (oldNS + 1) >> 1);
      foundState_ = oneState(mc);
      std::memcpy(m(foundState_), tmp, kStateSize);
      return;
    }
  }
  escFreq -= escFreq >> 1;
  setSummFreq(mc, sum + unsigned(escFreq));
  unsigned n0 = (oldNS + 1) >> 1, n1 = (numStats(mc) + 1) >> 1;
  if (n0 != n1) setStats(mc, alloc_.shrinkUnits(first, n0, n1));
  foundState_ = stats(mc);
}

// Creates the chain of higher-order contexts that follow the symbol just
// seen, up from the deepest context that already has one. 0 when memory ran
// out (or the model is inconsistent).
uint32_t PpmdModel::createSuccessors(bool skip, uint32_t p1) {
  uint32_t pc = minContext_;
  const uint32_t upBranch = successor(foundState_);
  const uint8_t foundSym = sym(foundState_);
  uint32_t chain[kMaxOrder];
  unsigned n = 0;
  bool walk = true;
  if (!skip) {
    chain[n++] = foundState_;
    if (suffix(pc) == 0) walk = false;
  }
  if (walk) {
    uint32_t p = p1;
    if (p1 != 0) pc = suffix(pc);
    for (;;) {
      if (p == 0) {
        pc = suffix(pc);
        if (numStats(pc) != 1) {
          p = stats(pc);
          const uint32_t end = p + numStats(pc) * kStateSize;
          while (sym(p) != foundSym)
            if ((p += kStateSize) >= end) return 0;
        } else {
          p = oneState(pc);
        }
      }
      if (successor(p) != upBranch) {
        pc = successor(p);
        break;
      }
      if (n >= kMaxOrder) return 0;
      chain[n++] = p;
      p = 0;
      if (suffix(pc) == 0) break;
    }
  }
  if (n == 0) return pc;

  const uint8_t upSym = mem_[upBranch];
  const uint32_t upSuccessor = upBranch + 1;
  uint8_t upFreq;
  if (numStats(pc) != 1) {
    if (pc <= alloc_.text) return 0;
    uint32_t p = stats(pc);
    const uint32_t end = p + numStats(pc) * kStateSize;
    while (sym(p) != upSym)
      if ((p += kStateSize) >= end) return 0;
    unsigned cf = freq(p) - 1u;
    unsigned s0 = summFreq(pc) - numStats(pc) - cf;
    if (s0 == 0) return 0;
    upFreq = uint8_t(1 + ((2 * cf <= s0) ? (5 * cf > s0) : ((2 * cf + 3 * s0 - 1) / (2 * s0))));
  } else {
    upFreq = freq(oneState(pc));
  }
  do {
    uint32_t child = alloc_.allocContext();
    if (child == 0) return 0;
    setNumStats(child, 1);
    uint32_t s = oneState(child);
    sym(s) = upSym;
    freq(s) = upFreq;
    setSuccessor(s, upSuccessor);
    setSuffix(child, pc);
    setSuccessor(chain[--n], child);
    pc = child;
  } while (n != 0);
  return pc;
}

// After a symbol: raises its count in the suffix context, adds it to every
// context between the longest one and the one it was found in, and moves to
// the context that follows it.
void PpmdModel::updateModel() {
  const uint8_t fsSym = sym(foundState_);
  const uint8_t fsFreq = freq(foundState_);
  uint32_t fsSuccessor = successor(foundState_);
  uint32_t p = 0;
  bool restart = false;

  if (fsFreq < kMaxFreq / 4) {
    if (uint32_t pc = suffix(minContext_); pc != 0) {
      if (numStats(pc) != 1) {
        p = stats(pc);
        if (sym(p) != fsSym) {
          // The suffix context is often long (the order-0 one): a search in
          // steps of eight states.
          const unsigned ns = numStats(pc);
          const unsigned k = findPpmdState(m(p), ns, fsSym);
          p += k * kStateSize;
          if (k == ns) {
            restart = true;
          } else if (freq(p) >= freq(p - kStateSize)) {
            swapStates(p, p - kStateSize);
            p -= kStateSize;
          }
        }
        if (!restart && freq(p) < kMaxFreq - 9) {
          freq(p) = uint8_t(freq(p) + 2);
          setSummFreq(pc, summFreq(pc) + 2);
        }
      } else {
        p = oneState(pc);
        freq(p) = uint8_t(freq(p) + (freq(p) < 32));
      }
    }
  }

  if (!restart && orderFall_ == 0) {
    uint32_t next = createSuccessors(true, p);
    setSuccessor(foundState_, next);
    minContext_ = maxContext_ = next;
    if (next != 0) return;
    restart = true;
  }

  uint32_t successorText = 0;
  if (!restart) {
    mem_[alloc_.text++] = fsSym;
    successorText = alloc_.text;
    if (alloc_.text >= alloc_.unitsStart) restart = true;
  }
  if (!restart) {
    if (fsSuccessor != 0) {
      if (fsSuccessor <= alloc_.text && (fsSuccessor = createSuccessors(false, p)) == 0) {
        restart = true;
      } else if (--orderFall_ == 0) {
        successorText = fsSuccessor;
        alloc_.text -= (maxContext_ != minContext_);
      }
    } else {
      setSuccessor(foundState_, successorText);
      fsSuccessor = minContext_;
    }
  }
  if (!restart) {
    const unsigned ns = numStats(minContext_);
    const unsigned s0 = summFreq(minContext_) - ns - (fsFreq - 1u);
    for (uint32_t pc = maxContext_; pc != minContext_; pc = suffix(pc)) {
      unsigned ns1 = numStats(pc);
      if (ns1 != 1) {
        if ((ns1 & 1) == 0) {
          uint32_t grown = alloc_.expandUnits(stats(pc), ns1 >> 1);
          if (grown == 0) {
            restart = true;
            break;
          }
          setStats(pc, grown);
        }
        unsigned sf = summFreq(pc);
        setSummFreq(pc, sf + (2 * ns1 < ns) + 2 * ((4 * ns1 <= ns) & (sf <= 8 * ns1)));
      } else {
        uint32_t st = alloc_.allocUnits(1);
        if (st == 0) {
          restart = true;
          break;
        }
        copyState(st, oneState(pc));
        setStats(pc, st);
        if (freq(st) < kMaxFreq / 4 - 1)
          freq(st) = uint8_t(freq(st) * 2);
        else
          freq(st) = kMaxFreq - 4;
        setSummFreq(pc, freq(st) + initEsc_ + (ns > 3));
      }
      unsigned cf = 2u * fsFreq * (summFreq(pc) + 6);
      const unsigned sf = s0 + summFreq(pc);
      if (cf < 6 * sf) {
        cf = 1 + (cf > sf) + (cf >= 4 * sf);
        setSummFreq(pc, summFreq(pc) + 3);
      } else {
        cf = 4 + (cf >= 9 * sf) + (cf >= 12 * sf) + (cf >= 15 * sf);
        setSummFreq(pc, summFreq(pc) + cf);
      }
      uint32_t added = stats(pc) + ns1 * kStateSize;
      setSuccessor(added, successorText);
      sym(added) = fsSym;
      freq(added) = uint8_t(cf);
      setNumStats(pc, ++ns1);
    }
  }
  if (!restart) {
    maxContext_ = minContext_ = fsSuccessor;
    return;
  }
  restartModel();
}

void PpmdModel::update1(uint32_t p) {
  foundState_ = p;
  freq(p) = uint8_t(freq(p) + 4);
  setSummFreq(minContext_, summFreq(minContext_) + 4);
  if (freq(p) > freq(p - kStateSize)) {
    swapStates(p, p - kStateSize);
    foundState_ = p -= kStateSize;
    if (freq(p) > kMaxFreq) rescale();
  }
}

// A context with several symbols, nothing excluded yet.
bool PpmdModel::decodeSymbol1() {
  const uint32_t mc = minContext_;
  scale_ = summFreq(mc);
  uint32_t p = stats(mc);
  const uint32_t count = coder_.currentCount(scale_);
  if (count >= scale_) return false;
  unsigned hiCnt = freq(p);
  if (count < hiCnt) {
    highCount_ = hiCnt;
    prevSuccess_ = 2 * hiCnt > scale_;
    runLength_ += int(prevSuccess_);
    foundState_ = p;
    hiCnt += 4;
    freq(p) = uint8_t(hiCnt);
    setSummFreq(mc, summFreq(mc) + 4);
    if (hiCnt > kMaxFreq) rescale();
    lowCount_ = 0;
    return true;
  }
  if (foundState_ == 0) return false;
  prevSuccess_ = 0;
  unsigned i = numStats(mc) - 1;
  // In a long context (the order-0 one above all) whole groups of states
  // below the count are passed at once; at least one state is left to test.
  // Only over states that lie inside the heap, as a sound model's do.
  if (i >= kSkipFrom && p + (i + 1) * kStateSize <= alloc_.heapEnd()) {
    const unsigned passed = skipStates_(m(p + kStateSize), i, count, hiCnt);
    p += passed * kStateSize;
    i -= passed;
  }
  while ((hiCnt += freq(p += kStateSize)) <= count) {
    if (--i == 0) {
      hiBitsFlag_ = kTables.hb2Flag[sym(foundState_)];
      lowCount_ = hiCnt;
      mask_.clear();
      mask_.add(sym(p));
      numMasked_ = numStats(mc);
      i = numMasked_ - 1;
      foundState_ = 0;
      do {
        p -= kStateSize;
        mask_.add(sym(p));
      } while (--i);
      highCount_ = scale_;
      return true;
    }
  }
  highCount_ = hiCnt;
  lowCount_ = hiCnt - freq(p);
  update1(p);
  return true;
}

// A context with a single symbol: one adaptive binary decision.
void PpmdModel::decodeBinSymbol() {
  const uint32_t rs = oneState(minContext_);
  hiBitsFlag_ = kTables.hb2Flag[sym(foundState_)];
  const unsigned f = freq(rs) != 0 ? freq(rs) : 1;
  uint16_t& bs = binSumm_[f - 1][prevSuccess_ + kTables.ns2BsIndex[numStats(suffix(minContext_)) - 1] + hiBitsFlag_ +
                                 2 * kTables.hb2Flag[sym(rs)] + ((runLength_ >> 26) & 0x20)];
  if (coder_.currentShiftCount(kTotBits) < bs) {
    foundState_ = rs;
    freq(rs) = uint8_t(freq(rs) + (freq(rs) < 128));
    lowCount_ = 0;
    highCount_ = bs;
    bs = uint16_t(bs + kInterval - binMean(bs));
    prevSuccess_ = 1;
    ++runLength_;
  } else {
    lowCount_ = bs;
    bs = uint16_t(bs - binMean(bs));
    highCount_ = kBinScale;
    initEsc_ = kExpEscape[bs >> 10];
    numMasked_ = 1;
    mask_.clear();
    mask_.add(sym(rs));
    prevSuccess_ = 0;
    foundState_ = 0;
  }
}

// After an escape: the symbols not yet excluded, with the escape count
// estimated from the secondary (SEE) statistics.
bool PpmdModel::decodeSymbol2() {
  const uint32_t mc = minContext_;
  const unsigned ns = numStats(mc);
  const unsigned i = ns - numMasked_;
  // A well-formed model escapes here with some, not all, symbols masked, and
  // its states lie inside the heap.
  if (i == 0 || i > ns || ns > 256) return false;
  if (stats(mc) + ns * kStateSize > alloc_.heapEnd()) return false;
  See2* see;
  if (ns != 256) {
    const unsigned diff = i;
    see = &see2_[kTables.ns2Index[diff - 1]][(int(diff) < int(numStats(suffix(mc))) - int(ns)) +
                                      2 * (summFreq(mc) < 11 * ns) + 4 * (numMasked_ > diff) + hiBitsFlag_];
    scale_ = see->mean();
  } else {
    see = &dummySee2_;
    scale_ = 1;
  }
  // Sum the unmasked states (a well-formed model has exactly `i` of them),
  // eight at a time, keeping each group's sum so the decoded one is found
  // again without a second full pass.
  const uint8_t* const first = mem_ + stats(mc);
  PpmdUnmaskedScan scan;
  scanStates_(first, ns, mask_, scan);
  if (scan.count < i) return false;
  const unsigned limit = scan.count == i ? ns : limitToFirstUnmasked(first, i, scan);
  const unsigned hiCnt = scan.total;
  scale_ += hiCnt;
  const uint32_t count = coder_.currentCount(scale_);
  if (count >= scale_) return false;
  if (count < hiCnt) {
    unsigned low = 0, g = 0;
    while (low + scan.group(g) <= count) low += scan.group(g++);
    const uint8_t* s = first + g * PpmdUnmaskedScan::kGroup * kStateSize;
    // Masked states add nothing, so the sum first passes the count at an
    // unmasked one; no branch on the mask.
    for (;; s += kStateSize) {
      low += s[1] & ((mask_.bit(s[0]) ^ 1u) * 0xffu);
      if (low > count) break;
    }
    const uint32_t p = uint32_t(s - mem_);
    highCount_ = low;
    lowCount_ = low - freq(p);
    see->update();
    foundState_ = p;
    freq(p) = uint8_t(freq(p) + 4);
    setSummFreq(mc, summFreq(mc) + 4);
    if (freq(p) > kMaxFreq) rescale();
    runLength_ = initRL_;
  } else {
    lowCount_ = hiCnt;
    highCount_ = scale_;
    // Every state up to the limit is now excluded (the masked ones already were).
    for (unsigned k = 0; k < limit; ++k) mask_.add(first[k * kStateSize]);
    see->summ = uint16_t(see->summ + scale_);
    numMasked_ = ns;
  }
  return true;
}

// Only an inconsistent model holds more unmasked states than the escape
// leaves: then the first `wanted` of them take part, as a compressor with the
// same model would count them. Redoes the group sums over those and returns
// how many states they span.
unsigned PpmdModel::limitToFirstUnmasked(const uint8_t* states, unsigned wanted, PpmdUnmaskedScan& scan) {
  scan.total = 0;
  scan.count = wanted;
  unsigned k = 0;
  for (unsigned seen = 0; seen < wanted; ++k) {
    const unsigned g = k / PpmdUnmaskedScan::kGroup;
    if (k % PpmdUnmaskedScan::kGroup == 0) scan.setGroup(g, 0);
    const uint8_t* s = states + k * kStateSize;
    if (mask_.has(s[0])) continue;
    scan.setGroup(g, scan.group(g) + s[1]);
    scan.total += s[1];
    ++seen;
  }
  return k;
}

inline int PpmdModel::decodeNext() {
  if (!validContext(minContext_)) return -1;
  if (numStats(minContext_) != 1) {
    const uint32_t st = stats(minContext_);
    if (st <= alloc_.text || st > alloc_.heapEnd()) return -1;
    if (!decodeSymbol1()) return -1;
  } else {
    if (!validContext(suffix(minContext_)) || foundState_ == 0) return -1;
    decodeBinSymbol();
  }
  coder_.decode(lowCount_, highCount_);
  while (foundState_ == 0) {
    coder_.normalize();
    if (coder_.broken()) return -1;
    do {
      ++orderFall_;
      minContext_ = suffix(minContext_);
      if (!validContext(minContext_)) return -1;
    } while (numStats(minContext_) == numMasked_);
    if (!decodeSymbol2()) return -1;
    coder_.decode(lowCount_, highCount_);
  }
  const int symbol = sym(foundState_);
  if (orderFall_ == 0 && successor(foundState_) > alloc_.text) {
    minContext_ = maxContext_ = successor(foundState_);
  } else {
    updateModel();
  }
  coder_.normalize();
  if (coder_.broken()) return -1;
  return symbol;
}

int PpmdModel::decodeChar() { return decodeNext(); }

PpmdModel::RunEnd PpmdModel::decodeRun(uint8_t* win, size_t mask, uint64_t& pos, uint64_t stop, int escape,
                                       const BitReader& in) {
  uint64_t at = pos;
  RunEnd end = RunEnd::Limit;
  do {
    const int c = decodeNext();
    if (c < 0) {
      end = RunEnd::BadData;
      break;
    }
    if (c == escape) {
      end = RunEnd::Escape;
      break;
    }
    win[at++ & mask] = uint8_t(c);
  } while (at < stop && !in.overrun() && !in.sourceFailed());
  pos = at;
  return end;
}

}  // namespace unrar::rar3
