#include "unpack/rar3/filter_queue.h"

#include <algorithm>
#include <cstring>

#include "unpack/common/bit_reader.h"
#include "unpack/common/memory_source.h"

namespace unrar::rar3 {

namespace {

constexpr size_t kMaxDefinitions = 8192;
constexpr size_t kMaxPending = 8192;
// A block's start is an offset into the ring from the decode position, so
// it wraps at the window size. Blocks far ahead are fine: bytes before a
// block's start are written out as they come, only an unfinished block itself
// is held back.
constexpr uint32_t kStartMask = OutputWindow::kSize - 1;

// The variable-length numbers of filter records.
uint32_t readNumber(BitReader& in) {
  uint32_t v = in.peek(16);
  switch (v & 0xc000) {
    case 0:
      in.skip(6);
      return (v >> 10) & 0xf;
    case 0x4000:
      if ((v & 0x3c00) == 0) {
        in.skip(14);
        return 0xffffff00u | ((v >> 2) & 0xff);
      }
      in.skip(10);
      return (v >> 6) & 0xff;
    case 0x8000:
      in.skip(2);
      return in.bits(16);
    default:
      in.skip(2);
      return in.bits(32);
  }
}

}  // namespace

bool FilterQueue::add(uint8_t flags, const uint8_t* record, size_t size, uint64_t position) {
  // The record is read through the shared bit reader, which yields zeros
  // past its end.
  MemorySource source(record, size);
  BitReader in(2 * size + 16);
  in.start(source);
  in.ensure(size);
  uint32_t slot = last_;
  if (flags & 0x80) {
    slot = readNumber(in);
    if (slot == 0)
      resetDefinitions();
    else
      --slot;
  }
  if (slot > types_.size() || slot > lastLengths_.size()) return false;
  last_ = slot;
  const bool isNew = slot == types_.size();
  if (isNew) {
    if (slot >= kMaxDefinitions) return false;
    types_.push_back(FilterType::E8);  // set from the program below
    lastLengths_.push_back(0);
  }
  if (pending_.size() >= kMaxPending) return false;

  uint32_t start = readNumber(in);
  if (flags & 0x40) start += 258;
  uint32_t length;
  if (flags & 0x20) {
    length = readNumber(in);
    lastLengths_[slot] = length;
  } else {
    length = lastLengths_[slot];
  }

  FilterRun run{};
  if (flags & 0x10) {
    uint32_t mask = in.bits(7);
    for (unsigned i = 0; i < 7; ++i)
      if (mask & (1u << i)) run.regs[i] = readNumber(in);
  }
  if (isNew) {
    uint32_t programSize = readNumber(in);
    if (programSize == 0 || programSize >= 0x10000 || (in.position() >> 3) + programSize > size) return false;
    std::vector<uint8_t> program(programSize);
    for (auto& b : program) b = uint8_t(in.bits(8));
    auto type = recognizeFilter(program.data(), program.size());
    if (!type) return false;  // not a standard filter: refused, never run
    types_[slot] = *type;
  }
  // Any extra data of the record only matters to non-standard programs.

  start &= kStartMask;
  if (length > kFilterMemory) return false;
  run.type = types_[slot];
  pending_.push_back({position + start, length, run});
  return true;
}

FilterQueue::Result FilterQueue::flush(OutputWindow& window) {
  const uint64_t end = window.position();
  size_t i = 0;
  while (i < pending_.size()) {
    const Pending& f = pending_[i];
    if (f.start < window.written()) return Result::BadData;  // overlaps bytes already written
    if (f.start >= end) {
      ++i;
      continue;
    }
    if (!window.writeThrough(f.start)) return Result::Stopped;
    if (f.start + f.length > end) {
      // Block not complete yet: hold everything from its start.
      return Result::Ok;
    }
    if (memory_.empty()) memory_.resize(2 * kFilterMemory + 16);  // on first use only
    uint8_t* mem = memory_.data();
    window.read(f.start, f.length, mem);
    uint32_t length = f.length;
    FilterRun run = f.run;
    run.fileOffset = uint32_t(f.start - window.entryStart());
    auto out = runFilter(run, mem, length);
    if (!out) return Result::BadData;
    const uint8_t* data = mem + *out;
    const uint64_t blockStart = f.start;
    pending_.erase(pending_.begin() + std::ptrdiff_t(i));
    // Further filters on the very same block run on this one's output.
    while (i < pending_.size() && pending_[i].start == blockStart && pending_[i].length == length) {
      std::memmove(mem, data, length);
      FilterRun next = pending_[i].run;
      next.fileOffset = run.fileOffset;
      out = runFilter(next, mem, length);
      if (!out) return Result::BadData;
      data = mem + *out;
      pending_.erase(pending_.begin() + std::ptrdiff_t(i));
    }
    if (!window.writeReplacement(data, length)) return Result::Stopped;
  }
  if (!window.writeThrough(end)) return Result::Stopped;
  return Result::Ok;
}

}  // namespace unrar::rar3
