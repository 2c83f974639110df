/*
 * Decodes one archive entry on a thread of its own and serves reads from a window of the decoded
 * bytes. run skips to the entry and has the library test it, accept queues the data as chunks, and
 * read copies from them. The mutex guards the window and the result, and one condition variable
 * signals both ways: new data or the end to the reader, room or a stop to the decoder. Reading
 * forward continues the same run, while going back before the window starts a new one.
 */
#include "EntryDecoder.h"

#include <cerrno>
#include <cstring>

#include "MountLog.h"
#include "RAR_DLL.h"
#include "RAR_Header.h"

namespace mount {

EntryDecoder::EntryDecoder(ArchiveSet& set, const EntryData& entry, std::string displayName, bool quiet)
    : set_(set), entry_(entry), displayName_(std::move(displayName)), quiet_(quiet) {}

EntryDecoder::~EntryDecoder() { finish(); }

int EntryDecoder::failure() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return done_ ? result_ : 0;
}

// read calls this with the lock held, after finish has joined the old thread: assigning to a
// joinable std::thread would terminate the program.
void EntryDecoder::start() {
  if (!quiet_) traceLine("decoding '" + displayName_ + "' from its start");
  stopping_ = false;
  done_ = false;
  result_ = 0;
  produced_ = 0;
  keepFrom_ = 0;
  wantedEnd_ = 0;
  chunks_.clear();
  kept_ = 0;
  thread_ = std::thread(&EntryDecoder::run, this);
}

void EntryDecoder::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // stop ends the library's request at its next callback, while the notify below wakes one
    // waiting in accept. The lock is released before join, as run needs it to end.
    if (handle_) handle_->stop();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void EntryDecoder::noteFailure(int code, const std::string& why) {
  if (logged_ || quiet_) return;
  logged_ = true;
  (void)code;
  logLine("'" + displayName_ + "' cannot be read: " + why);
}

void EntryDecoder::run() {
  auto handle = std::make_shared<SetHandle>(set_, RAR_OM_EXTRACT);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    handle_ = handle;
    // finish may have run while the archive was being opened, when there was no handle to stop.
    if (stopping_) handle->stop();
  }
  bool onTarget = false;
  handle->setSink([this, &onTarget](const unsigned char* data, size_t size) {
    return onTarget ? accept(data, size) : !stopping_;
  });
  int code = handle->openResult();
  if (handle->get() != nullptr) {
    auto header = std::make_unique<RARHeaderDataEx>();
    for (uint64_t at = 0;; ++at) {
      std::memset(header.get(), 0, sizeof *header);
      code = RARReadHeaderExFn(handle->get(), header.get());
      if (code == ERAR_END_ARCHIVE) code = ERAR_BAD_DATA;  // the entry is no longer where the index saw it
      if (code != ERAR_SUCCESS) break;
      if (at == entry_.ordinal) {
        // The position alone does not prove it is the same entry, so kind and size are compared
        // too.
        if (IsFolderEntry(*header) || HeaderUnpSize(*header) != entry_.size) {
          code = ERAR_BAD_DATA;
          break;
        }
        onTarget = true;
        // RAR_TEST decodes without writing a file; the bytes arrive through the sink.
        code = RARProcessFileFn(handle->get(), RAR_TEST, nullptr, nullptr);
        break;
      }
      code = RARProcessFileFn(handle->get(), RAR_SKIP, nullptr, nullptr);
      if (code != ERAR_SUCCESS) break;
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (code == ERAR_SUCCESS && produced_ != entry_.size) code = ERAR_BAD_DATA;
  if (code != ERAR_SUCCESS && !stopping_) {
    if (!handle->missingVolume().empty())
      noteFailure(code, "it needs the missing volume " + handle->missingVolume());
    else if (handle->passwordMissing())
      noteFailure(code, "it is encrypted and no password was given");
    else
      noteFailure(code, libraryErrorText(code));
  }
  done_ = true;
  result_ = code;
  // The local handle still holds a reference, so the archive is closed after the lock is released.
  handle_.reset();
  changed_.notify_all();
}

bool EntryDecoder::accept(const unsigned char* data, size_t size) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Full: wait for the reader, unless a waiting read needs more than the
  // buffer holds.
  changed_.wait(lock, [&] { return stopping_ || kept_ < kAhead || produced_ < wantedEnd_; });
  if (stopping_) return false;
  // More than the header promised: the data is wrong, and the library's
  // check would come too late to keep it from the reader.
  if (size > entry_.size - produced_) {
    // One past the size cannot match the check in run, so the entry fails even if the library
    // reports success.
    produced_ = entry_.size + 1;
    return false;
  }
  const uint64_t start = produced_;
  produced_ += size;
  if (produced_ > keepFrom_) {
    // With keepFrom_ 100 and a block of 100 bytes starting at 60, skip is 40 and the chunk holds
    // bytes 100 to 159.
    const uint64_t skip = keepFrom_ > start ? keepFrom_ - start : 0;
    chunks_.push_back(Chunk{start + skip, std::string(reinterpret_cast<const char*>(data) + skip, size - skip)});
    kept_ += size - skip;
  }
  changed_.notify_all();
  return true;
}

// Drops whole chunks only; one that straddles offset stays, so the window can begin before it.
void EntryDecoder::trimBelow(uint64_t offset) {
  while (!chunks_.empty() && chunks_.front().start + chunks_.front().bytes.size() <= offset) {
    kept_ -= chunks_.front().bytes.size();
    chunks_.pop_front();
  }
}

long EntryDecoder::read(char* buffer, size_t size, uint64_t offset) {
  if (offset >= entry_.size || size == 0) return 0;
  const uint64_t end = offset + std::min<uint64_t>(size, entry_.size - offset);
  std::unique_lock<std::mutex> lock(mutex_);
  if (done_ && result_ != ERAR_SUCCESS) return -EIO;
  const uint64_t heldFrom = chunks_.empty() ? produced_ : chunks_.front().start;
  if (!thread_.joinable() || offset < keepFrom_ || offset < heldFrom) {
    // Behind the bytes still held (or nothing running): from the start.
    lock.unlock();
    // finish locks the mutex itself and joins run, which needs it too, so it must not be held
    // here.
    finish();
    lock.lock();
    start();
  }
  // Never falls within a run, as bytes below it may already be gone.
  keepFrom_ = std::max(keepFrom_, offset > kBehind ? offset - kBehind : 0);
  wantedEnd_ = end;
  trimBelow(keepFrom_);
  changed_.notify_all();
  // A read that reaches the end waits for the library's checksum verdict.
  changed_.wait(lock, [&] { return done_ || (produced_ >= end && end < entry_.size); });
  if (done_ && result_ != ERAR_SUCCESS) return -EIO;
  if (produced_ < end) return -EIO;
  size_t copied = 0;
  for (const Chunk& chunk : chunks_) {
    const uint64_t chunkEnd = chunk.start + chunk.bytes.size();
    if (chunkEnd <= offset + copied) continue;
    if (chunk.start >= end) break;
    // For 100 bytes at offset 150 over chunks 100-199 and 200-299, the first gives 50 bytes from
    // its position 50 and the second the other 50.
    const uint64_t from = offset + copied;
    const uint64_t to = std::min(chunkEnd, end);
    std::memcpy(buffer + copied, chunk.bytes.data() + (from - chunk.start), size_t(to - from));
    copied += size_t(to - from);
    if (offset + copied >= end) break;
  }
  return long(copied);
}

}  // namespace mount
