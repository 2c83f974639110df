// The progress line on standard error: percentage, speed and the current
// entry, redrawn at most ten times a second. Silent when standard error is
// not a terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace cli {

class Progress {
 public:
  explicit Progress(bool enabled) : enabled_(enabled) {}

  // Marks the start of the operation that the speed is measured over.
  void start();
  // total: the archive's unpacked size (64-bit). done32: the component's
  // 32-bit running count, which wraps; the wraps are followed here.
  void update(const std::string& entryName, uint64_t total, uint32_t done32);
  // Removes the line, so that other output starts on a clean line.
  void clear();
  uint64_t bytesDone() const { return done_; }

 private:
  bool enabled_;
  bool shown_ = false;
  bool started_ = false;
  uint32_t lastDone32_ = 0;
  uint64_t done_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
};

// "12.3 MB/s" from a byte count and seconds.
std::string speedText(uint64_t bytes, double seconds);

}  // namespace cli
