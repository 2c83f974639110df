// What every reader of the mounted set shares: where the set starts, the
// password, the memory ceiling; and one library handle opened on it, whose
// callback answers the library from that state (the password, a refused
// missing volume it remembers, the data it hands to a sink).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "unrar.h"

namespace mount {

struct ArchiveSet {
  std::string firstVolume;    // absolute path of the volume the set is read from
  std::string missingBefore;  // the volume before it when that one is missing, else empty
  std::string password;       // empty: none known
  uint32_t maxMemoryMiB = 0;
  // Asks for the password when the library needs one and none is known
  // (the terminal, before mounting); empty answer: none to give.
  std::function<std::string()> askPassword;
};

// One open library handle on the set. The data sink answers false to stop
// the library's request (which then fails).
class SetHandle {
 public:
  using DataSink = std::function<bool(const unsigned char* data, size_t size)>;

  SetHandle(ArchiveSet& set, unsigned openMode);
  ~SetHandle();
  SetHandle(const SetHandle&) = delete;
  SetHandle& operator=(const SetHandle&) = delete;

  // Null when the open failed: openResult says why.
  RARHANDLE get() const { return handle_; }
  int openResult() const { return openResult_; }
  unsigned archiveFlags() const { return archiveFlags_; }

  void setSink(DataSink sink) { sink_ = std::move(sink); }
  // Set from another thread: the next callback stops the request.
  void stop() { stopped_ = true; }

  // The volume the library asked for last and did not get (empty: none).
  const std::string& missingVolume() const { return missingVolume_; }
  // The library asked for a password and none could be given.
  bool passwordMissing() const { return passwordMissing_; }

 private:
  static int callback(unsigned int msg, intptr_t userData, intptr_t p1, intptr_t p2);

  ArchiveSet& set_;
  RARHANDLE handle_ = nullptr;
  int openResult_ = 0;
  unsigned archiveFlags_ = 0;
  DataSink sink_;
  std::atomic<bool> stopped_{false};
  std::string missingVolume_;
  bool passwordMissing_ = false;
};

}  // namespace mount
