#include "platform/files.h"

#include <sys/stat.h>

namespace platform {
namespace {

bool statPath(const std::string& path, struct stat& st) { return !path.empty() && ::stat(path.c_str(), &st) == 0; }

}  // namespace

bool fileExists(const std::string& path) {
  struct stat st {};
  return statPath(path, st) && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat st {};
  return statPath(path, st) && S_ISDIR(st.st_mode);
}

std::optional<uint64_t> fileSize(const std::string& path) {
  struct stat st {};
  if (!statPath(path, st) || S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

std::optional<int64_t> lastWriteTime(const std::string& path) {
  struct stat st {};
  if (!statPath(path, st)) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

}  // namespace platform
