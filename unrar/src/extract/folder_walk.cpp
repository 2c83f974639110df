#include "extract/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "unrar.h"

namespace unrar {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// One component below `at`, never through a link. Opening comes first and
// making the folder only when it is missing: most entries land in folders
// that exist already, and then one call is enough.
int openComponent(int at, const char* name, bool create) {
  const int fd = ::openat(at, name, kFolderFlags | O_NOFOLLOW);
  if (fd >= 0 || errno != ENOENT || !create) return fd;
  if (::mkdirat(at, name, 0777) != 0 && errno != EEXIST) return -1;
  return ::openat(at, name, kFolderFlags | O_NOFOLLOW);
}

}  // namespace

int openDestinationRoot(const std::string& root, UniqueFd& out) {
  const std::string path = root.empty() ? "." : root;
  out.reset(::open(path.c_str(), kFolderFlags));
  if (out.valid()) return ERAR_SUCCESS;
  if (errno != ENOENT) return ERAR_ECREATE;
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      const std::string prefix = path.substr(0, i);
      if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return ERAR_ECREATE;
    }
  }
  out.reset(::open(path.c_str(), kFolderFlags));
  return out.valid() ? ERAR_SUCCESS : ERAR_ECREATE;
}

int openFolderBelow(int startFd, const std::vector<std::string>& components, size_t first, size_t count,
                    bool create, UniqueFd& out) {
  if (count > components.size()) count = components.size();
  if (first >= count) {
    out.reset(::dup(startFd));
    return out.valid() ? ERAR_SUCCESS : ERAR_ECREATE;
  }
  UniqueFd current;
  for (size_t i = first; i < count; ++i) {
    UniqueFd next(openComponent(current.valid() ? current.get() : startFd, components[i].c_str(), create));
    if (!next.valid()) return ERAR_ECREATE;
    current = std::move(next);
  }
  out = std::move(current);
  return ERAR_SUCCESS;
}

}  // namespace unrar
