// The place one entry is extracted to, and the writing of it. A file's data
// is written into an unnamed file in its folder (O_TMPFILE) that gets its
// name only by commitFile(), once complete: a file that was there stays whole
// until then, and a process killed on the way leaves nothing behind. Where
// the file system has no unnamed files, a named temporary in the folder
// (".qf-PID-N.tmp") is renamed into place instead; the first file made in a
// folder removes such temporaries of processes that no longer exist. A
// failed or stopped entry leaves no file either way.
//
// Threads: write() touches only the open output file, so it may run on
// another thread than the one that calls prepare(), beginFile(),
// commitFile() and abandon() (never at the same time as those).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "extract/extracted_files.h"
#include "extract/folder_cache.h"
#include "extract/unique_fd.h"
#include "format/entry.h"

namespace unrar {

class ExtractTarget {
 public:
  // Folders are opened through the archive handle's cache, and the files
  // written are noted in its record of this run's files; both must outlive
  // the target.
  ExtractTarget(FolderCache& folders, ExtractedFiles& extracted) : folders_(folders), extracted_(extracted) {}
  ~ExtractTarget() { abandon(); }
  ExtractTarget(const ExtractTarget&) = delete;
  ExtractTarget& operator=(const ExtractTarget&) = delete;

  // destName: the exact output name (trusted as given); otherwise destPath
  // (or the working folder) plus the cleaned stored name. ERAR_* code.
  int prepare(const std::string& storedName, const char* destPath, const char* destName);

  int createFolder(const EntryHeader& e);

  // Creates the entry's file with its final mode where the folder lets
  // that mode stand as asked, so commitFile() need not change it.
  int beginFile(const EntryHeader& e);
  bool write(const uint8_t* data, size_t n);
  int commitFile(const EntryHeader& e);
  void abandon();

  // Symbolic link; refused with ERAR_ECREATE when its target leaves the
  // destination.
  int createSymlink(const std::string& target);
  // Hard link to, or copy of, an entry extracted earlier by this archive
  // handle (archive path). Refused with ERAR_ECREATE when the source is not
  // a regular file written in this run (a file that was there before, a
  // FIFO, a device): its type is checked before anything reads from it.
  int linkToExtracted(const std::string& archiveTarget, bool copy, const EntryHeader& e);

 private:
  // Opens the entry's folder (parent_) through the cache.
  int openParent();
  // Runs `attempt` (an openat-like call below parent_); when the kept
  // folder was removed meanwhile (ENOENT), walks again from the destination
  // and tries once more.
  template <typename Attempt>
  int retryingStaleParent(Attempt&& attempt);
  // Gives the finished file temp_ its final name (commitFile's second half).
  int placeFile();
  // Renames the temporary entry to its final name (replacing what was there).
  int moveIntoPlace();
  // Gives the unnamed file temp_ its final name, replacing what is there
  // (replaced: there was something).
  int linkIntoPlace(bool& replaced);
  // Makes an entry under a temporary name with `make`, then moves it into place.
  int placeMadeEntry(const std::function<int(const char*)>& make);

  FolderCache& folders_;
  ExtractedFiles& extracted_;
  std::string rootPath_;                 // the destination folder as the caller gave it
  int root_ = -1;                        // that folder, borrowed from folders_
  int parent_ = -1;                      // the entry's folder, borrowed from folders_
  std::vector<std::string> components_;  // below root_; the last one is the entry itself
  UniqueFd temp_;                        // the file being written
  std::string tempName_;                 // its temporary name, or the entry's made by placeMadeEntry(); empty: none
  bool modeSet_ = false;                 // temp_ was created with the entry's final mode already
};

}  // namespace unrar
