// Which entries the names and patterns of the command line select: shell
// patterns ('*', '?', '[...]') matched against the whole stored path, where
// an entry below a matching folder is selected too, minus the --exclude
// patterns. It also remembers which patterns met an entry, so that one that
// matched nothing can be named.
#pragma once

#include <string>
#include <vector>

namespace cli {

// True when `pattern` matches the stored name or one of its folders. A
// pattern equal to the name matches it even when the name holds pattern
// characters ("a[1].txt"). Trailing '/' of the pattern are ignored.
bool patternMatches(const std::string& pattern, const std::string& storedName);

class Selection {
 public:
  Selection(std::vector<std::string> patterns, std::vector<std::string> excludes);

  // Every entry is wanted: no patterns and no excludes.
  bool everything() const { return patterns_.empty() && excludes_.empty(); }
  // Whether the entry is wanted; notes the patterns that match it.
  bool wants(const std::string& storedName);
  // The patterns that no entry has matched so far, in command-line order.
  std::vector<std::string> unmatched() const;

 private:
  std::vector<std::string> patterns_;
  std::vector<std::string> excludes_;
  std::vector<bool> matched_;
};

}  // namespace cli
