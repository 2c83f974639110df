// A second thread that decodes an entry of a non-solid archive before the
// caller reaches it, into memory, and checks its checksum there.
//
// The caller's thread decides what the worker takes (see entry_lookahead.h)
// and hands it an exact job: the header, read by the caller's own reader,
// and where the entry's packed data lies. The worker reads that data through
// a file descriptor of its own, with decoders of its own. What it produces
// is only a cache: a result is kept only when the entry decoded without
// fault and its checksum held; any failure is dropped without a word, and
// the caller then decodes the entry itself and meets the error in the normal
// way. Callbacks never run on the worker.
//
// Memory is bounded: one job at a time, its output at most the bound the
// caller checked before posting, and the result dropped as soon as the
// caller passes the entry.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "format/entry.h"
#include "io/volume_file.h"
#include "unpack/decoder.h"

namespace unrar {

// One entry to decode ahead.
struct AheadJob {
  std::string volume;        // the volume file holding the entry's data
  uint64_t dataStart = 0;    // where its packed data begins there
  EntryHeader header;        // as the caller's reader parsed it
  uint64_t memoryLimit = 0;  // ceiling for the worker's decoder: what the caller's own may not take; 0: default
};

// An entry decoded ahead, its checksum checked.
struct DecodedEntry {
  AheadJob job;
  std::unique_ptr<uint8_t[]> bytes;  // job.header.unpSize bytes
  // Sizes of the blocks the decoder gave, in order, so the caller reports
  // progress block by block as if it had decoded the entry itself.
  std::vector<size_t> blocks;
};

// Counts over the process's life, for tests and benchmarks that check the
// second thread did the work they meant it to.
struct LookaheadCounts {
  std::atomic<uint64_t> posted{0};    // jobs handed to a worker
  std::atomic<uint64_t> replayed{0};  // results given to the caller
};
LookaheadCounts& lookaheadCounts();

// Tests that must see an entry come from the second thread, whatever the
// load of the machine, make the caller always wait for a job on the entry
// it reaches (see LookaheadWorker::claim). Off by default.
void setAlwaysAwaitAhead(bool always);
// Tests that must see the caller wait make the worker pause this long
// before each job. Zero by default.
void setAheadStartDelay(std::chrono::milliseconds delay);

class LookaheadWorker {
 public:
  // Null when no thread can be had.
  static std::unique_ptr<LookaheadWorker> start();
  ~LookaheadWorker();  // stops the job in flight and joins the thread
  LookaheadWorker(const LookaheadWorker&) = delete;
  LookaheadWorker& operator=(const LookaheadWorker&) = delete;

  // Whether a job would be taken now: no job in flight, no result waiting.
  bool idle();
  // Hands a job over; false when busy.
  bool post(AheadJob job);
  // The result for the entry at dataStart of volume whose header the caller
  // just read: waits while the worker is well into that very entry, asking
  // keepWaiting now and then (false: the caller stops the entry; stopped is
  // then set). Null when there is none (not taken, barely begun, failed,
  // made from a header that differs, or stopped). Work for this entry or any
  // before it is dropped either way.
  std::unique_ptr<DecodedEntry> claim(const std::string& volume, uint64_t dataStart, const EntryHeader& e,
                                      const std::function<bool()>& keepWaiting, bool& stopped);
  // The caller passed over the entry at dataStart without decoding it: work
  // for it or any entry before it is dropped (a job in flight is stopped).
  void pass(const std::string& volume, uint64_t dataStart);

 private:
  LookaheadWorker() = default;
  void run();
  // Drops the result, or stops the job in flight (lock held).
  void dropWork();
  // Decodes and checks the job's entry; null on any failure or when stopped.
  std::unique_ptr<DecodedEntry> decode(const AheadJob& job);
  // Whether the current job's entry lies at or before dataStart of volume,
  // i.e. the caller has reached or passed it.
  bool reached(const std::string& volume, uint64_t dataStart) const;

  enum class Stage {
    Idle,      // nothing to do; post() accepted
    Posted,    // job_ waits for the worker
    Decoding,  // the worker runs job_
    Ready,     // result_ holds job_'s entry, decoded and checked
  };

  std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits here for a job or the end
  std::condition_variable done_;  // the caller waits here for a job to finish
  Stage stage_ = Stage::Idle;     // guarded by mutex_
  AheadJob job_;                  // the job posted or in flight; guarded by mutex_
  std::unique_ptr<DecodedEntry> result_;  // set in Stage::Ready; guarded by mutex_
  bool stopping_ = false;         // the destructor: the worker leaves; guarded by mutex_
  // The job in flight is no longer wanted: its sink refuses the next block,
  // so the decoder returns at once. Read by the worker without the lock.
  std::atomic<bool> cancel_{false};
  // Packed bytes of the job in flight read so far, so the caller can tell a
  // worker nearly done from one that has hardly begun.
  std::atomic<uint64_t> consumed_{0};

  // The worker's own, touched only by its thread.
  VolumeFile file_;  // its own descriptor, so the caller's reads never wait on it
  std::map<unsigned, std::unique_ptr<Decoder>> decoders_;  // by algorithm version, kept across jobs

  std::thread thread_;  // last: started once everything above exists
};

}  // namespace unrar
