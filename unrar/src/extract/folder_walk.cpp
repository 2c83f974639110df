#include "extract/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "unrar.h"

namespace unrar {

int openDestinationRoot(const std::string& root, UniqueFd& out) {
  const std::string path = root.empty() ? "." : root;
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      const std::string prefix = path.substr(0, i);
      if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return ERAR_ECREATE;
    }
  }
  out.reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return out.valid() ? ERAR_SUCCESS : ERAR_ECREATE;
}

int openFolderBelow(int rootFd, const std::vector<std::string>& components, size_t count, bool create,
                    UniqueFd& out) {
  UniqueFd current(::dup(rootFd));
  if (!current.valid()) return ERAR_ECREATE;
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    const char* name = components[i].c_str();
    if (create && ::mkdirat(current.get(), name, 0777) != 0 && errno != EEXIST) return ERAR_ECREATE;
    UniqueFd next(::openat(current.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) return ERAR_ECREATE;
    current = std::move(next);
  }
  out = std::move(current);
  return ERAR_SUCCESS;
}

}  // namespace unrar
