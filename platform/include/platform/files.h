// File queries on UTF-8 paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"

namespace platform {

// True for an existing file that is not a folder (links are followed).
bool fileExists(const std::string& path);
// True for an existing folder.
bool folderExists(const std::string& path);
// The file's size, nothing when it cannot be queried.
std::optional<uint64_t> fileSize(const std::string& path);
// The file's last-write time as Unix seconds, nothing when it cannot be queried.
std::optional<int64_t> lastWriteTime(const std::string& path);
// What lies at `relative` ('/'-separated) below `folder`, reached the way
// extraction reaches it: the folder as given (links followed), then one
// component at a time without following a link. It answers at any depth
// (a whole path longer than PATH_MAX included), and a link at the end is
// reported as itself, dangling or not. Nothing when no entry is there, or a
// component on the way is missing, a link or no folder.
struct EntryFacts {
  bool folder = false;   // a folder itself (a link to one is a link)
  bool link = false;     // a symbolic link
  uint64_t size = 0;
  int64_t lastWrite = 0;  // Unix seconds
};
std::optional<EntryFacts> entryBelow(const std::string& folder, const std::string& relative);
// The names in a folder (without "." and ".."); none for a folder that does
// not exist. Nothing when the folder cannot be read or holds more than
// `limit` names.
std::optional<std::vector<std::string>> folderNames(const std::string& path, size_t limit);

}  // namespace platform
