#include "Patterns.h"

#include <fnmatch.h>

namespace cli {
namespace {

std::string withoutTrailingSlashes(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool matchesWhole(const std::string& pattern, const std::string& name) {
  // No FNM_PATHNAME: '*' crosses folders, so '*.jpg' finds pictures in any folder.
  return pattern == name || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

}  // namespace

bool patternMatches(const std::string& givenPattern, const std::string& storedName) {
  const std::string pattern = withoutTrailingSlashes(givenPattern);
  if (matchesWhole(pattern, storedName)) return true;
  // The folders of the name, from the outermost: "a", "a/b" for "a/b/c".
  for (size_t slash = storedName.find('/'); slash != std::string::npos; slash = storedName.find('/', slash + 1))
    if (slash > 0 && matchesWhole(pattern, storedName.substr(0, slash))) return true;
  return false;
}

Selection::Selection(std::vector<std::string> patterns, std::vector<std::string> excludes)
    : excludes_(std::move(excludes)) {
  // Named without their trailing '/' when they match nothing.
  for (std::string& p : patterns) patterns_.push_back(withoutTrailingSlashes(std::move(p)));
  matched_.assign(patterns_.size(), false);
}

bool Selection::wants(const std::string& storedName) {
  bool wanted = patterns_.empty();
  for (size_t i = 0; i < patterns_.size(); ++i) {
    if (!patternMatches(patterns_[i], storedName)) continue;
    matched_[i] = true;
    wanted = true;
  }
  if (!wanted) return false;
  for (const std::string& exclude : excludes_)
    if (patternMatches(exclude, storedName)) return false;
  return true;
}

std::vector<std::string> Selection::unmatched() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < patterns_.size(); ++i)
    if (!matched_[i]) out.push_back(patterns_[i]);
  return out;
}

}  // namespace cli
