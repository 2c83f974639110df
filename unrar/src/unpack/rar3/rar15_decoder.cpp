/*
 * Turns a bit stream of adaptive codes into bytes, one literal, match or control step per round of
 * the loop in decode(). Flag bits, supplied a byte at a time by readFlags(), choose between a
 * literal, a long match and a short match; literal mode spends no flags. Most symbols arrive as
 * ranks into tables whose entries swap places with use, and running averages pick the fixed code
 * that reads the next one. Those updates steer all later decoding, so their order is part of the
 * format. A solid entry continues from the ranks, averages and distances left before it.
 */
#include "unpack/rar3/rar15_decoder.h"

#include <cstring>

#include "unpack/rar3/counting_source.h"

namespace unrar {
std::unique_ptr<Decoder> makeRar15Decoder() { return std::make_unique<rar3::Rar15Decoder>(); }
}  // namespace unrar

namespace unrar::rar3 {

namespace {

constexpr size_t kSymbolLookahead = 64;
constexpr uint64_t kFlushAt = 1 << 20;

// The fixed codes' tables (see FixedCode).
constexpr uint32_t kLimitsL1[] = {0x8000, 0xa000, 0xc000, 0xd000, 0xe000, 0xea00, 0xee00, 0xf000, 0xf200, 0xf200, 0xffff};
constexpr uint32_t kFirstL1[] = {0, 0, 0, 2, 3, 5, 7, 11, 16, 20, 24, 32, 32};
constexpr uint32_t kLimitsL2[] = {0xa000, 0xc000, 0xd000, 0xe000, 0xea00, 0xee00, 0xf000, 0xf200, 0xf240, 0xffff};
constexpr uint32_t kFirstL2[] = {0, 0, 0, 0, 5, 7, 9, 13, 18, 22, 26, 34, 36};
// Equal neighbouring limits mean that no code has that length: this code has words of 4 to 7 bits,
// then of 12.
constexpr uint32_t kLimitsHf0[] = {0x8000, 0xc000, 0xe000, 0xf200, 0xf200, 0xf200, 0xf200, 0xf200, 0xffff};
constexpr uint32_t kFirstHf0[] = {0, 0, 0, 0, 0, 8, 16, 24, 33, 33, 33, 33, 33};
constexpr uint32_t kLimitsHf1[] = {0x2000, 0xc000, 0xe000, 0xf000, 0xf200, 0xf200, 0xf7e0, 0xffff};
constexpr uint32_t kFirstHf1[] = {0, 0, 0, 0, 0, 0, 4, 44, 60, 76, 80, 80, 127};
constexpr uint32_t kLimitsHf2[] = {0x1000, 0x2400, 0x8000, 0xc000, 0xfa00, 0xffff, 0xffff, 0xffff};
constexpr uint32_t kFirstHf2[] = {0, 0, 0, 0, 0, 0, 2, 7, 53, 117, 233, 0, 0};
constexpr uint32_t kLimitsHf3[] = {0x800, 0x2400, 0xee00, 0xfe80, 0xffff, 0xffff, 0xffff};
constexpr uint32_t kFirstHf3[] = {0, 0, 0, 0, 0, 0, 0, 2, 16, 218, 251, 0, 0};
constexpr uint32_t kLimitsHf4[] = {0xff00, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff};
constexpr uint32_t kFirstHf4[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0};

// Short matches: codes given as a bit pattern and its length; entry 1 of the
// first table and entry 3 of the second are one bit longer when buf60_ is set.
constexpr unsigned kShortLen1[] = {1, 3, 4, 4, 5, 6, 7, 8, 8, 4, 4, 5, 6, 6, 4};
constexpr unsigned kShortXor1[] = {0, 0xa0, 0xd0, 0xe0, 0xf0, 0xf8, 0xfc, 0xfe, 0xff, 0xc0, 0x80, 0x90, 0x98, 0x9c, 0xb0};
constexpr unsigned kShortLen2[] = {2, 3, 3, 3, 4, 4, 5, 6, 6, 4, 4, 5, 6, 6, 4};
constexpr unsigned kShortXor2[] = {0, 0x40, 0x60, 0xa0, 0xd0, 0xe0, 0xf0, 0xf8, 0xfc, 0xc0, 0x80, 0x90, 0x98, 0x9c, 0xb0};

}  // namespace

// A fixed code: its shortest length, the limit below which codes of each
// further length lie, and the first value per code length.
struct FixedCode {
  unsigned start;
  // Exclusive bounds, left-aligned in 16 bits; the last is 0xffff, above any masked field, which
  // ends the search.
  const uint32_t* limits;
  // Indexed by the code length itself, not by the position in limits.
  const uint32_t* firstValue;
};

namespace {
constexpr FixedCode kL1{2, kLimitsL1, kFirstL1}, kL2{3, kLimitsL2, kFirstL2};
constexpr FixedCode kHf0{4, kLimitsHf0, kFirstHf0}, kHf1{5, kLimitsHf1, kFirstHf1}, kHf2{5, kLimitsHf2, kFirstHf2};
constexpr FixedCode kHf3{6, kLimitsHf3, kFirstHf3}, kHf4{8, kLimitsHf4, kFirstHf4};
}  // namespace

// Finds the length by comparing the next 16 bits with the limits, then adds the offset within that
// length to its first value. With kL1 and a field of 0x9000, 0x8000 is passed and 0xa000 is not,
// so the length is 3 and the value (0x1000 >> 13) + 2 = 2.
uint32_t Rar15Decoder::decodeNumber(const FixedCode& code) {
  const uint32_t field = in_.peek(16) & 0xfff0;
  unsigned i = 0, length = code.start;
  while (code.limits[i] <= field) {
    ++i;
    ++length;
  }
  in_.skip(length);
  return ((field - (i ? code.limits[i - 1] : 0)) >> (16 - length)) + code.firstValue[length];
}

namespace {
// Rebuilds the rank counters when one overflows: ranks fall into eight
// groups of 32 with fresh counters.
void resetRanks(uint16_t* set, uint8_t* nextPlace) {
  for (int group = 7, k = 0; group >= 0; --group)
    for (int j = 0; j < 32; ++j, ++k) set[k] = uint16_t((set[k] & ~0xff) | group);
  std::memset(nextPlace, 0, 256);
  // Each counter value points at the first rank of its group: 6 at 32, 5 at 64, down to 0 at 224.
  // Counter 7 keeps the 0 from the memset.
  for (int group = 6; group >= 0; --group) nextPlace[group] = uint8_t((7 - group) * 32);
}
}  // namespace

void Rar15Decoder::initRanks() {
  for (unsigned i = 0; i < 256; ++i) {
    chSet_[i] = chSetB_[i] = uint16_t(i << 8);
    chSetA_[i] = uint16_t(i);
    // Holds the negated rank, so the order starts 0, 0xff, 0xfe.
    chSetC_[i] = uint16_t(((~i + 1) & 0xff) << 8);
  }
  std::memset(nToPl_, 0, sizeof(nToPl_));
  std::memset(nToPlB_, 0, sizeof(nToPlB_));
  std::memset(nToPlC_, 0, sizeof(nToPlC_));
  resetRanks(chSetB_, nToPlB_);
}

void Rar15Decoder::resetState() {
  avrPlcB_ = avrLn1_ = avrLn2_ = avrLn3_ = numHuf_ = buf60_ = 0;
  avrPlc_ = 0x3500;
  maxDist3_ = 0x2001;
  nhfb_ = nlzb_ = 0x80;
  std::memset(oldDist_, 0, sizeof(oldDist_));
  oldDistPos_ = 0;
  lastDist_ = lastLength_ = 0;
  initRanks();
}

// A zero length succeeds without touching the window, as when a repeat code comes before any match
// has set lastLength_.
bool Rar15Decoder::copy(uint32_t distance, uint32_t length) {
  return length == 0 || window_.copy(length, distance);
}

void Rar15Decoder::rememberMatch(uint32_t distance, uint32_t length) {
  oldDist_[oldDistPos_++] = distance;
  oldDistPos_ &= 3;
  lastLength_ = length;
  lastDist_ = distance;
}

DecodeResult Rar15Decoder::decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) {
  if (!window_.allocate(params.memoryLimit)) return DecodeResult::NoMemory;
  if (!params.solid) resetState();
  // These start afresh even in a solid entry, since flag bits and literal mode do not carry over.
  flagsCnt_ = 0;
  flagBuf_ = 0;
  stMode_ = false;
  lCount_ = 0;
  const uint64_t limit = params.unpackedSizeKnown ? params.unpackedSize : UINT64_MAX;
  window_.beginEntry(sink, limit, params.solid);
  CountingSource counted(src);
  in_.start(counted);
  if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;

  if (limit > 0) {
    readFlags();
    // Eight here but 7 at the later refills, because those happen after the count was already
    // lowered for the current bit.
    flagsCnt_ = 8;
  }
  while (window_.produced() < limit) {
    // The symbol methods peek and skip without refilling, so this must cover a whole round, flag
    // bytes included.
    if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;
    if (counted.bytesPast(in_.position()) > 0) break;
    if (window_.pending() >= kFlushAt && !window_.writeThrough(window_.position())) return DecodeResult::Stopped;
    bool ok;
    if (stMode_) {
      ok = literalOrRun();
    } else {
      if (--flagsCnt_ < 0) {
        readFlags();
        flagsCnt_ = 7;
      }
      if (flagBuf_ & 0x80) {
        flagBuf_ = (flagBuf_ << 1) & 0xff;
        // A flag of 1 means the kind used more of late, 01 the other kind and 00 a short match. On
        // a tie the literal gets the single bit.
        ok = nlzb_ > nhfb_ ? longMatch() : literalOrRun();
      } else {
        flagBuf_ = (flagBuf_ << 1) & 0xff;
        if (--flagsCnt_ < 0) {
          readFlags();
          flagsCnt_ = 7;
        }
        if (flagBuf_ & 0x80) {
          flagBuf_ = (flagBuf_ << 1) & 0xff;
          ok = nlzb_ > nhfb_ ? literalOrRun() : longMatch();
        } else {
          flagBuf_ = (flagBuf_ << 1) & 0xff;
          ok = shortMatch();
        }
      }
    }
    if (!ok) return DecodeResult::BadData;
  }
  if (in_.sourceFailed()) return DecodeResult::ReadError;
  const bool truncated = counted.bytesPast(in_.position()) > 0;
  // Written before the size is judged, so a truncated entry still delivers what was decoded.
  if (!window_.writeThrough(window_.position())) return DecodeResult::Stopped;
  if (!params.unpackedSizeKnown) return DecodeResult::Ok;
  return truncated || window_.produced() < limit ? DecodeResult::BadData : DecodeResult::Ok;
}

bool Rar15Decoder::shortMatch() {
  numHuf_ = 0;
  uint32_t field = in_.peek(16);
  // After two repeat codes in a row, a single 1 bit repeats the last match again. A 0 bit ends
  // this, and the field, peeked before the skip, is shifted to match.
  if (lCount_ == 2) {
    in_.skip(1);
    if (field >= 0x8000) return copy(lastDist_, lastLength_);
    field <<= 1;
    lCount_ = 0;
  }
  field >>= 8;

  const bool firstTable = avrLn1_ < 37;
  const unsigned* lengths = firstTable ? kShortLen1 : kShortLen2;
  const unsigned* patterns = firstTable ? kShortXor1 : kShortXor2;
  const unsigned longer = firstTable ? 1 : 3;
  unsigned length = 0, bits = 0;
  for (; length < 15; ++length) {
    bits = length == longer ? buf60_ + 3 : lengths[length];
    // Compares the top `bits` bits. In the first table 0xb0 matches entry 1 while that has 3 bits;
    // when buf60_ makes it 4, the same byte falls through to entry 14.
    if (((field ^ patterns[length]) & (~(0xffu >> bits)) & 0xff) == 0) break;
  }
  if (length == 15) return false;  // the pattern tables cover every byte; kept for safety
  in_.skip(bits);

  if (length >= 9) {
    if (length == 9) {
      ++lCount_;
      return copy(lastDist_, lastLength_);
    }
    if (length == 14) {
      lCount_ = 0;
      uint32_t len = decodeNumber(kL2) + 5;
      // Fifteen bits under a set top bit give 0x8000 to 0xffff. This match updates the last
      // distance but does not enter oldDist_.
      uint32_t distance = (in_.peek(16) >> 1) | 0x8000;
      in_.skip(15);
      lastLength_ = len;
      lastDist_ = distance;
      return copy(distance, len);
    }
    lCount_ = 0;
    const unsigned saved = length;
    // Code 10 takes the newest remembered distance, 13 the oldest of the four.
    const uint32_t distance = oldDist_[(oldDistPos_ - (length - 9)) & 3];
    uint32_t len = decodeNumber(kL1) + 2;
    // The largest value of kL1, 255, is here a switch for buf60_ and yields no output.
    if (len == 0x101 && saved == 10) {
      buf60_ ^= 1;
      return true;
    }
    if (distance > 256) ++len;
    if (distance >= maxDist3_) ++len;
    rememberMatch(distance, len);
    return copy(distance, len);
  }

  lCount_ = 0;
  // A decaying sum: 36 with a length of 8 gives 44 - 2 = 42, which moves the next short match to
  // the second table.
  avrLn1_ += length;
  avrLn1_ -= avrLn1_ >> 4;
  unsigned place = decodeNumber(kHf2) & 0xff;
  uint32_t distance = chSetA_[place];
  if (place > 0) {  // move the distance one rank up
    chSetA_[place] = chSetA_[place - 1];
    chSetA_[place - 1] = uint16_t(distance);
  }
  const uint32_t len = length + 2;
  ++distance;
  rememberMatch(distance, len);
  return copy(distance, len);
}

bool Rar15Decoder::longMatch() {
  numHuf_ = 0;
  // Usage weight of long matches against literals; on overflow it restarts at 0x90 and the other
  // weight is halved.
  nlzb_ += 16;
  if (nlzb_ > 0xff) {
    nlzb_ = 0x90;
    nhfb_ >>= 1;
  }
  const unsigned oldAvr2 = avrLn2_;

  uint32_t length;
  uint32_t field = in_.peek(16);
  if (avrLn2_ >= 122) {
    length = decodeNumber(kL2);
  } else if (avrLn2_ >= 64) {
    length = decodeNumber(kL1);
  } else if (field < 0x100) {
    length = field;
    in_.skip(16);
  } else {
    // Counts leading zeros: 0x1000 gives 3 and uses 4 bits. The field is at least 0x100 here, so
    // the count stays within 7.
    for (length = 0; ((field << length) & 0x8000) == 0; ++length) {
    }
    in_.skip(length + 1);
  }
  avrLn2_ += length;
  avrLn2_ -= avrLn2_ >> 5;

  unsigned place;
  if (avrPlcB_ > 0x28ff)
    place = decodeNumber(kHf2);
  else if (avrPlcB_ > 0x6ff)
    place = decodeNumber(kHf1);
  else
    place = decodeNumber(kHf0);
  avrPlcB_ += place;
  avrPlcB_ -= avrPlcB_ >> 8;

  uint32_t distance, newPlace;
  for (;;) {
    distance = chSetB_[place & 0xff];
    newPlace = nToPlB_[distance++ & 0xff]++;
    if (distance & 0xff) break;
    // The counter wrapped and carried into the symbol byte, so the entry is read again after the
    // rebuild. Counters are then at most 7, and the second try succeeds.
    resetRanks(chSetB_, nToPlB_);
  }
  chSetB_[place & 0xff] = chSetB_[newPlace];
  chSetB_[newPlace] = uint16_t(distance);

  // The ranked byte gives the upper 8 bits and the stream the lower 7: 0x12 followed by seven 1
  // bits is 0x97f.
  distance = ((distance & 0xff00) | (in_.peek(16) >> 8)) >> 1;
  in_.skip(7);

  const unsigned oldAvr3 = avrLn3_;
  if (length != 1 && length != 4) {
    if (length == 0 && distance <= maxDist3_) {
      ++avrLn3_;
      avrLn3_ -= avrLn3_ >> 8;
    } else if (avrLn3_ > 0) {
      --avrLn3_;
    }
  }
  length += 3;
  if (distance >= maxDist3_) ++length;
  if (distance <= 256) length += 8;
  // Set after the length adjustment, which needs the old threshold, and from averages saved before
  // this match changed them.
  maxDist3_ = (oldAvr3 > 0xb0 || (avrPlc_ >= 0x2a00 && oldAvr2 < 0x40)) ? 0x7f00 : 0x2001;
  rememberMatch(distance, length);
  return copy(distance, length);
}

bool Rar15Decoder::literalOrRun() {
  const uint32_t field = in_.peek(16);
  unsigned place;
  if (avrPlc_ > 0x75ff)
    place = decodeNumber(kHf4);
  else if (avrPlc_ > 0x5dff)
    place = decodeNumber(kHf3);
  else if (avrPlc_ > 0x35ff)
    place = decodeNumber(kHf2);
  else if (avrPlc_ > 0x0dff)
    place = decodeNumber(kHf1);
  else
    place = decodeNumber(kHf0);
  place &= 0xff;
  if (stMode_) {
    // The mask turned 256 into 0. A real 0 has a field below 0x1000 in all five codes, so a larger
    // field identifies 256.
    if (place == 0 && field > 0xfff) place = 0x100;
    // In literal mode values are shifted by one: 0 is the escape and 256 stands for rank 255.
    if (place-- == 0) {  // escape: leave literal mode, or a short run
      const uint32_t bits = in_.peek(16);
      in_.skip(1);
      if (bits & 0x8000) {
        numHuf_ = 0;
        stMode_ = false;
        return true;
      }
      const uint32_t length = (bits & 0x4000) ? 4 : 3;
      in_.skip(1);
      uint32_t distance = decodeNumber(kHf2);
      distance = (distance << 5) | (in_.peek(16) >> 11);
      in_.skip(5);
      return copy(distance, length);
    }
  } else if (numHuf_++ >= 16 && flagsCnt_ == 0) {
    // Entered after more than 16 literals without a match, and once the flag byte is used up, so
    // no flag bits are left over.
    stMode_ = true;
  }
  avrPlc_ += place;
  avrPlc_ -= avrPlc_ >> 8;
  nhfb_ += 16;
  if (nhfb_ > 0xff) {
    nhfb_ = 0x90;
    nlzb_ >>= 1;
  }
  window_.put(uint8_t(chSet_[place] >> 8));

  uint32_t current, newPlace;
  for (;;) {
    current = chSet_[place];
    newPlace = nToPl_[current++ & 0xff]++;
    if ((current & 0xff) <= 0xa1) break;
    // Literal counters are rebuilt on passing 0xa1, well before they could carry into the symbol
    // byte.
    resetRanks(chSet_, nToPl_);
  }
  chSet_[place] = chSet_[newPlace];
  chSet_[newPlace] = uint16_t(current);
  return true;
}

void Rar15Decoder::readFlags() {
  const uint32_t place = decodeNumber(kHf2);
  // kHf2 can yield 256, one past the end of chSetC_.
  if (place >= 256) return;  // a code no valid stream uses here
  uint32_t flags, newPlace;
  for (;;) {
    flags = chSetC_[place];
    flagBuf_ = flags >> 8;
    newPlace = nToPlC_[flags++ & 0xff]++;
    if ((flags & 0xff) != 0) break;
    resetRanks(chSetC_, nToPlC_);
  }
  chSetC_[place] = chSetC_[newPlace];
  chSetC_[newPlace] = uint16_t(flags);
}

}  // namespace unrar::rar3
