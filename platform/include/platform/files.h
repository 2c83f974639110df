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
// The names in a folder (without "." and ".."); none for a folder that does
// not exist. Nothing when the folder cannot be read or holds more than
// `limit` names.
std::optional<std::vector<std::string>> folderNames(const std::string& path, size_t limit);

}  // namespace platform
