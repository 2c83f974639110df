#include "api/write_pipeline.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include "extract/extract_target.h"
#include "hash/data_hasher.h"

namespace unrar {
namespace {

std::atomic<bool>& allowedFlag() {
  static std::atomic<bool> allowed{[] {
    const char* env = std::getenv("QUILLFEN_UNRAR_THREADS");
    return !(env && std::strcmp(env, "1") == 0);
  }()};
  return allowed;
}

}  // namespace

bool workerThreadAllowed() { return allowedFlag().load(std::memory_order_relaxed); }

void setWorkerThreadAllowed(bool allowed) { allowedFlag().store(allowed, std::memory_order_relaxed); }

WritePipeline::WritePipeline() = default;

std::unique_ptr<WritePipeline> WritePipeline::start() {
  std::unique_ptr<WritePipeline> p(new (std::nothrow) WritePipeline);
  if (!p) return nullptr;
  for (Slot& s : p->slots_) {
    // Not zero-filled: every byte is written before it is read.
    s.bytes.reset(new (std::nothrow) uint8_t[kSlotBytes]);
    if (!s.bytes) return nullptr;
  }
  try {
    p->worker_ = std::thread([raw = p.get()] { raw->run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return p;
}

WritePipeline::~WritePipeline() {
  {
    std::unique_lock lock(mutex_);
    dropping_ = true;
    stopping_ = true;
  }
  workReady_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void WritePipeline::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    workReady_.wait(lock, [this] { return done_ < published_ || stopping_; });
    if (done_ == published_) return;  // stopping, and nothing is left
    const Slot& slot = slots_[done_ % kSlots];
    const bool skip = dropping_ || failed_.load(std::memory_order_relaxed);
    DataHasher* hasher = hasher_;
    ExtractTarget* target = target_;
    lock.unlock();
    bool written = true;
    int writeErrno = 0;
    if (!skip) {
      if (hasher) hasher->update(slot.bytes.get(), slot.used);
      if (target) {
        written = target->write(slot.bytes.get(), slot.used);
        if (!written) writeErrno = errno;
      }
    }
    lock.lock();
    if (!written) {
      failedErrno_ = writeErrno;
      failed_.store(true, std::memory_order_relaxed);
    }
    ++done_;
    slotFreed_.notify_one();
  }
}

void WritePipeline::begin(DataHasher* hasher, ExtractTarget* target) {
  std::lock_guard lock(mutex_);
  hasher_ = hasher;
  target_ = target;
}

bool WritePipeline::healthy() {
  if (!failed_.load(std::memory_order_relaxed)) return true;
  std::lock_guard lock(mutex_);
  errno = failedErrno_;
  return false;
}

bool WritePipeline::push(const uint8_t* data, size_t n) {
  while (n > 0) {
    if (!healthy()) return false;
    // The fill slot is the caller's own: the worker never reads past published_.
    Slot& slot = slots_[published_ % kSlots];
    const size_t take = std::min(n, kSlotBytes - fill_);
    uint8_t* to = slot.bytes.get() + fill_;
    if (to != data) std::memcpy(to, data, take);  // equal: read into space() already
    fill_ += take;
    data += take;
    n -= take;
    if (fill_ == kSlotBytes) publishFill();
  }
  return healthy();
}

void WritePipeline::publishFill() {
  {
    std::unique_lock lock(mutex_);
    slots_[published_ % kSlots].used = fill_;
    ++published_;
    workReady_.notify_one();
    slotFreed_.wait(lock, [this] { return published_ - done_ < kSlots; });
  }
  fill_ = 0;
}

void WritePipeline::finishEntry(std::unique_lock<std::mutex>& lock) {
  slotFreed_.wait(lock, [this] { return done_ == published_; });
  hasher_ = nullptr;
  target_ = nullptr;
  dropping_ = false;
  failed_.store(false, std::memory_order_relaxed);
  failedErrno_ = 0;
  fill_ = 0;
}

bool WritePipeline::drain() {
  if (fill_ > 0) publishFill();
  std::unique_lock lock(mutex_);
  slotFreed_.wait(lock, [this] { return done_ == published_; });
  const bool ok = !failed_.load(std::memory_order_relaxed);
  if (!ok) errno = failedErrno_;
  finishEntry(lock);
  return ok;
}

void WritePipeline::discard() {
  std::unique_lock lock(mutex_);
  dropping_ = true;
  finishEntry(lock);
}

}  // namespace unrar
