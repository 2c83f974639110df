#include "extract/safe_path.h"

namespace unrar {
namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool hasDrive(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

std::vector<std::string_view> split(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || isSeparator(s[i])) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

std::vector<std::string> cleanStoredPath(std::string_view name) {
  if (hasDrive(name)) name.remove_prefix(2);
  std::vector<std::string> out;
  for (std::string_view part : split(name)) {
    if (part.empty() || part == "." || part == "..") continue;
    out.emplace_back(part);
  }
  return out;
}

std::string cleanStoredPathText(std::string_view name) {
  std::string out;
  for (const std::string& part : cleanStoredPath(name)) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

bool linkTargetStaysInside(const std::vector<std::string>& linkDir, std::string_view target) {
  if (target.empty() || isSeparator(target[0]) || hasDrive(target)) return false;
  // ".." is taken only before the first name: after a name, which may itself
  // be a link, ".." would step back from wherever that link leads, and a
  // chain of links that each stay inside could then reach outside.
  size_t depth = linkDir.size();
  bool descended = false;
  for (std::string_view part : split(target)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (descended || depth == 0) return false;
      --depth;
    } else {
      descended = true;
    }
  }
  return true;
}

}  // namespace unrar
