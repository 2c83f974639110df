#include "format/volume_names.h"

#include <cctype>
#include <string>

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

// The extension of an old-style name (without the dot), or empty when the
// name has none of three characters.
std::string oldStyleExtension(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || name.size() - dot != 4) return {};
  return name.substr(dot + 1);
}

// The number of an old-style volume extension: r00 is 1 (the .rar before
// it 0), r99 100, s00 101 and so on; nothing for any other extension.
std::optional<uint64_t> oldStyleNumber(const std::string& ext) {
  if (ext.size() != 3 || !isDigit(ext[1]) || !isDigit(ext[2])) return std::nullopt;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(ext[0])));
  if (letter < 'r' || letter > 'z') return std::nullopt;
  return static_cast<uint64_t>(letter - 'r') * 100 + static_cast<uint64_t>((ext[1] - '0') * 10 + (ext[2] - '0')) + 1;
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

std::optional<uint64_t> volumeNumberFromName(const std::string& name, bool newNaming) {
  size_t begin = 0, end = 0;
  if (newNaming && findPartNumber(name, begin, end)) {
    // Long runs of digits are no volume numbers anyone wrote.
    if (end - begin > 9) return std::nullopt;
    const uint64_t number = std::stoull(name.substr(begin, end - begin));
    if (number == 0) return std::nullopt;
    return number - 1;
  }
  const std::string ext = oldStyleExtension(name);
  if (ext.empty()) return std::nullopt;
  if (auto number = oldStyleNumber(ext)) return number;
  return isDigit(ext[1]) || isDigit(ext[2]) ? std::nullopt : std::optional<uint64_t>(0);
}

std::vector<std::string> previousVolumeNames(const std::string& current, bool newNaming) {
  const std::optional<uint64_t> number = volumeNumberFromName(current, newNaming);
  if (!number || *number == 0) return {};
  size_t begin = 0, end = 0;
  if (newNaming && findPartNumber(current, begin, end)) {
    // The number keeps its width: part10 -> part09.
    std::string previous = current;
    size_t i = end;
    while (i > begin) {
      --i;
      if (previous[i] != '0') {
        --previous[i];
        break;
      }
      previous[i] = '9';
    }
    if (*number > 1) return {previous};
    const size_t dot = previous.rfind('.');
    return {previous, previous.substr(0, dot) + ".exe"};
  }
  const size_t dot = current.rfind('.');
  const std::string ext = current.substr(dot + 1);
  const bool upper = std::isupper(static_cast<unsigned char>(ext[0]));
  if (*number == 1) {
    const std::string stem = current.substr(0, dot + 1);
    return {stem + (upper ? "RAR" : "rar"), stem + (upper ? "EXE" : "exe")};
  }
  const uint64_t n = *number - 2;  // the previous volume's number in the .r00 series
  std::string previous = current.substr(0, dot + 1);
  previous += static_cast<char>(ext[0] - (ext[1] == '0' && ext[2] == '0' ? 1 : 0));
  previous += static_cast<char>('0' + (n % 100) / 10);
  previous += static_cast<char>('0' + n % 10);
  return {previous};
}

}  // namespace unrar
