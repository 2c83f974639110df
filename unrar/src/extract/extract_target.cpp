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
  folders_.sweepStaleTemporaries(parent_);
  const int unnamed = retryingStaleParent([&] {
    modeSet_ = folders_.createKeepsMode(parent_);
    const int fd = ::openat(parent_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modeSet_ ? finalMode : 0600);
    // A kept folder removed meanwhile answers EPERM here (ext4), where a
    // named create would get ENOENT: it is reached again the same way.
    if (fd < 0 && errno == EPERM) errno = ENOENT;
    return fd;
  });
  if (unnamed >= 0) {
    temp_.reset(unnamed);
    return ERAR_SUCCESS;
  }
  // No unnamed files here (EOPNOTSUPP; EISDIR or EINVAL from kernels or
  // file systems that do not know the flag): a named temporary, made
  // private, gets the final mode with commitFile().
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return ERAR_ECREATE;
  modeSet_ = false;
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
  // The file is known as this run's by its identity, taken while it is open:
  // later link and copy entries may use it as their source.
  struct stat written {};
  const bool known = ::fstat(temp_.get(), &written) == 0;
  const int rc = placeFile();
  if (rc == ERAR_SUCCESS && known) extracted_.note(written);
  return rc;
}

int ExtractTarget::placeFile() {
  if (tempName_.empty()) {
    // The unnamed file is linked while still open; close() then reports a
    // late write error of file systems that defer them, and the name goes.
    bool replaced = false;
    const int rc = linkIntoPlace(replaced);
    const int closed = ::close(temp_.release());
    if (rc != ERAR_SUCCESS) return rc;
    if (closed != 0) {
      // A new file whose data may be incomplete goes; one that already
      // replaced an older file stays, as nothing better is left.
      if (!replaced) ::unlinkat(parent_, components_.back().c_str(), 0);
      return ERAR_ECLOSE;
    }
    return ERAR_SUCCESS;
  }
  if (::close(temp_.release()) != 0) {
    abandon();
    return ERAR_ECLOSE;
  }
  return moveIntoPlace();
}

int ExtractTarget::linkIntoPlace(bool& replaced) {
  // Through /proc, a link needs no privilege; AT_EMPTY_PATH does without
  // /proc where the process has the right to use it.
  static const bool viaProc = ::access("/proc/self/fd", X_OK) == 0;
  const std::string self = "/proc/self/fd/" + std::to_string(temp_.get());
  const auto linkAs = [&](const char* name) {
    const auto attempt = [&] {
      return viaProc ? ::linkat(AT_FDCWD, self.c_str(), parent_, name, AT_SYMLINK_FOLLOW)
                     : ::linkat(temp_.get(), "", parent_, name, AT_EMPTY_PATH);
    };
    // ENOENT: the kept folder was removed while the data was written; the
    // file goes where the folder's path leads now, reached again as usual.
    return retryingStaleParent([&] { return attempt(); }) == 0;
  };
  // Nothing under the final name: the file appears there whole, at once.
  if (linkAs(components_.back().c_str())) return ERAR_SUCCESS;
  if (errno != EEXIST) {
    abandon();
    return ERAR_ECREATE;
  }
  // Something is there: name the file beside it and rename it over it, so
  // the old one stays whole until the new one replaces it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName_ = temporaryName();
    if (linkAs(tempName_.c_str())) {
      replaced = true;
      return moveIntoPlace();
    }
    if (errno != EEXIST) break;
  }
  tempName_.clear();
  abandon();
  return ERAR_ECREATE;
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
  // An unnamed file goes with its descriptor.
  temp_.reset();
  if (parent_ >= 0 && !tempName_.empty()) ::unlinkat(parent_, tempName_.c_str(), 0);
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
  // Opened without blocking (a FIFO placed there would wait for a writer
  // for ever) and without following a link; a link needs only a handle on
  // the file, a copy one to read it.
  const int how = copy ? O_RDONLY | O_NONBLOCK : O_PATH;
  UniqueFd source(::openat(targetDir.get(), target.back().c_str(), how | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!source.valid() || ::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode) || !extracted_.contains(st))
    return ERAR_ECREATE;
  if (!copy) {
    // The link is made to the very file judged above, not to whatever the
    // name leads to by now.
    const std::string self = "/proc/self/fd/" + std::to_string(source.get());
    return placeMadeEntry([&](const char* temp) {
      if (::linkat(AT_FDCWD, self.c_str(), parent_, temp, AT_SYMLINK_FOLLOW) == 0) return 0;
      return ::linkat(source.get(), "", parent_, temp, AT_EMPTY_PATH);
    });
  }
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
