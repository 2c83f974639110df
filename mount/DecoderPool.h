// Bounds how many decoders run at once: each open file gets one when it is
// read, and when the limit is reached the one idle longest is closed (its
// file gets a new one, starting over, when it is read again). A read waits
// while every decoder is busy.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"
#include "EntryDecoder.h"

namespace mount {

// One open file of the mount.
struct OpenFile {
  OpenFile(const Node& n, std::string p) : node(n), path(std::move(p)) {}
  const Node& node;
  const std::string path;
  std::mutex readMutex;  // one read at a time: the decoder serves them in turn
  bool loggedMissingVolume = false;
  // In-place reads: the CRC-32 of the bytes read so far from the start in
  // order (crcUpTo of them), to check the entry once it is read through.
  uint64_t crcUpTo = 0;
  uint32_t crcSoFar = 0;
  bool loggedFailure = false;
  bool checksumFailed = false;
  // Owned through the pool, under its lock.
  std::unique_ptr<EntryDecoder> decoder;
  bool busy = false;
  uint64_t lastUse = 0;
};

class DecoderPool {
 public:
  static constexpr size_t kDefaultLimit = 8;

  DecoderPool(ArchiveSet& set, size_t limit = kDefaultLimit) : set_(set), limit_(limit) {}

  // The file's decoder, made when it has none, marked busy until release.
  EntryDecoder& acquire(OpenFile& file);
  void release(OpenFile& file);
  // The file is closed: its decoder goes.
  void drop(OpenFile& file);

  size_t running() const;

 private:
  ArchiveSet& set_;
  const size_t limit_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::list<OpenFile*> withDecoder_;
  uint64_t clock_ = 0;
};

}  // namespace mount
