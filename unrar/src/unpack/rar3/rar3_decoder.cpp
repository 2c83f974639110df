#include "unpack/rar3/rar3_decoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "unpack/common/code_lengths.h"
#include "unpack/memory_bound.h"
#include "unpack/rar3/counting_source.h"

namespace unrar {

std::unique_ptr<Decoder> makeRar3Decoder() { return std::make_unique<rar3::Rar3Decoder>(); }

namespace rar3 {

namespace {
// Bytes of input the decoder keeps loaded ahead between runs of symbols.
constexpr size_t kSymbolLookahead = 128;
// Most input one LZ symbol with all its extra bits can use (under 64 bits).
constexpr size_t kMaxTokenInput = 16;
// Quick-table entries of literals, less one: (symbol << 8) | length with a
// symbol below 256 and a non-zero length.
constexpr uint32_t kQuickLiteralEnd = (256u << 8) - 1;
// Output an LZ run may always add, even while the write-out is held back.
constexpr uint64_t kMinRunOutput = 4096;
constexpr size_t kTableLookahead = 2048;
// Unwritten bytes that trigger a write-out; far below the window size so a
// filter block held back never gets overwritten.
constexpr uint64_t kFlushAt = 1 << 20;
constexpr uint64_t kMaxUnwritten = OutputWindow::kSize - 0x10000;
constexpr unsigned kLowDistRepeat = 16;
}  // namespace

void Rar3Decoder::resetState() {
  std::memset(lastLengths_, 0, sizeof(lastLengths_));
  std::memset(oldDist_, 0, sizeof(oldDist_));
  lastDist_ = lastLength_ = 0;
  prevLowDist_ = 0;
  lowDistRepeats_ = 0;
  ppmEscape_ = 2;
  tablesRead_ = false;
  ppmBlock_ = false;
  filters_.resetDefinitions();
  ppm_.reset();
}

DecodeResult Rar3Decoder::decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) {
  if (!window_.allocate(params.memoryLimit)) return DecodeResult::NoMemory;
  modelCeilingMB_ = ppmdModelCeilingMB(params.memoryLimit);
  if (!params.solid) resetState();
  filters_.clearPending();
  limit_ = params.unpackedSizeKnown ? params.unpackedSize : UINT64_MAX;
  window_.beginEntry(sink, limit_, params.solid);
  CountingSource counted(src);
  in_.start(counted);

  if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;
  if (limit_ == 0 && counted.bytesLeft(in_.position()) == 0) return DecodeResult::Ok;  // empty entry, no data

  Step step = Step::Continue;
  if (!tablesRead_) step = readTables();
  bool truncated = false;
  while (step == Step::Continue && window_.produced() < limit_) {
    if (!in_.ensure(kSymbolLookahead)) return DecodeResult::ReadError;
    // Bits read past the data (by LZ symbols or the range decoder) mean the
    // stream was cut: what they decoded is not the entry's data.
    if (counted.bytesPast(in_.position()) > 0) {
      truncated = true;
      break;
    }
    if (window_.pending() >= kFlushAt) {
      auto r = filters_.flush(window_);
      if (r == FilterQueue::Result::Stopped) return DecodeResult::Stopped;
      if (r == FilterQueue::Result::BadData || window_.pending() > kMaxUnwritten) return DecodeResult::BadData;
    }
    step = ppmBlock_ ? readPpmSymbol() : readLzRun();
  }
  if (in_.sourceFailed()) return DecodeResult::ReadError;
  if (step == Step::BadData) return DecodeResult::BadData;
  if (step == Step::NoMemory) return DecodeResult::NoMemory;
  if (counted.bytesPast(in_.position()) > 0) truncated = true;
  // All bytes are there; the end-of-entry mark that usually follows tells a
  // solid successor whether new tables come first.
  if (step == Step::Continue && !truncated && counted.bytesLeft(in_.position()) > 0) readEndMark();

  auto r = filters_.flush(window_);
  if (r == FilterQueue::Result::Stopped) return DecodeResult::Stopped;
  // A filter block that runs past the entry's data held bytes back.
  if (r == FilterQueue::Result::BadData || window_.pending() > 0) return DecodeResult::BadData;
  if (!params.unpackedSizeKnown) return DecodeResult::Ok;
  return truncated || window_.produced() < limit_ ? DecodeResult::BadData : DecodeResult::Ok;
}

// After the entry's last byte the stream may still switch blocks before its
// end-of-entry mark; follow such switches (a few at most), never output.
void Rar3Decoder::readEndMark() {
  for (int switches = 0; switches < 4; ++switches) {
    in_.ensure(kSymbolLookahead);
    if (in_.overrun()) return;
    Step step;
    if (ppmBlock_) {
      if (ppm_.decodeChar() != ppmEscape_) return;
      const int code = ppm_.decodeChar();
      if (code != 0) return;  // 2 is the end of the entry; nothing else belongs here
      step = readTables();
    } else {
      if (mainCode_.decode(in_) != 256) return;
      step = readEndOfBlock();
    }
    if (step != Step::Continue) return;
  }
}

Rar3Decoder::Step Rar3Decoder::readTables() {
  in_.ensure(kTableLookahead);
  in_.alignToByte();
  if (in_.peek(16) & 0x8000) {
    ppmBlock_ = true;
    switch (ppm_.initBlock(in_, ppmEscape_, modelCeilingMB_)) {
      case PpmdModel::InitResult::Ok: return Step::Continue;
      case PpmdModel::InitResult::NoMemory: return Step::NoMemory;
      case PpmdModel::InitResult::BadData: return Step::BadData;
    }
  }
  ppmBlock_ = false;
  prevLowDist_ = 0;
  lowDistRepeats_ = 0;
  if (!(in_.peek(16) & 0x4000)) std::memset(lastLengths_, 0, sizeof(lastLengths_));
  in_.skip(2);

  uint8_t codeLengths[kLengthCodeSymbols];
  readEscapedLengths(in_, codeLengths, kLengthCodeSymbols);
  HuffmanTable lengthCode;
  if (!lengthCode.build(codeLengths, kLengthCodeSymbols)) return Step::BadData;

  uint8_t table[kTableSize];
  if (!readCodeLengths(in_, lengthCode, kFourLengthRuns, lastLengths_, table, kTableSize)) return Step::BadData;
  tablesRead_ = true;
  const uint8_t* t = table;
  if (!mainCode_.build(t, kMainSymbols)) return Step::BadData;
  t += kMainSymbols;
  if (!distanceCode_.build(t, kDistanceSymbols)) return Step::BadData;
  t += kDistanceSymbols;
  if (!lowDistanceCode_.build(t, kLowDistanceSymbols)) return Step::BadData;
  t += kLowDistanceSymbols;
  if (!repeatCode_.build(t, kRepeatSymbols)) return Step::BadData;
  std::memcpy(lastLengths_, table, sizeof(table));
  return Step::Continue;
}

Rar3Decoder::Step Rar3Decoder::readEndOfBlock() {
  uint32_t field = in_.peek(16);
  bool newTable, newEntry = false;
  if (field & 0x8000) {
    newTable = true;
    in_.skip(1);
  } else {
    newEntry = true;
    newTable = (field & 0x4000) != 0;
    in_.skip(2);
  }
  tablesRead_ = !newTable;
  if (newEntry) return Step::EndOfEntry;
  return newTable ? readTables() : Step::Continue;
}

Rar3Decoder::Step Rar3Decoder::readLzRun() {
  // Everything the loop touches lives in locals: stores into the window go
  // through a byte pointer, after which members would have to be reloaded.
  BitCursor in = in_.cursor();
  // At least one symbol per run: at the very end of the data it reads the
  // zero padding, and the caller then sees the overrun.
  const size_t inLimit = std::max(in_.safeBitLimit(kMaxTokenInput), in.bitPos + 1);
  LzWindow& ring = window_.ring();
  uint8_t* const win = ring.data();
  const size_t size = ring.size();
  const size_t mask = ring.mask();
  uint64_t pos = ring.pos();
  // Stop at the entry's end, or once enough output waits for a write-out;
  // always allow some progress even while filter blocks hold bytes back.
  const uint64_t entryEnd = window_.entryStart() + limit_;
  const uint64_t flushPos = std::max(window_.written() + kFlushAt, pos + kMinRunOutput);
  const uint64_t stopAt = limit_ > entryEnd ? flushPos : std::min(entryEnd, flushPos);
  uint32_t dist0 = oldDist_[0], dist1 = oldDist_[1], dist2 = oldDist_[2], dist3 = oldDist_[3];
  uint32_t lastDist = lastDist_, lastLength = lastLength_;
  uint32_t prevLowDist = prevLowDist_;
  unsigned lowDistRepeats = lowDistRepeats_;
  auto remember = [&](uint32_t distance) {
    dist3 = dist2;
    dist2 = dist1;
    dist1 = dist0;
    dist0 = distance;
  };
  Step step = Step::Continue;
  uint32_t sym = 0;

  while (pos < stopAt && in.bitPos < inLimit) {
    // Literals with short codes come up to three at a time from one peek
    // (three quick codes use at most 30 of its 32 bits): each lookup waits
    // only on the previous one, not on a new load of the input.
    const uint32_t ahead = in.peek32();
    const uint32_t first = mainCode_.quickEntry(ahead >> (32 - HuffmanTable::kMaxBits));
    if (first - 1 < kQuickLiteralEnd) {
      unsigned used = first & 0xFF;
      win[pos++ & mask] = uint8_t(first >> 8);
      for (int more = 0; more < 2 && pos < stopAt; ++more) {
        const uint32_t next = mainCode_.quickEntry((ahead << used) >> (32 - HuffmanTable::kMaxBits));
        if (next - 1 >= kQuickLiteralEnd) break;
        win[pos++ & mask] = uint8_t(next >> 8);
        used += next & 0xFF;
      }
      in.skip(used);
      continue;
    }
    sym = mainCode_.decode(in);
    if (sym < 256) {
      win[pos++ & mask] = uint8_t(sym);
      continue;
    }
    uint32_t length, distance;
    if (sym >= 271) {
      if (sym >= kMainSymbols) {
        step = Step::BadData;
        break;
      }
      const unsigned slot = sym - 271u;
      length = kLengthBase[slot] + 3u + in.bits(kLengthBits[slot]);
      const uint32_t distSlot = distanceCode_.decode(in);
      if (distSlot >= kDistanceSymbols) {
        step = Step::BadData;
        break;
      }
      distance = kDistanceSlots.base[distSlot] + 1;
      const unsigned bits = kDistanceSlots.bits[distSlot];
      if (distSlot > 9) {
        if (bits > 4) distance += in.bits(bits - 4) << 4;
        if (lowDistRepeats > 0) {
          --lowDistRepeats;
          distance += prevLowDist;
        } else {
          const uint32_t low = lowDistanceCode_.decode(in);
          if (low < 16) {
            distance += low;
            prevLowDist = low;
          } else if (low == 16) {
            lowDistRepeats = kLowDistRepeat - 1;
            distance += prevLowDist;
          } else {
            step = Step::BadData;
            break;
          }
        }
      } else {
        distance += in.bits(bits);
      }
      if (distance >= 0x2000) {
        ++length;
        if (distance >= 0x40000) ++length;
      }
      remember(distance);
    } else if (sym < 259) {
      if (sym != 258) break;  // end of block or a filter: handled below
      if (lastLength == 0) continue;
      length = lastLength;
      distance = lastDist;
    } else if (sym < 263) {
      switch (sym - 259) {
        case 0: distance = dist0; break;
        case 1: distance = dist1; dist1 = dist0; break;
        case 2: distance = dist2; dist2 = dist1; dist1 = dist0; break;
        default: distance = dist3; dist3 = dist2; dist2 = dist1; dist1 = dist0; break;
      }
      dist0 = distance;
      const uint32_t slot = repeatCode_.decode(in);
      if (slot >= kRepeatSymbols) {
        step = Step::BadData;
        break;
      }
      length = kLengthBase[slot] + 2u + in.bits(kLengthBits[slot]);
    } else {
      // 263..270: short distances with a length of two.
      const unsigned slot = sym - 263u;
      distance = kShortDistanceBase[slot] + 1u + in.bits(kShortDistanceBits[slot]);
      length = 2;
      remember(distance);
    }
    lastLength = length;
    lastDist = distance;
    if (!LzWindow::reachable(distance, pos, size)) {
      step = Step::BadData;
      break;
    }
    LzWindow::copyMatch(win, size, pos, distance, length);
    pos += length;
  }

  in_.commit(in);
  ring.setPos(pos);
  oldDist_[0] = dist0;
  oldDist_[1] = dist1;
  oldDist_[2] = dist2;
  oldDist_[3] = dist3;
  lastDist_ = lastDist;
  lastLength_ = lastLength;
  prevLowDist_ = prevLowDist;
  lowDistRepeats_ = lowDistRepeats;
  if (step != Step::Continue) return step;
  if (sym == 256) return readEndOfBlock();
  if (sym == 257) return readFilterFromBits();
  return Step::Continue;
}

Rar3Decoder::Step Rar3Decoder::readPpmSymbol() {
  // Plain bytes go straight into the window, many per call, up to the
  // entry's end or the next write-out (as readLzRun stops), the escape byte,
  // or input read past the data, which the caller's loop then reports.
  LzWindow& ring = window_.ring();
  uint64_t pos = ring.pos();
  const uint64_t entryEnd = window_.entryStart() + limit_;
  const uint64_t flushPos = std::max(window_.written() + kFlushAt, pos + 1);
  const uint64_t stopAt = limit_ > entryEnd ? flushPos : std::min(entryEnd, flushPos);
  const PpmdModel::RunEnd end = ppm_.decodeRun(ring.data(), ring.mask(), pos, stopAt, ppmEscape_, in_);
  ring.setPos(pos);
  if (end == PpmdModel::RunEnd::BadData) return Step::BadData;
  if (end == PpmdModel::RunEnd::Limit) return Step::Continue;
  const int ch = ppmEscape_;
  const int code = ppm_.decodeChar();
  switch (code) {
    case -1:
      return Step::BadData;
    case 0:  // an LZ block (or new PPMd block) follows
      return readTables();
    case 2:
      return Step::EndOfEntry;
    case 3:
      return readFilterFromPpm();
    case 4: {  // match: three distance bytes, one length byte
      uint32_t distance = 0;
      for (int i = 0; i < 3; ++i) {
        const int b = ppm_.decodeChar();
        if (b < 0) return Step::BadData;
        distance = (distance << 8) | uint32_t(b);
      }
      const int len = ppm_.decodeChar();
      if (len < 0) return Step::BadData;
      return copyMatch(uint32_t(len) + 32, distance + 2);
    }
    case 5: {  // run of the previous byte
      const int len = ppm_.decodeChar();
      if (len < 0) return Step::BadData;
      return copyMatch(uint32_t(len) + 4, 1);
    }
    default:  // the escape byte itself
      window_.put(uint8_t(ch));
      return Step::Continue;
  }
}

Rar3Decoder::Step Rar3Decoder::readFilterFromBits() {
  const uint8_t flags = uint8_t(in_.bits(8));
  size_t length = (flags & 7) + 1u;
  if (length == 7)
    length = in_.bits(8) + 7u;
  else if (length == 8)
    length = in_.bits(16);
  if (length == 0) return Step::BadData;
  std::vector<uint8_t> record(length);
  for (auto& b : record) {
    in_.ensure(kSymbolLookahead);
    if (in_.overrun()) return Step::BadData;
    b = in_.byte();
  }
  return addFilter(flags, record);
}

Rar3Decoder::Step Rar3Decoder::readFilterFromPpm() {
  const int flags = ppm_.decodeChar();
  if (flags < 0) return Step::BadData;
  size_t length = (unsigned(flags) & 7) + 1u;
  if (length == 7) {
    const int b = ppm_.decodeChar();
    if (b < 0) return Step::BadData;
    length = unsigned(b) + 7u;
  } else if (length == 8) {
    const int hi = ppm_.decodeChar();
    const int lo = hi < 0 ? -1 : ppm_.decodeChar();
    if (lo < 0) return Step::BadData;
    length = unsigned(hi) * 256u + unsigned(lo);
  }
  if (length == 0) return Step::BadData;
  std::vector<uint8_t> record(length);
  for (auto& b : record) {
    const int c = ppm_.decodeChar();
    if (c < 0) return Step::BadData;
    b = uint8_t(c);
  }
  return addFilter(uint8_t(flags), record);
}

Rar3Decoder::Step Rar3Decoder::addFilter(uint8_t flags, const std::vector<uint8_t>& record) {
  return filters_.add(flags, record.data(), record.size(), window_.position()) ? Step::Continue : Step::BadData;
}

}  // namespace rar3
}  // namespace unrar
