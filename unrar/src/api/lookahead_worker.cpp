#include "api/lookahead_worker.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <system_error>

#include "api/entry_data.h"
#include "hash/data_hasher.h"

namespace unrar {
namespace {

// An entry's packed bytes, read from a volume file at a known place. Counts
// what it has given, so the caller can judge how far the worker is; gives
// nothing more once the job is no longer wanted, so the decoder stops soon.
class VolumeRangeSource : public ByteSource {
 public:
  VolumeRangeSource(VolumeFile& file, uint64_t start, uint64_t size, const std::atomic<bool>& cancel,
                    std::atomic<uint64_t>& consumed)
      : file_(file), pos_(start), left_(size), cancel_(cancel), consumed_(consumed) {}
  size_t read(uint8_t* buf, size_t n) override {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(n, left_));
    if (want == 0) return 0;
    const long long got = cancel_.load(std::memory_order_relaxed) ? -1 : file_.readAt(pos_, buf, want);
    if (got <= 0) {
      failed_ = true;
      return 0;
    }
    pos_ += static_cast<uint64_t>(got);
    left_ -= static_cast<uint64_t>(got);
    consumed_.fetch_add(static_cast<uint64_t>(got), std::memory_order_relaxed);
    return static_cast<size_t>(got);
  }
  bool failed() const override { return failed_; }

 private:
  VolumeFile& file_;
  uint64_t pos_;
  uint64_t left_;
  bool failed_ = false;
  const std::atomic<bool>& cancel_;
  std::atomic<uint64_t>& consumed_;
};

// Collects the decoder's output in the result's buffer, hashing it on the
// way; refuses a block that would overflow the buffer or once the job is no
// longer wanted.
class MemorySink : public ByteSink {
 public:
  MemorySink(DecodedEntry& out, DataHasher& hasher, const std::atomic<bool>& cancel)
      : out_(out), hasher_(hasher), cancel_(cancel) {}
  bool write(const uint8_t* data, size_t n) override {
    if (cancel_.load(std::memory_order_relaxed) || n > out_.job.header.unpSize - filled_) return false;
    if (n == 0) return true;
    std::memcpy(out_.bytes.get() + filled_, data, n);
    hasher_.update(data, n);
    out_.blocks.push_back(n);
    filled_ += n;
    return true;
  }
  uint64_t filled() const { return filled_; }

 private:
  DecodedEntry& out_;
  DataHasher& hasher_;
  const std::atomic<bool>& cancel_;
  uint64_t filled_ = 0;
};

// The header fields that decide an entry's data and its check: a result
// replays only for a header that agrees on all of them.
bool sameData(const EntryHeader& a, const EntryHeader& b) {
  return a.name == b.name && a.packSize == b.packSize && a.unpSize == b.unpSize &&
         a.unpSizeKnown == b.unpSizeKnown && a.crc == b.crc && a.hasCrc == b.hasCrc &&
         a.hasChecksum14 == b.hasChecksum14 && a.hasBlake2 == b.hasBlake2 && a.blake2 == b.blake2 &&
         a.algorithm == b.algorithm && a.method == b.method && a.dictSize == b.dictSize &&
         a.directory == b.directory && a.splitBefore == b.splitBefore && a.splitAfter == b.splitAfter &&
         a.encrypted == b.encrypted && a.solid == b.solid && a.redirType == b.redirType &&
         a.linkTargetInData == b.linkTargetInData;
}

}  // namespace

LookaheadCounts& lookaheadCounts() {
  static LookaheadCounts counts;
  return counts;
}

namespace {
std::atomic<bool> g_alwaysAwait{false};
std::atomic<int64_t> g_startDelayMs{0};
// How often a caller waiting for the worker is asked whether to go on.
constexpr std::chrono::milliseconds kWaitPoll{20};
}  // namespace

void setAlwaysAwaitAhead(bool always) { g_alwaysAwait.store(always, std::memory_order_relaxed); }

void setAheadStartDelay(std::chrono::milliseconds delay) {
  g_startDelayMs.store(delay.count(), std::memory_order_relaxed);
}

std::unique_ptr<LookaheadWorker> LookaheadWorker::start() {
  std::unique_ptr<LookaheadWorker> w(new (std::nothrow) LookaheadWorker);
  if (!w) return nullptr;
  try {
    w->thread_ = std::thread([raw = w.get()] { raw->run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return w;
}

LookaheadWorker::~LookaheadWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    cancel_.store(true, std::memory_order_relaxed);
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void LookaheadWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stage_ == Stage::Posted || stopping_; });
    if (stopping_) return;
    stage_ = Stage::Decoding;
    consumed_.store(0, std::memory_order_relaxed);
    const AheadJob job = job_;
    lock.unlock();
    if (const int64_t delay = g_startDelayMs.load(std::memory_order_relaxed); delay > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    std::unique_ptr<DecodedEntry> result;
    try {
      result = decode(job);
    } catch (const std::bad_alloc&) {
      result.reset();  // the caller decodes it and meets the shortage itself
    }
    lock.lock();
    if (result && !cancel_.load(std::memory_order_relaxed)) {
      result_ = std::move(result);
      stage_ = Stage::Ready;
    } else {
      stage_ = Stage::Idle;
    }
    cancel_.store(false, std::memory_order_relaxed);
    done_.notify_all();
  }
}

std::unique_ptr<DecodedEntry> LookaheadWorker::decode(const AheadJob& job) {
  const EntryHeader& e = job.header;
  if (file_.path() != job.volume || !file_.isOpen()) {
    file_.close();
    if (!file_.open(job.volume)) return nullptr;
  }
  auto it = decoders_.find(e.algorithm);
  if (it == decoders_.end()) it = decoders_.emplace(e.algorithm, makeDecoder(e.algorithm)).first;
  Decoder* decoder = it->second.get();
  if (!decoder) return nullptr;

  auto out = std::make_unique<DecodedEntry>();
  out->job = job;
  // Not zero-filled: the sink writes every byte before the caller reads it.
  out->bytes.reset(new (std::nothrow) uint8_t[e.unpSize]);
  if (!out->bytes) return nullptr;
  DataHasher hasher(e.hasBlake2, e.hasChecksum14);
  VolumeRangeSource src(file_, job.dataStart, e.packSize, cancel_, consumed_);
  MemorySink sink(*out, hasher, cancel_);
  if (decoder->decode(src, sink, decodeParamsFor(e, job.memoryLimit)) != DecodeResult::Ok) return nullptr;
  if (sink.filled() != e.unpSize || checkDigest(e, hasher, nullptr) != ERAR_SUCCESS) return nullptr;
  return out;
}

bool LookaheadWorker::idle() {
  std::lock_guard lock(mutex_);
  return stage_ == Stage::Idle;
}

bool LookaheadWorker::post(AheadJob job) {
  {
    std::lock_guard lock(mutex_);
    if (stage_ != Stage::Idle) return false;
    job_ = std::move(job);
    stage_ = Stage::Posted;
  }
  lookaheadCounts().posted.fetch_add(1, std::memory_order_relaxed);
  wake_.notify_one();
  return true;
}

bool LookaheadWorker::reached(const std::string& volume, uint64_t dataStart) const {
  return job_.volume != volume || job_.dataStart <= dataStart;
}

void LookaheadWorker::dropWork() {
  if (stage_ == Stage::Ready) {
    result_.reset();
    stage_ = Stage::Idle;
  } else if (stage_ != Stage::Idle) {
    cancel_.store(true, std::memory_order_relaxed);
  }
}

std::unique_ptr<DecodedEntry> LookaheadWorker::claim(const std::string& volume, uint64_t dataStart,
                                                     const EntryHeader& e, const std::function<bool()>& keepWaiting,
                                                     bool& stopped) {
  stopped = false;
  std::unique_lock lock(mutex_);
  if (stage_ == Stage::Idle || !reached(volume, dataStart)) return nullptr;
  const bool thisEntry = job_.volume == volume && job_.dataStart == dataStart && sameData(job_.header, e);
  if (!thisEntry) {
    dropWork();  // a result or job the caller has passed: of no use any more
    return nullptr;
  }
  // A worker that has not started, or has read less than half the entry's
  // packed data, did not get a core of its own (the machine is busy):
  // decoding the entry here is faster than waiting for it. Otherwise the
  // rest of its work is the shorter way.
  const uint64_t read = consumed_.load(std::memory_order_relaxed);
  const bool barelyBegun = stage_ == Stage::Posted || (stage_ == Stage::Decoding && read < job_.header.packSize / 2);
  if (barelyBegun && !g_alwaysAwait.load(std::memory_order_relaxed)) {
    dropWork();
    return nullptr;
  }
  const auto settled = [this] { return stage_ == Stage::Idle || stage_ == Stage::Ready; };
  while (!done_.wait_for(lock, kWaitPoll, settled)) {
    // The caller hears from the library while it waits, as while decoding.
    lock.unlock();
    const bool keepGoing = keepWaiting();
    lock.lock();
    if (!keepGoing) {
      stopped = true;
      dropWork();
      return nullptr;
    }
  }
  if (stage_ != Stage::Ready) return nullptr;
  stage_ = Stage::Idle;
  lookaheadCounts().replayed.fetch_add(1, std::memory_order_relaxed);
  return std::move(result_);
}

void LookaheadWorker::pass(const std::string& volume, uint64_t dataStart) {
  std::lock_guard lock(mutex_);
  if (reached(volume, dataStart)) dropWork();
}

}  // namespace unrar
