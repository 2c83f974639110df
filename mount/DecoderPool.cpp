/*
 * Hands out one decoder per open file and keeps it for later reads. acquire and release bracket a
 * read: between them the file is busy and cannot be evicted. One mutex guards the list, the clock
 * and each file's decoder, busy and lastUse.
 */
#include "DecoderPool.h"

#include <algorithm>

namespace mount {

EntryDecoder& DecoderPool::acquire(OpenFile& file) {
  std::unique_ptr<EntryDecoder> evicted;
  std::unique_lock<std::mutex> lock(mutex_);
  if (!file.decoder) {
    // Only an idle file can lose its decoder; with none idle, wait gives up the lock until release
    // or drop signals, and the search starts over.
    while (withDecoder_.size() >= limit_) {
      OpenFile* oldest = nullptr;
      for (OpenFile* other : withDecoder_)
        if (!other->busy && (oldest == nullptr || other->lastUse < oldest->lastUse)) oldest = other;
      if (oldest != nullptr) {
        evicted = std::move(oldest->decoder);
        withDecoder_.remove(oldest);
        break;
      }
      idle_.wait(lock);
    }
    file.decoder = std::make_unique<EntryDecoder>(set_, file.node.data, file.path);
    withDecoder_.push_back(&file);
  }
  file.busy = true;
  EntryDecoder& decoder = *file.decoder;
  lock.unlock();
  evicted.reset();  // stops its thread, outside the lock
  return decoder;
}

void DecoderPool::release(OpenFile& file) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    file.busy = false;
    file.lastUse = ++clock_;
  }
  idle_.notify_all();
}

void DecoderPool::drop(OpenFile& file) {
  std::unique_ptr<EntryDecoder> gone;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Moved out under the lock but destroyed on return, so stopping it does not hold up the pool.
    gone = std::move(file.decoder);
    withDecoder_.remove(&file);
  }
  idle_.notify_all();
}

size_t DecoderPool::running() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return withDecoder_.size();
}

}  // namespace mount
