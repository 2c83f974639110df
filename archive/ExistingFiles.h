// Which extraction targets may already hold a file, so that the file system
// is asked about a target (before the replace question) only when there is
// likely something there. Each destination folder is read once per run; the
// names the run itself writes are remembered. A target with an unusual path
// (".", "..", an empty component or a backslash, which the library reads in
// its own way), or in a folder too large or unreadable to list, is always
// looked up.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

class ExistingFiles {
 public:
  // False only when no file can be at path, as far as the run knows.
  bool MayExist(const std::string& path);
  // Something was written at path during the run.
  void NoteWritten(const std::string& path);
  // Whether the run wrote at path (two entries resolving to one file).
  bool WrittenThisRun(const std::string& path) const { return FWrittenPaths.contains(path); }

 private:
  // Folders read so far, by path; nothing: too large or unreadable.
  std::unordered_map<std::string, std::optional<std::unordered_set<std::string>>> FFolders;
  // Last components of the paths the run wrote, wherever they went.
  std::unordered_set<std::string> FWritten;
  // The whole paths the run wrote.
  std::unordered_set<std::string> FWrittenPaths;
};
