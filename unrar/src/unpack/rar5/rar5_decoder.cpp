#include "unpack/rar5/rar5_decoder.h"

#include <unistd.h>

#include <algorithm>

#include "unpack/memory_bound.h"

namespace unrar {

std::unique_ptr<Decoder> makeRar5Decoder() { return std::make_unique<rar5::Rar5Decoder>(); }

namespace rar5 {
namespace {

// Longest output of one token: the longest match (4097 bytes plus the
// distance bonus of 3), rounded up generously.
constexpr uint64_t kMaxTokenOutput = 8192;
constexpr uint64_t kFlushBlock = uint64_t{4} << 20;
constexpr size_t kMaxPendingFilters = 8192;
// Bytes one token can take from the input: at most 15 + 9 bits for a length,
// 15 + 34 + 15 for a distance, or 76 for a filter record.
constexpr size_t kMaxTokenInput = 32;
// Input loaded ahead of the token loop at a time.
constexpr size_t kRefillBytes = size_t{64} << 10;
// Bytes the tables of one block header can take (430 lengths, each at most
// 15 + 7 bits, plus the bit-length table).
constexpr size_t kMaxTablesInput = 1400;

uint64_t saturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

}  // namespace

uint64_t Rar5Decoder::defaultWindowLimit() {
  uint64_t limit = uint64_t{4} << 30;
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    uint64_t half = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / 2;
    limit = std::max(limit, half);
  }
  return std::min<uint64_t>(limit, SIZE_MAX / 2);
}

Rar5Decoder::Rar5Decoder(uint64_t windowLimit) : windowLimit_(windowLimit) {}

DecodeResult Rar5Decoder::decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) {
  unsigned distSymbols = params.algorithmVersion >= 70 ? kDistSymbolsLarge : kDistSymbolsBase;
  const bool solid = params.solid && started_ && distSymbols == distSymbols_;
  if (!solid) {
    window_.reset();
    tablesRead_ = false;
    std::fill(std::begin(rep_), std::end(rep_), 0);
    lastLength_ = 0;
  }
  distSymbols_ = distSymbols;
  started_ = true;

  // The window needs the dictionary's reach, but never more than this
  // entry (and the solid history before it) can use: the same amount the
  // library tells callers an entry needs.
  const uint64_t history = window_.pos();
  const uint64_t want = decoderMemoryBound(params.algorithmVersion, params.dictionarySize, params.unpackedSize,
                                           params.unpackedSizeKnown, history);
  const uint64_t limit = params.memoryLimit ? std::min<uint64_t>(params.memoryLimit, SIZE_MAX / 2) : windowLimit_;
  if (!window_.reserve(want, limit)) {
    started_ = false;
    return DecodeResult::NoMemory;
  }

  if (params.unpackedSizeKnown && params.unpackedSize == 0) return DecodeResult::Ok;
  if (params.unpackedSizeKnown && params.unpackedSize >= LzWindow::kHugePageWindow) window_.preferHugePages();

  sizeKnown_ = params.unpackedSizeKnown;
  entryStart_ = history;
  entryEnd_ = sizeKnown_ ? saturatingAdd(history, params.unpackedSize) : UINT64_MAX;
  output_.begin(sink, history, sizeKnown_ ? params.unpackedSize : UINT64_MAX);
  nextFlush_ = history;
  filters_.clear();
  block_ = Block{};
  in_.start(src);

  DecodeResult r = run();
  if (r != DecodeResult::Ok) {
    // The state is no base for a following solid entry.
    started_ = false;
  }
  return r;
}

DecodeResult Rar5Decoder::readBlockHeader() {
  in_.alignToByte();
  if (!in_.ensure(kMaxTablesInput + 8)) return DecodeResult::ReadError;
  if (in_.exhausted()) return DecodeResult::BadData;
  const uint32_t flags = in_.bits(8);
  const uint32_t check = in_.bits(8);
  const unsigned sizeBytes = ((flags >> 3) & 3) + 1;
  if (sizeBytes == 4) return DecodeResult::BadData;
  uint32_t size = 0;
  uint32_t sum = 0x5A ^ flags;
  for (unsigned i = 0; i < sizeBytes; ++i) {
    uint32_t b = in_.bits(8);
    size |= b << (8 * i);
    sum ^= b;
  }
  if (in_.overrun() || (sum & 0xFF) != check) return DecodeResult::BadData;
  const unsigned lastByteBits = (flags & 7) + 1;
  const uint64_t start = in_.position();
  block_.endBit = size == 0 ? start : start + uint64_t{size} * 8 - 8 + lastByteBits;
  block_.last = (flags & 0x40) != 0;
  if (flags & 0x80) {
    tablesRead_ = false;
    if (!readTables(in_, tables_, distSymbols_)) return DecodeResult::BadData;
    tablesRead_ = true;
  }
  if (!tablesRead_ || in_.position() > block_.endBit) return DecodeResult::BadData;
  return DecodeResult::Ok;
}

namespace {

uint32_t slotToLength(BitCursor& in, uint32_t slot) {
  if (slot < 8) return slot + 2;
  const unsigned extra = slot / 4 - 1;
  return 2 + ((4 | (slot & 3)) << extra) + in.bits(extra);
}

}  // namespace

bool Rar5Decoder::readFilter(BitCursor& in, uint64_t pos) {
  auto number = [&in] {
    const unsigned bytes = in.bits(2) + 1;
    uint32_t v = 0;
    for (unsigned i = 0; i < bytes; ++i) v |= in.bits(8) << (8 * i);
    return v;
  };
  Filter f;
  f.start = pos + number();
  f.length = number();
  const uint32_t type = in.bits(3);
  if (type > static_cast<uint32_t>(FilterType::Arm)) return false;
  f.type = static_cast<FilterType>(type);
  if (f.type == FilterType::Delta) f.channels = static_cast<uint8_t>(in.bits(5) + 1);
  if (f.length > kMaxFilterLength || filters_.size() >= kMaxPendingFilters) return false;
  filters_.push_back(f);
  return true;
}

DecodeResult Rar5Decoder::flushUpTo(uint64_t upTo) {
  while (output_.written() < upTo) {
    if (filters_.empty() || filters_.front().start >= upTo) {
      if (!output_.writeWindow(window_, upTo)) return DecodeResult::Stopped;
      break;
    }
    const Filter& f = filters_.front();
    if (f.start < output_.written()) {
      // Overlaps output already gone out: there is nothing left to transform.
      filters_.pop_front();
      continue;
    }
    if (!output_.writeWindow(window_, f.start)) return DecodeResult::Stopped;
    if (f.start + f.length > upTo) break;  // the stretch is not decoded yet
    filterIn_.resize(f.length);
    window_.read(f.start, filterIn_.data(), f.length);
    const uint8_t* out = applyFilter(f, filterIn_.data(), f.length,
                                     static_cast<uint32_t>(f.start - entryStart_), filterOut_);
    if (!output_.writeReplacement(out, f.length)) return DecodeResult::Stopped;
    filters_.pop_front();
  }
  // Never let new output overwrite bytes that have not gone out yet.
  const uint64_t pos = window_.pos();
  const uint64_t hardLimit = output_.written() + window_.size() - kMaxTokenOutput;
  if (pos >= hardLimit) return DecodeResult::BadData;  // a pending stretch cannot fit
  nextFlush_ = std::min(pos + std::min<uint64_t>(kFlushBlock, window_.size() / 2), hardLimit);
  return DecodeResult::Ok;
}

DecodeResult Rar5Decoder::decodeTokens(uint64_t stopAt, uint64_t blockEnd) {
  // Everything the loop touches lives in locals: stores into the window go
  // through a byte pointer, after which members would have to be reloaded.
  BitCursor in = in_.cursor();
  const uint64_t base = in_.cursorBase();
  const size_t inLimit = static_cast<size_t>(
      std::min<uint64_t>(in_.safeBitLimit(kMaxTokenInput), blockEnd - std::min(blockEnd, base)));
  uint8_t* const win = window_.data();
  const size_t size = window_.size();
  const size_t mask = window_.mask();
  uint64_t pos = window_.pos();
  uint64_t rep0 = rep_[0], rep1 = rep_[1], rep2 = rep_[2], rep3 = rep_[3];
  uint32_t lastLength = lastLength_;
  const unsigned distSymbols = distSymbols_;
  DecodeResult result = DecodeResult::Ok;

  while (pos < stopAt && in.bitPos < inLimit) {
    const uint32_t sym = tables_.main.decode(in);
    if (sym < 256) {
      win[pos++ & mask] = static_cast<uint8_t>(sym);
      continue;
    }
    uint64_t distance;
    uint32_t length;
    if (sym >= 262) {
      if (sym >= kMainSymbols) {
        result = DecodeResult::BadData;
        break;
      }
      length = slotToLength(in, sym - 262);
      const uint32_t slot = tables_.dist.decode(in);
      if (slot >= distSymbols) {
        result = DecodeResult::BadData;
        break;
      }
      distance = 1;
      if (slot < 4) {
        distance += slot;
      } else {
        const unsigned extra = slot / 2 - 1;
        distance += uint64_t{2 | (slot & 1)} << extra;
        if (extra >= 4) {
          const unsigned high = extra - 4;
          if (high > 32)
            distance += ((uint64_t{in.bits(high - 32)} << 32) | in.bits(32)) << 4;
          else
            distance += uint64_t{in.bits(high)} << 4;
          const uint32_t low = tables_.lowDist.decode(in);
          if (low >= kLowDistSymbols) {
            result = DecodeResult::BadData;
            break;
          }
          distance += low;
        } else {
          distance += in.bits(extra);
        }
      }
      if (distance > 0x100) {
        ++length;
        if (distance > 0x2000) {
          ++length;
          if (distance > 0x40000) ++length;
        }
      }
      rep3 = rep2;
      rep2 = rep1;
      rep1 = rep0;
      rep0 = distance;
      lastLength = length;
    } else if (sym == 256) {
      if (!readFilter(in, pos)) {
        result = DecodeResult::BadData;
        break;
      }
      continue;
    } else if (sym == 257) {
      if (lastLength == 0) continue;
      distance = rep0;
      length = lastLength;
    } else {
      switch (sym - 258) {
        case 0: distance = rep0; break;
        case 1: distance = rep1; rep1 = rep0; break;
        case 2: distance = rep2; rep2 = rep1; rep1 = rep0; break;
        default: distance = rep3; rep3 = rep2; rep2 = rep1; rep1 = rep0; break;
      }
      rep0 = distance;
      const uint32_t slot = tables_.length.decode(in);
      if (slot >= kLengthSymbols) {
        result = DecodeResult::BadData;
        break;
      }
      length = slotToLength(in, slot);
      lastLength = length;
    }
    if (!LzWindow::reachable(distance, pos, size)) {
      result = DecodeResult::BadData;
      break;
    }
    LzWindow::copyMatch(win, size, pos, distance, length);
    pos += length;
  }

  in_.commit(in);
  window_.setPos(pos);
  rep_[0] = rep0;
  rep_[1] = rep1;
  rep_[2] = rep2;
  rep_[3] = rep3;
  lastLength_ = lastLength;
  return result;
}

DecodeResult Rar5Decoder::run() {
  DecodeResult r = readBlockHeader();
  if (r != DecodeResult::Ok) return r;
  if ((r = flushUpTo(window_.pos())) != DecodeResult::Ok) return r;

  for (;;) {
    if (!in_.ensure(kRefillBytes)) return DecodeResult::ReadError;
    const uint64_t blockEnd = block_.endBit;
    if ((r = decodeTokens(std::min(entryEnd_, nextFlush_), blockEnd)) != DecodeResult::Ok) return r;
    if (in_.overrun()) return DecodeResult::BadData;

    if (window_.pos() >= entryEnd_) break;
    if (window_.pos() >= nextFlush_) {
      if ((r = flushUpTo(window_.pos())) != DecodeResult::Ok) return r;
      continue;
    }
    if (in_.position() < blockEnd) {
      if (in_.exhausted()) return DecodeResult::BadData;  // the block claims more than there is
      continue;  // stopped only to refill the input
    }
    // The block is used up.
    if (in_.position() > blockEnd) return DecodeResult::BadData;
    if (block_.last) {
      if (sizeKnown_) return DecodeResult::BadData;  // the stream ends short
      break;
    }
    if ((r = readBlockHeader()) != DecodeResult::Ok) return r;
  }

  const uint64_t end = std::min(window_.pos(), entryEnd_);
  if ((r = flushUpTo(end)) != DecodeResult::Ok) return r;
  // A filter stretch reaching past the produced data held output back.
  if (output_.written() < end) return DecodeResult::BadData;
  if (!sizeKnown_) entryEnd_ = end;
  return DecodeResult::Ok;
}

}  // namespace rar5
}  // namespace unrar
