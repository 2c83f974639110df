// The place one entry is extracted to, and the writing of it. Files are
// written under a temporary name in their folder and moved into place only
// by commitFile(), so a failed or stopped extraction leaves neither a
// partial file nor a damaged copy of the file it would have replaced.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "extract/unique_fd.h"
#include "format/entry.h"

namespace unrar {

class ExtractTarget {
 public:
  ExtractTarget() = default;
  ~ExtractTarget() { abandon(); }
  ExtractTarget(const ExtractTarget&) = delete;
  ExtractTarget& operator=(const ExtractTarget&) = delete;

  // destName: the exact output name (trusted as given); otherwise destPath
  // (or the working folder) plus the cleaned stored name. ERAR_* code.
  int prepare(const std::string& storedName, const char* destPath, const char* destName);

  int createFolder(const EntryHeader& e);

  int beginFile();
  bool write(const uint8_t* data, size_t n);
  int commitFile(const EntryHeader& e);
  void abandon();

  // Symbolic link; refused with ERAR_ECREATE when its target leaves the
  // destination.
  int createSymlink(const std::string& target);
  // Hard link to, or copy of, an entry extracted earlier (archive path).
  int linkToExtracted(const std::string& archiveTarget, bool copy, const EntryHeader& e);

 private:
  // Renames the temporary entry to its final name (replacing what was there).
  int moveIntoPlace();
  // Makes an entry under a temporary name with `make`, then moves it into place.
  int placeMadeEntry(const std::function<int(const char*)>& make);

  UniqueFd root_;
  UniqueFd parent_;
  std::vector<std::string> components_;  // below root_; the last one is the entry itself
  UniqueFd temp_;
  std::string tempName_;
};

}  // namespace unrar
