// One open file's decoder: a thread of its own runs the library's test of
// the entry (which checks its checksum) and hands the bytes, in order, to
// a bounded buffer; it blocks while the buffer is full and the reader has
// not asked for more. A read at or after the decoder's position is served
// by it (bytes below the read are passed over, not kept: a far read skips
// forward); a read behind what the buffer still holds starts the decoder
// again from the entry's start.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"

namespace mount {

class EntryDecoder {
 public:
  // displayName names the entry in log lines; quiet leaves failures
  // unlogged (for callers that report them themselves).
  EntryDecoder(ArchiveSet& set, const EntryData& entry, std::string displayName, bool quiet = false);
  ~EntryDecoder();
  EntryDecoder(const EntryDecoder&) = delete;
  EntryDecoder& operator=(const EntryDecoder&) = delete;

  // Copies the bytes at offset into buffer; the count copied (short only at
  // the end of the entry), or -EIO when the library reports the data wrong
  // (checksum, damage, a missing volume, a wrong password), which is also
  // logged once. A read that reaches the entry's end waits for the
  // checksum. Reads of one decoder must not run at the same time.
  long read(char* buffer, size_t size, uint64_t offset);

  // The library's code when the last run failed (0 while none did).
  int failure() const;

  // How many bytes one decoder keeps ahead of its reader, and behind it
  // for reads that arrive slightly out of order.
  static constexpr uint64_t kAhead = uint64_t{4} << 20;
  static constexpr uint64_t kBehind = uint64_t{1} << 20;

 private:
  struct Chunk {
    uint64_t start;
    std::string bytes;
  };

  void start();   // a new run from the entry's start
  void finish();  // stops and joins the running thread
  void run();     // the thread
  bool accept(const unsigned char* data, size_t size);
  void trimBelow(uint64_t offset);
  void noteFailure(int code, const std::string& why);

  ArchiveSet& set_;
  const EntryData entry_;
  const std::string displayName_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
  std::shared_ptr<SetHandle> handle_;  // of the running thread, for stopping it
  std::atomic<bool> stopping_{false};
  bool done_ = false;        // the run ended (result in result_)
  int result_ = 0;           // the library's code of the ended run
  uint64_t produced_ = 0;    // bytes the run has produced
  uint64_t keepFrom_ = 0;    // bytes below this are passed over
  uint64_t wantedEnd_ = 0;   // the end of the last read asked for
  std::deque<Chunk> chunks_; // bytes kept, in order
  uint64_t kept_ = 0;        // their count
  bool logged_ = false;
  const bool quiet_;
};

}  // namespace mount
