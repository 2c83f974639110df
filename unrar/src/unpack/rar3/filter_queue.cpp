#include "unpack/rar3/filter_queue.h"

#include <algorithm>

namespace unrar::rar3 {

namespace {

constexpr size_t kMaxDefinitions = 8192;
constexpr size_t kMaxPending = 8192;
// A block may start this far ahead of the decode position at most; keeps
// every waiting byte inside the window.
constexpr uint32_t kMaxStartOffset = OutputWindow::kSize / 2;

// Bit reader over one filter record; reads past its end yield zeros.
class RecordBits {
 public:
  RecordBits(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t peek16() const {
    uint32_t v = 0;
    for (size_t i = 0; i < 3; ++i) v = (v << 8) | byteAt((pos_ >> 3) + i);
    return (v >> (8 - (pos_ & 7))) & 0xffff;
  }
  uint32_t bits(unsigned n) {
    uint32_t v = peek16() >> (16 - n);
    pos_ += n;
    return v;
  }
  void skip(unsigned n) { pos_ += n; }
  size_t bytePos() const { return pos_ >> 3; }

  // The variable-length numbers of filter records.
  uint32_t number() {
    uint32_t v = peek16();
    switch (v & 0xc000) {
      case 0:
        skip(6);
        return (v >> 10) & 0xf;
      case 0x4000:
        if ((v & 0x3c00) == 0) {
          skip(14);
          return 0xffffff00u | ((v >> 2) & 0xff);
        }
        skip(10);
        return (v >> 6) & 0xff;
      case 0x8000:
        skip(2);
        return bits(16);
      default: {
        skip(2);
        uint32_t high = bits(16);
        return (high << 16) | bits(16);
      }
    }
  }

 private:
  uint8_t byteAt(size_t i) const { return i < size_ ? data_[i] : 0; }
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace

bool FilterQueue::add(uint8_t flags, const uint8_t* record, size_t size, uint64_t position) {
  RecordBits in(record, size);
  uint32_t slot = last_;
  if (flags & 0x80) {
    slot = in.number();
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

  uint32_t start = in.number();
  if (flags & 0x40) start += 258;
  uint32_t length;
  if (flags & 0x20) {
    length = in.number();
    lastLengths_[slot] = length;
  } else {
    length = lastLengths_[slot];
  }

  FilterRun run{};
  if (flags & 0x10) {
    uint32_t mask = in.bits(7);
    for (unsigned i = 0; i < 7; ++i)
      if (mask & (1u << i)) run.regs[i] = in.number();
  }
  if (isNew) {
    uint32_t programSize = in.number();
    if (programSize == 0 || programSize >= 0x10000 || in.bytePos() + programSize > size) return false;
    std::vector<uint8_t> program(programSize);
    for (auto& b : program) b = uint8_t(in.bits(8));
    auto type = recognizeFilter(program.data(), program.size());
    if (!type) return false;  // not a standard filter: refused, never run
    types_[slot] = *type;
  }
  // Any extra data of the record only matters to non-standard programs.

  if (start >= kMaxStartOffset || length > kFilterMemory) return false;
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
