/*
 * Answers questions about files and folders through POSIX calls, reporting failure in the return
 * value as false or an empty optional. The simple queries share one stat helper that follows
 * symbolic links, while the lookup below a folder walks down piece by piece and refuses links on
 * the way. Nothing is remembered between calls, so an answer describes only the moment it was
 * taken.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

std::optional<EntryFacts> entryBelow(const std::string& folder, const std::string& relative) {
  std::vector<std::string> parts;
  // Empty pieces are dropped, so "a//b/" gives "a" and "b".
  for (size_t start = 0; start < relative.size();) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    if (end > start) parts.push_back(relative.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty()) return std::nullopt;
  int at = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (size_t i = 0; at >= 0 && i + 1 < parts.size(); ++i) {
    // Each folder is opened relative to its parent, and a link in the middle fails the open. A
    // failure leaves -1 in at, which ends the loop with no descriptor left open.
    const int next = ::openat(at, parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(at);
    at = next;
  }
  if (at < 0) return std::nullopt;
  struct stat st {};
  const bool there = ::fstatat(at, parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  ::close(at);
  if (!there) return std::nullopt;
  return EntryFacts{S_ISDIR(st.st_mode), S_ISLNK(st.st_mode), static_cast<uint64_t>(st.st_size),
                    static_cast<int64_t>(st.st_mtime)};
}

std::optional<std::vector<std::string>> folderNames(const std::string& path, size_t limit) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) {
    // A missing folder counts as an empty one; other failures give no answer.
    if (errno == ENOENT) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> names;
  bool complete = true;
  // readdir returns null both at the end and on error, and only errno tells them apart.
  errno = 0;
  while (const dirent* d = ::readdir(dir)) {
    if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
    if (names.size() == limit) {
      complete = false;
      break;
    }
    names.emplace_back(d->d_name);
  }
  if (errno != 0) complete = false;
  ::closedir(dir);
  if (!complete) return std::nullopt;
  return names;
}

}  // namespace platform
