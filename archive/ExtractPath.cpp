#include "ExtractPath.h"

#include "RAR_DLL.h"

std::optional<std::string> ExtractPathOf(const std::string& StoredName) {
  if (RARGetExtractPathFn == nullptr) return std::nullopt;
  std::string path(StoredName.size() + 1, '\0');
  unsigned int length = RARGetExtractPathFn(StoredName.c_str(), path.data(), static_cast<unsigned int>(path.size()));
  if (length >= path.size()) {
    path.assign(length + 1, '\0');
    length = RARGetExtractPathFn(StoredName.c_str(), path.data(), static_cast<unsigned int>(path.size()));
  }
  if (length == 0 || length >= path.size()) return std::string();
  path.resize(length);
  return path;
}
