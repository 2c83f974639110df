// Filters announced by the stream: the table of filter definitions (kept
// across solid entries), and the blocks waiting for their data to be decoded.
// flush() writes the window through to the sink, running each block's filter
// once the block is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "unpack/rar3/filters.h"
#include "unpack/rar3/output_window.h"

namespace unrar::rar3 {

class FilterQueue {
 public:
  enum class Result { Ok, BadData, Stopped };

  void resetDefinitions() {
    types_.clear();
    lastLengths_.clear();
    last_ = 0;
  }
  void clearPending() { pending_.clear(); }

  // Parses one filter record (the first byte and the bytes that followed it)
  // and queues its block, which starts relative to the current position.
  bool add(uint8_t flags, const uint8_t* record, size_t size, uint64_t position);

  // Writes everything the window holds, stopping before a block whose data
  // is not complete yet.
  Result flush(OutputWindow& window);

 private:
  struct Pending {
    uint64_t start;
    uint32_t length;
    FilterRun run;
  };

  std::vector<FilterType> types_;
  std::vector<uint32_t> lastLengths_;
  uint32_t last_ = 0;
  std::vector<Pending> pending_;
  std::vector<uint8_t> memory_;
};

}  // namespace unrar::rar3
