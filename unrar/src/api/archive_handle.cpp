/*
 * Turns the library's questions and notices into calls on the caller's callbacks, and creates
 * decoders and helper threads on first need. Volume and password requests arrive through the
 * ReaderEvents overrides, while unpacked bytes and idle polls both end in reportProgress(). A
 * callback answers -1 to stop, which becomes false here.
 */
#include "api/archive_handle.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "crypt/secret.h"

namespace unrar {

// Both interfaces get the same buffer in turn, so the older procedure sees a name the callback has
// changed. With neither set, a question fails but a notice succeeds.
bool ArchiveHandle::volumeMessage(std::string& name, int kind) {
  std::vector<char> buf(UNRAR_VOLNAME_CAPACITY, '\0');
  // A longer name is cut, leaving the last byte as terminator.
  std::memcpy(buf.data(), name.data(), std::min(name.size(), buf.size() - 1));
  bool answered = false;
  if (callback) {
    answered = true;
    if (callback(UCM_CHANGEVOLUME, userData, reinterpret_cast<intptr_t>(buf.data()), kind) == -1) return false;
  }
  if (changeVolProc) {
    answered = true;
    // The callback may have filled the buffer to its end.
    buf.back() = '\0';
    if (changeVolProc(buf.data(), kind) == -1) return false;
  }
  buf.back() = '\0';
  name = buf.data();
  return answered || kind == RAR_VOL_NOTIFY;
}

bool ArchiveHandle::askVolume(std::string& name) { return volumeMessage(name, RAR_VOL_ASK); }

bool ArchiveHandle::volumeChanged(const std::string& name) {
  std::string copy = name;
  return volumeMessage(copy, RAR_VOL_NOTIFY);
}

bool ArchiveHandle::askPassword(std::string& answer) {
  if (!callback) return false;
  std::vector<char> buf(UNRAR_PASSWORD_CAPACITY, '\0');
  if (callback(UCM_NEEDPASSWORD, userData, reinterpret_cast<intptr_t>(buf.data()),
               static_cast<intptr_t>(buf.size())) == -1)
    return false;
  buf.back() = '\0';
  answer = buf.data();
  wipe(buf.data(), buf.size());
  return !answer.empty();
}

ArchiveHandle::ArchiveHandle(unsigned openMode) : mode(openMode) {
  reader.keyCache().setKeepGoing([this] { return pollCaller(); });
}

ArchiveHandle::~ArchiveHandle() { wipe(password); }

void ArchiveHandle::setPassword(const std::string& newPassword) {
  // Wiped before assigning, since the assignment may free the old storage with its contents still
  // there.
  wipe(password);
  password = newPassword;
}

bool ArchiveHandle::obtainPassword() {
  // The password answered for encrypted headers serves the data too.
  if (password.empty()) password = reader.password();
  if (!password.empty()) return true;
  if (!askPassword(password)) return false;
  reader.setPassword(password);
  return true;
}

bool ArchiveHandle::reportProgress(const uint8_t* data, size_t n) {
  if (callback && callback(UCM_PROCESSDATA, userData, reinterpret_cast<intptr_t>(data),
                           static_cast<intptr_t>(n)) == -1)
    return false;
  if (processDataProc) {
    // The older procedure takes an int count: large blocks go in slices.
    size_t done = 0;
    // The body runs once even for n = 0, which pollCaller() needs for its empty report. For n =
    // 3,000,000,000 the slices are 2,147,483,647 and 852,516,353 bytes.
    do {
      const size_t slice = std::min<size_t>(n - done, INT_MAX);
      if (processDataProc(const_cast<uint8_t*>(data + done), static_cast<int>(slice)) == -1) return false;
      done += slice;
    } while (done < n);
  }
  return true;
}

bool ArchiveHandle::pollCaller() {
  static const uint8_t kNothing = 0;
  const auto now = std::chrono::steady_clock::now();
  // Only polls sent from here move lastPoll_; ordinary progress reports do not delay the next one.
  if (now - lastPoll_ < kPollInterval) return true;
  lastPoll_ = now;
  return reportProgress(&kNothing, 0);
}

Decoder* ArchiveHandle::decoderFor(unsigned unpackVersion) {
  auto it = decoders_.find(unpackVersion);
  // A null decoder is stored too, so an unknown version is looked up only once.
  if (it == decoders_.end()) it = decoders_.emplace(unpackVersion, makeDecoder(unpackVersion)).first;
  return it->second.get();
}

WritePipeline* ArchiveHandle::writePipeline() {
  if (!useWorkerThread) return nullptr;
  if (!pipelineTried_) {
    pipelineTried_ = true;
    pipeline_ = WritePipeline::start();
  }
  return pipeline_.get();
}

bool ArchiveHandle::lookaheadAllowed() const {
  const unsigned flags = reader.facts().flags;
  return useWorkerThread && mode == RAR_OM_EXTRACT && !(flags & (RAR_ARC_SOLID | RAR_ARC_ENCHEADERS));
}

LookaheadWorker* ArchiveHandle::lookahead() {
  if (!lookaheadAllowed()) return nullptr;
  if (!lookaheadTried_) {
    lookaheadTried_ = true;
    lookahead_ = LookaheadWorker::start();
  }
  return lookahead_.get();
}

}  // namespace unrar
