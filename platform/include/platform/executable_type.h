// Classifies a file by its executable header.
#pragma once

#include <span>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ExecutableType : int {
  Windows32 = 0,  // PE32
  Dos = 1,        // plain MZ
  Windows16 = 2,  // NE for Windows
  Pif = 3,
  Posix = 4,
  Os2_16 = 5,     // NE for OS/2
  Windows64 = 6,  // PE32+
  Elf = 100,      // our own number
};

// Classifies a file image held in memory (the whole file, or at least its
// DOS header and the new header it points at). Nothing when the bytes form
// no known executable.
std::optional<ExecutableType> classifyExecutable(std::span<const unsigned char> image);
// Reads the file (UTF-8 path) and classifies it; nothing when it cannot be
// read or is no executable.
std::optional<ExecutableType> executableTypeOf(const std::string& path);

}  // namespace platform
