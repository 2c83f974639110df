// A second thread that checksums and writes an entry's unpacked data while
// the caller's thread goes on decoding.
//
// The caller copies each block the decoder gives into a small ring of
// reusable slots; full slots go to the worker, which feeds them to the
// entry's hasher and output file in order. The ring is bounded, so the
// decoder waits when the worker falls behind, and nothing is allocated per
// block. Callbacks never run on the worker: it only hashes and writes, and
// its one possible failure (a write) is kept until the caller looks.
//
// One pipeline serves a handle for its whole life, entry after entry; its
// thread is started when the first large entry needs it and joined when the
// handle closes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace unrar {

class DataHasher;
class ExtractTarget;

// Whether new handles may hand work to a second thread. On unless the
// environment sets QUILLFEN_UNRAR_THREADS=1; the fuzz targets and tests
// switch it with setWorkerThreadAllowed (read when a handle opens).
bool workerThreadAllowed();
void setWorkerThreadAllowed(bool allowed);

class WritePipeline {
 public:
  static constexpr size_t kSlots = 4;
  static constexpr size_t kSlotBytes = size_t{1} << 20;

  // Null when the thread or the slots could not be had; the caller then
  // does the work itself.
  static std::unique_ptr<WritePipeline> start();
  ~WritePipeline();  // drops pending work and joins the worker
  WritePipeline(const WritePipeline&) = delete;
  WritePipeline& operator=(const WritePipeline&) = delete;

  // Starts an entry: the worker feeds `hasher` and `target`, each when
  // given (null: the caller hashes, or nothing is written). Both must stay
  // until drain() or discard() returns.
  void begin(DataHasher* hasher, ExtractTarget* target);
  // Copies the bytes in, handing each full slot to the worker (waiting for
  // a free one). False once a write on the worker has failed; errno then
  // holds that write's cause, as if it had failed on this thread.
  bool push(const uint8_t* data, size_t n);
  // Room left in the slot being filled (n: its size). Bytes read straight
  // into it and then given to push() are not copied again.
  uint8_t* space(size_t& n) {
    n = kSlotBytes - fill_;
    return slots_[published_ % kSlots].bytes.get() + fill_;
  }
  // Hands over the last, partly filled slot and waits until the worker has
  // hashed and written everything. False when a write failed. Ends the entry.
  bool drain();
  // Drops what the worker has not started yet and waits until it is idle.
  // Ends the entry.
  void discard();

 private:
  WritePipeline();
  void run();
  // Hands the slot being filled to the worker and waits for a free one.
  void publishFill();
  // False after a failed write, with its errno set on the calling thread.
  bool healthy();
  // Waits until the worker has caught up, then clears the entry's state.
  void finishEntry(std::unique_lock<std::mutex>& lock);

  struct Slot {
    std::unique_ptr<uint8_t[]> bytes;  // kSlotBytes, reused for every block
    size_t used = 0;                   // bytes of this block, set when handed over
  };
  Slot slots_[kSlots];
  size_t fill_ = 0;  // bytes in the slot the caller is filling (caller only)

  std::mutex mutex_;
  std::condition_variable workReady_;  // the worker waits here for slots or stop
  std::condition_variable slotFreed_;  // the caller waits here for the worker
  // Slots handed over and slots finished since the pipeline started; the
  // slot at published_ % kSlots is the caller's while published_ - done_ <
  // kSlots. Written under mutex_: published_ by the caller, done_ by the worker.
  uint64_t published_ = 0;
  uint64_t done_ = 0;
  DataHasher* hasher_ = nullptr;     // the current entry's, or null when the caller hashes; set while idle
  ExtractTarget* target_ = nullptr;  // the current entry's output file, or null when testing
  bool dropping_ = false;            // discard(): the worker skips what is left
  bool stopping_ = false;            // the destructor: the worker leaves when idle
  std::atomic<bool> failed_{false};  // a write failed; the caller checks it without the lock
  int failedErrno_ = 0;  // errno of that write, given back on the caller's thread, where callers
                         // look for the cause of a write error
  std::thread worker_;
};

}  // namespace unrar
