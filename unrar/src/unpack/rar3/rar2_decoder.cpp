/*
 * Decodes entries made of blocks, each either LZ data or multichannel audio, with Huffman tables
 * that the stream itself carries. decode() reads tables first where needed, then takes one symbol
 * per round through readLzSymbol() or readAudioSymbol(). In both, one symbol leads to
 * readTables(), which may also change the block kind. Matches go through copyMatch(), which keeps
 * the distance history that later symbols refer to. Tables, history and predictors outlive an
 * entry so that a solid one can continue with them.
 */
#include "unpack/rar3/rar2_decoder.h"

#include <cstring>

#include "unpack/common/code_lengths.h"
#include "unpack/rar3/counting_source.h"
#include "unpack/rar3/lz_tables.h"

namespace unrar {

std::unique_ptr<Decoder> makeRar2Decoder() { return std::make_unique<rar3::Rar2Decoder>(); }

namespace rar3 {

namespace {

constexpr unsigned kV20LengthCodeSymbols = 19;
constexpr size_t kSymbolLookahead = 64;
constexpr uint64_t kFlushAt = 1 << 20;

// Bases are one below the distance: slot 10 has base 32 and 4 extra bits, so it covers 33 to 48.
constexpr uint32_t kDistanceBase[48] = {
    0,      1,      2,      3,      4,      6,      8,      12,     16,     24,     32,     48,
    64,     96,     128,    192,    256,    384,    512,    768,    1024,   1536,   2048,   3072,
    4096,   6144,   8192,   12288,  16384,  24576,  32768,  49152,  65536,  98304,  131072, 196608,
    262144, 327680, 393216, 458752, 524288, 589824, 655360, 720896, 786432, 851968, 917504, 983040};
constexpr uint8_t kDistanceBits[48] = {0,  0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,
                                       7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14,
                                       15, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};

}  // namespace

void Rar2Decoder::resetState() {
  std::memset(lastLengths_, 0, sizeof(lastLengths_));
  std::memset(oldDist_, 0, sizeof(oldDist_));
  oldDistPos_ = 0;
  lastDist_ = lastLength_ = 0;
  channels_ = 1;
  channel_ = 0;
  audioBlock_ = false;
  tablesRead_ = false;
  for (auto& channel : audio_) channel = AudioPredictor();
  audioNeighbour_ = 0;
}

DecodeResult Rar2Decoder::decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) {
  if (!window_.allocate(params.memoryLimit)) return DecodeResult::NoMemory;
  if (!params.solid) resetState();
  const uint64_t limit = params.unpackedSizeKnown ? params.unpackedSize : UINT64_MAX;
  window_.beginEntry(sink, limit, params.solid);
  CountingSource counted(src);
  in_.start(counted);
  if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;

  // A solid entry keeps the tables in force, unless none were read yet, as after entries of size
  // zero.
  if ((!params.solid || !tablesRead_) && limit > 0 && readTables() == Step::BadData)
    return in_.sourceFailed() ? DecodeResult::ReadError : DecodeResult::BadData;
  while (window_.produced() < limit) {
    if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;
    if (in_.overrun()) break;
    if (window_.pending() >= kFlushAt && !window_.writeThrough(window_.position())) return DecodeResult::Stopped;
    // Chosen anew each round, because a table switch can turn an LZ block into audio or back.
    Step step = audioBlock_ ? readAudioSymbol() : readLzSymbol();
    // Running dry after a failed read can look like bad data, so the source's failure takes
    // precedence.
    if (step == Step::BadData) return in_.sourceFailed() ? DecodeResult::ReadError : DecodeResult::BadData;
  }
  if (in_.sourceFailed()) return DecodeResult::ReadError;
  // Running out of input is an error when the size is known; otherwise it is how the entry ends.
  if (in_.overrun()) {
    if (params.unpackedSizeKnown) return DecodeResult::BadData;
  } else {
    readTrailingTables(counted.bytesLeft(in_.position()));
  }
  if (!window_.writeThrough(window_.position())) return DecodeResult::Stopped;
  return DecodeResult::Ok;
}

// A table switch may follow the last symbol of an entry; the next solid entry
// starts with those tables.
void Rar2Decoder::readTrailingTables(uint64_t bytesLeft) {
  // Reading on is harmless to this entry, whose output is complete; the symbol is consumed whether
  // or not it is a switch.
  in_.ensure(kSymbolLookahead);
  if (bytesLeft < 5) return;
  if (audioBlock_) {
    if (audioCode_[channel_].decode(in_) == 256) readTables();
  } else if (mainCode_.decode(in_) == 269) {
    readTables();
  }
}

Rar2Decoder::Step Rar2Decoder::readTables() {
  in_.ensure(1024);
  // The top bit selects audio, the next keeps the old code lengths as the base for the new ones.
  // In audio two more bits hold the channel count less one: 0xb000 means audio, lengths cleared,
  // four channels.
  const uint32_t field = in_.peek(16);
  audioBlock_ = (field & 0x8000) != 0;
  if (!(field & 0x4000)) std::memset(lastLengths_, 0, sizeof(lastLengths_));
  in_.skip(2);
  unsigned tableSize;
  if (audioBlock_) {
    channels_ = ((field >> 12) & 3) + 1;
    // The new block may have fewer channels; an index beyond them would pass the wrap test in
    // readAudioSymbol().
    if (channel_ >= channels_) channel_ = 0;
    in_.skip(2);
    tableSize = kAudioSymbols * channels_;
  } else {
    tableSize = kMainSymbols + kDistanceSymbols + kRepeatSymbols;
  }
  uint8_t codeLengths[kV20LengthCodeSymbols];
  for (auto& len : codeLengths) len = uint8_t(in_.bits(4));
  HuffmanTable lengthCode;
  if (!lengthCode.build(codeLengths, kV20LengthCodeSymbols)) return Step::BadData;

  // Kept apart from lastLengths_, which is an input to the same call, and copied there after the
  // codes have been built.
  uint8_t table[sizeof(lastLengths_)];
  if (!readCodeLengths(in_, lengthCode, kThreeLengthRuns, lastLengths_, table, tableSize)) return Step::BadData;
  tablesRead_ = true;
  if (audioBlock_) {
    for (unsigned ch = 0; ch < channels_; ++ch)
      if (!audioCode_[ch].build(table + ch * kAudioSymbols, kAudioSymbols)) return Step::BadData;
  } else {
    if (!mainCode_.build(table, kMainSymbols) ||
        !distanceCode_.build(table + kMainSymbols, kDistanceSymbols) ||
        !repeatCode_.build(table + kMainSymbols + kDistanceSymbols, kRepeatSymbols))
      return Step::BadData;
  }
  // Replaces the first tableSize lengths; those beyond keep their earlier values.
  std::memcpy(lastLengths_, table, tableSize);
  return Step::Continue;
}

// Records each match, repeats included, in a ring of four before copying. A zero length, as when a
// repeat precedes any match, copies nothing and is no error.
Rar2Decoder::Step Rar2Decoder::copyMatch(uint32_t length, uint32_t distance) {
  oldDist_[oldDistPos_++ & 3] = distance;
  oldDistPos_ &= 3;
  lastDist_ = distance;
  lastLength_ = length;
  if (length == 0) return Step::Continue;
  return window_.copy(length, distance) ? Step::Continue : Step::BadData;
}

Rar2Decoder::Step Rar2Decoder::readAudioSymbol() {
  const uint32_t sym = audioCode_[channel_].decode(in_);
  if (sym == 256) return readTables();
  if (sym > 256) return Step::BadData;
  AudioPredictor& predictor = audio_[channel_];
  window_.put(predictor.decode(sym, audioNeighbour_));
  // The next byte belongs to the next channel, which is predicted with this channel's change as a
  // further input.
  audioNeighbour_ = predictor.lastDelta();
  if (++channel_ == channels_) channel_ = 0;
  return Step::Continue;
}

// Below 256 a symbol is a literal, 256 repeats the last match, 257 to 260 reuse a remembered
// distance, 269 switches tables and 270 upwards are length slots with their own distance.
Rar2Decoder::Step Rar2Decoder::readLzSymbol() {
  const uint32_t sym = mainCode_.decode(in_);
  if (sym < 256) {
    window_.put(uint8_t(sym));
    return Step::Continue;
  }
  if (sym >= kMainSymbols) return Step::BadData;
  if (sym > 269) {
    const unsigned slot = sym - 270u;
    uint32_t length = kLengthBase[slot] + 3u;
    if (unsigned bits = kLengthBits[slot]) length += in_.bits(bits);
    const uint32_t distSlot = distanceCode_.decode(in_);
    if (distSlot >= kDistanceSymbols) return Step::BadData;
    uint32_t distance = kDistanceBase[distSlot] + 1;
    if (unsigned bits = kDistanceBits[distSlot]) distance += in_.bits(bits);
    // Far matches are coded shorter than they are: a coded length of 3 at distance 0x2000 copies 4
    // bytes, at 0x40000 it copies 5.
    if (distance >= 0x2000) {
      ++length;
      if (distance >= 0x40000) ++length;
    }
    return copyMatch(length, distance);
  }
  if (sym == 269) return readTables();
  if (sym == 256) return copyMatch(lastLength_, lastDist_);
  if (sym < 261) {
    // 257 takes the newest distance, 260 the oldest of the four.
    const uint32_t distance = oldDist_[(oldDistPos_ - (sym - 256)) & 3];
    const uint32_t slot = repeatCode_.decode(in_);
    if (slot >= kRepeatSymbols) return Step::BadData;
    uint32_t length = kLengthBase[slot] + 2u;
    if (unsigned bits = kLengthBits[slot]) length += in_.bits(bits);
    // The base length is 2 here, with one more threshold than for new distances: distance 0x2000
    // adds two, 0x40000 three.
    if (distance >= 0x101) {
      ++length;
      if (distance >= 0x2000) {
        ++length;
        if (distance >= 0x40000) ++length;
      }
    }
    return copyMatch(length, distance);
  }
  // 261..268: short distances with a length of two.
  const unsigned slot = sym - 261u;
  const uint32_t distance = kShortDistanceBase[slot] + 1u + in_.bits(kShortDistanceBits[slot]);
  return copyMatch(2, distance);
}

}  // namespace rar3
}  // namespace unrar
