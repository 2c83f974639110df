#include "format/volume_names.h"

#include <cctype>

namespace unrar {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one to the decimal number in s[begin, end), widening it on overflow.
std::string incrementNumber(std::string s, size_t begin, size_t end) {
  size_t i = end;
  while (i > begin) {
    --i;
    if (s[i] != '9') {
      ++s[i];
      return s;
    }
    s[i] = '0';
  }
  s.insert(begin, 1, '1');
  return s;
}

// The last run of digits before the final extension, for name.partN.rar.
bool findPartNumber(const std::string& name, size_t& begin, size_t& end) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  end = dot;
  begin = end;
  while (begin > 0 && isDigit(name[begin - 1])) --begin;
  return begin < end;
}

std::string nextOldStyle(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || name.size() - dot != 4)
    return name + ".r00";
  std::string ext = name.substr(dot + 1);
  if (!isDigit(ext[1]) || !isDigit(ext[2])) {
    // name.rar (or name.exe for a self-extractor) -> name.r00, same case.
    const bool upper = std::isupper(static_cast<unsigned char>(ext[0]));
    return name.substr(0, dot + 1) + (upper ? "R00" : "r00");
  }
  if (ext[1] == '9' && ext[2] == '9') {
    ext[0] = static_cast<char>(ext[0] + 1);
    ext[1] = ext[2] = '0';
  } else {
    ext = incrementNumber(ext, 1, 3);
  }
  return name.substr(0, dot + 1) + ext;
}

}  // namespace

std::string nextVolumeName(const std::string& current, bool newNaming) {
  size_t begin = 0, end = 0;
  if (newNaming && findPartNumber(current, begin, end)) {
    std::string next = incrementNumber(current, begin, end);
    // A self-extracting first volume (name.part1.exe) is followed by name.part2.rar.
    const size_t dot = next.rfind('.');
    std::string ext = next.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".exe") next.replace(dot, std::string::npos, ".rar");
    return next;
  }
  return nextOldStyle(current);
}

}  // namespace unrar
