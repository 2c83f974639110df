#include "extract/extract_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "extract/file_mode.h"
#include "extract/folder_walk.h"
#include "extract/safe_path.h"
#include "unrar.h"

namespace unrar {
namespace {

std::string temporaryName() {
  static std::atomic<unsigned> counter{0};
  return ".qf-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

bool outOfDescriptors() { return errno == EMFILE || errno == ENFILE; }

// Modification time, and access time where the header keeps one.
int setTimes(int fd, const EntryHeader& e) {
  struct timespec times[2];
  times[0].tv_sec = e.hasAtime ? static_cast<time_t>(e.atime) : 0;
  times[0].tv_nsec = e.hasAtime ? static_cast<long>(e.atimeNanos) : UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(e.mtime);
  times[1].tv_nsec = static_cast<long>(e.mtimeNanos);
  return ::futimens(fd, times);
}

// Gives the entry its stored mode and times. Either may fail harmlessly: a
// file system without Unix modes or settable times (some network shares,
// FAT mounted with fixed owners) answers EPERM, ENOTSUP or the like while
// the data is intact, and the entry stays extracted with what the system
// gave it. EIO is different: the device failed, so what was written before
// may not be safe on disk either, and the entry fails. True when it may stay.
bool applyModeAndTime(int fd, mode_t mode, const EntryHeader& e, bool modeSet = false) {
  if (!modeSet && ::fchmod(fd, mode) != 0 && errno == EIO) return false;
  if (setTimes(fd, e) != 0 && errno == EIO) return false;
  return true;
}

}  // namespace

int ExtractTarget::prepare(const std::string& storedName, const char* destPath, const char* destName) {
  if (destName && *destName) {
    const std::string name(destName);
    const size_t slash = name.rfind('/');
    rootPath_ = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    components_ = {name.substr(slash == std::string::npos ? 0 : slash + 1)};
    if (components_[0].empty() || components_[0] == "." || components_[0] == "..") return ERAR_ECREATE;
  } else {
    rootPath_ = destPath && *destPath ? destPath : ".";
    components_ = cleanStoredPath(storedName);
    if (components_.empty()) return ERAR_ECREATE;
  }
  return openParent();
}

int ExtractTarget::openParent() {
  int rc = folders_.root(rootPath_, root_);
  if (rc == ERAR_SUCCESS) rc = folders_.folder(components_, components_.size() - 1, parent_);
  if (rc == ERAR_SUCCESS || !outOfDescriptors()) return rc;
  // The kept folders may be what holds the descriptors: let them go.
  folders_.forget();
  rc = folders_.root(rootPath_, root_);
  if (rc == ERAR_SUCCESS) rc = folders_.folder(components_, components_.size() - 1, parent_);
  return rc;
}

template <typename Attempt>
int ExtractTarget::retryingStaleParent(Attempt&& attempt) {
  const int fd = attempt();
  if (fd >= 0 || (errno != ENOENT && !outOfDescriptors())) return fd;
  // A kept folder (or the destination) was removed since it was opened, or
  // the kept folders hold the last descriptors: forget every kept handle and
  // reach the folder again from its path.
  folders_.forget();
  if (openParent() != ERAR_SUCCESS) return -1;
  return attempt();
}

int ExtractTarget::createFolder(const EntryHeader& e) {
  const size_t n = components_.size();
  UniqueFd folder;
  int rc = openFolderBelow(parent_, components_, n - 1, n, true, folder);
  if (rc != ERAR_SUCCESS && (errno == ENOENT || outOfDescriptors())) {
    // The kept parent folder was removed meanwhile (or the kept folders hold
    // the last descriptors): reach it again by path.
    folders_.forget();
    rc = openParent();
    if (rc == ERAR_SUCCESS) rc = openFolderBelow(parent_, components_, n - 1, n, true, folder);
  }
  if (rc != ERAR_SUCCESS) return rc;
  return applyModeAndTime(folder.get(), folderModeFor(e), e) ? ERAR_SUCCESS : ERAR_EWRITE;
}

int ExtractTarget::beginFile(const EntryHeader& e) {
  // The file is made with its final mode when the folder has no default
  // permission list, which would stand in for the umask and change the
  // mode; otherwise it is made private and given its mode at the end.
  const mode_t finalMode = fileModeFor(e);
  // Nothing under the final name: write it there directly.
  const int direct = retryingStaleParent([&] {
    modeSet_ = folders_.createKeepsMode(parent_);
    return ::openat(parent_, components_.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    modeSet_ ? finalMode : 0600);
  });
  if (direct >= 0) {
    temp_.reset(direct);
    createdInPlace_ = true;
    return ERAR_SUCCESS;
  }
  // The replacement is made private: the final mode comes with commitFile().
  modeSet_ = false;
  if (errno != EEXIST) return ERAR_ECREATE;
  // Something is there: write beside it and replace it only on success.
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName_ = temporaryName();
    temp_.reset(::openat(parent_, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (temp_.valid()) return ERAR_SUCCESS;
    if (errno != EEXIST) break;
  }
  tempName_.clear();
  return ERAR_ECREATE;
}

bool ExtractTarget::write(const uint8_t* data, size_t n) {
  while (n > 0) {
    const ssize_t done = ::write(temp_.get(), data, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    n -= static_cast<size_t>(done);
  }
  return true;
}

int ExtractTarget::commitFile(const EntryHeader& e) {
  if (!applyModeAndTime(temp_.get(), fileModeFor(e), e, modeSet_)) {
    abandon();
    return ERAR_EWRITE;
  }
  const int closed = ::close(temp_.release());
  if (closed != 0) {
    abandon();
    return ERAR_ECLOSE;
  }
  if (createdInPlace_) {
    createdInPlace_ = false;
    return ERAR_SUCCESS;
  }
  return moveIntoPlace();
}

int ExtractTarget::moveIntoPlace() {
  if (::renameat(parent_, tempName_.c_str(), parent_, components_.back().c_str()) != 0) {
    abandon();
    return ERAR_ECREATE;
  }
  tempName_.clear();
  return ERAR_SUCCESS;
}

int ExtractTarget::placeMadeEntry(const std::function<int(const char*)>& make) {
  tempName_ = temporaryName();
  if (make(tempName_.c_str()) != 0) {
    tempName_.clear();
    return ERAR_ECREATE;
  }
  return moveIntoPlace();
}

void ExtractTarget::abandon() {
  temp_.reset();
  if (parent_ >= 0) {
    // The file made under the final name is ours (O_EXCL): remove it whole.
    if (createdInPlace_) ::unlinkat(parent_, components_.back().c_str(), 0);
    if (!tempName_.empty()) ::unlinkat(parent_, tempName_.c_str(), 0);
  }
  createdInPlace_ = false;
  tempName_.clear();
}

int ExtractTarget::createSymlink(const std::string& target) {
  const std::vector<std::string> linkDir(components_.begin(), components_.end() - 1);
  if (!linkTargetStaysInside(linkDir, target)) return ERAR_ECREATE;
  return placeMadeEntry([&](const char* temp) { return ::symlinkat(target.c_str(), parent_, temp); });
}

int ExtractTarget::linkToExtracted(const std::string& archiveTarget, bool copy, const EntryHeader& e) {
  const std::vector<std::string> target = cleanStoredPath(archiveTarget);
  if (target.empty()) return ERAR_ECREATE;
  UniqueFd targetDir;
  if (const int rc = openFolderBelow(root_, target, 0, target.size() - 1, false, targetDir)) return rc;
  UniqueFd source(::openat(targetDir.get(), target.back().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!source.valid() || ::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ERAR_ECREATE;
  if (!copy)
    return placeMadeEntry(
        [&](const char* temp) { return ::linkat(targetDir.get(), target.back().c_str(), parent_, temp, 0); });
  if (const int rc = beginFile(e)) return rc;
  uint8_t buf[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(source.get(), buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      abandon();
      return ERAR_EREAD;
    }
    if (got == 0) break;
    if (!write(buf, static_cast<size_t>(got))) {
      abandon();
      return ERAR_EWRITE;
    }
  }
  return commitFile(e);
}

}  // namespace unrar
