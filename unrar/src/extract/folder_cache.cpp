#include "extract/folder_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "extract/folder_walk.h"
#include "unrar.h"

namespace unrar {

int FolderCache::root(const std::string& path, int& rootFd) {
  if (!root_.valid() || path != rootPath_) {
    forget();
    if (const int rc = openDestinationRoot(path, root_)) return rc;
    rootPath_ = path;
  }
  rootFd = root_.get();
  return ERAR_SUCCESS;
}

FolderCache::Kept* FolderCache::find(std::string_view path) {
  for (Kept& k : kept_)
    if (k.path == path) return &k;
  return nullptr;
}

int FolderCache::folder(const std::vector<std::string>& components, size_t count, int& folderFd) {
  if (!root_.valid()) return ERAR_ECREATE;
  count = std::min(count, components.size());
  if (count == 0) {
    folderFd = root_.get();
    return ERAR_SUCCESS;
  }
  // The key of the folder itself; the keys of the folders on the way are
  // its prefixes up to a '/' (no component holds one).
  std::string path;
  for (size_t i = 0; i < count; ++i) {
    if (i) path += '/';
    path += components[i];
  }
  // Walk on from the deepest folder kept on the way, or from the root.
  size_t have = 0;
  int from = root_.get();
  size_t keyLength = path.size();
  for (size_t k = count; k > 0; --k) {
    if (Kept* kept = find(std::string_view(path).substr(0, keyLength))) {
      kept->lastUse = ++clock_;
      have = k;
      from = kept->fd.get();
      break;
    }
    if (k > 1) keyLength = path.rfind('/', keyLength - 1);
  }
  if (have == count) {
    folderFd = from;
    return ERAR_SUCCESS;
  }
  UniqueFd opened;
  if (const int rc = openFolderBelow(from, components, have, count, true, opened)) return rc;
  if (kept_.size() >= kMaxKept) {
    const auto oldest =
        std::min_element(kept_.begin(), kept_.end(), [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
    kept_.erase(oldest);
  }
  kept_.push_back({std::move(path), std::move(opened), ++clock_});
  folderFd = kept_.back().fd.get();
  return ERAR_SUCCESS;
}

namespace {

// A folder without a default ACL: new files get the mode they are created
// with, less the umask. ENODATA: none set; ENOTSUP: the file system has no
// ACLs. Anything else (an ACL, or no answer) counts as "may change it".
bool folderKeepsCreateMode(int folderFd) {
  return ::fgetxattr(folderFd, "system.posix_acl_default", nullptr, 0) < 0 &&
         (errno == ENODATA || errno == ENOTSUP);
}

}  // namespace

bool FolderCache::createKeepsMode(int folderFd) {
  int* known = nullptr;
  if (root_.valid() && folderFd == root_.get()) known = &rootKeepsMode_;
  for (Kept& k : kept_)
    if (k.fd.get() == folderFd) known = &k.keepsMode;
  if (!known) return folderKeepsCreateMode(folderFd);
  if (*known < 0) *known = folderKeepsCreateMode(folderFd) ? 1 : 0;
  return *known == 1;
}

namespace {

// Whether name is ".qf-PID-N.tmp" of a process that no longer exists.
bool staleTemporary(const char* name) {
  unsigned long pid = 0, serial = 0;
  int end = 0;
  if (std::sscanf(name, ".qf-%lu-%lu.tmp%n", &pid, &serial, &end) != 2 || name[end] != '\0') return false;
  if (pid == 0 || pid > static_cast<unsigned long>(INT32_MAX) || static_cast<pid_t>(pid) == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void FolderCache::sweepStaleTemporaries(int folderFd) {
  std::string key;
  if (!root_.valid() || folderFd != root_.get()) {
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.fd.get() == folderFd; });
    if (kept == kept_.end()) return;
    key = kept->path;
  }
  if (!swept_.insert(key).second) return;
  // A descriptor of its own: closedir() closes the one it reads.
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  while (const dirent* d = ::readdir(dir)) {
    if (d->d_name[0] != '.' || (d->d_type != DT_REG && d->d_type != DT_UNKNOWN)) continue;
    if (!staleTemporary(d->d_name)) continue;
    // Only regular files: what an extraction made and left behind.
    struct stat st {};
    if (::fstatat(folderFd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(folderFd, d->d_name, 0);
  }
  ::closedir(dir);
}

void FolderCache::forget() {
  kept_.clear();
  rootKeepsMode_ = -1;
  root_.reset();
  rootPath_.clear();
  swept_.clear();
}

}  // namespace unrar
