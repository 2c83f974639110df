#include "ExistingFiles.h"

#include <string_view>

#include "platform/files.h"

namespace {

// A folder holding more names than this is not read into memory.
constexpr size_t kMaxListed = 100000;

// Whether path is plain: no backslash, no empty, "." or ".." component.
bool plainPath(const std::string& path) {
  if (path.find('\\') != std::string::npos) return false;
  size_t start = path.front() == '/' ? 1 : 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string lastComponent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ExistingFiles::MayExist(const std::string& path) {
  if (path.empty() || !plainPath(path)) return true;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = lastComponent(path);
  if (FWritten.contains(name)) return true;
  auto found = FFolders.find(folder);
  if (found == FFolders.end()) {
    std::optional<std::unordered_set<std::string>> names;
    if (auto listed = platform::folderNames(folder, kMaxListed)) names.emplace(listed->begin(), listed->end());
    found = FFolders.emplace(folder, std::move(names)).first;
  }
  return !found->second || found->second->contains(name);
}

void ExistingFiles::NoteWritten(const std::string& path) {
  // The library splits stored names at both separators.
  const size_t cut = path.find_last_of("/\\");
  FWritten.insert(cut == std::string::npos ? path : path.substr(cut + 1));
  FWrittenPaths.insert(path);
}
