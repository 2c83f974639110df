// Folders of the destination kept open across the entries of one archive,
// so that extracting thousands of files into a few folders opens each
// folder once rather than once per file.
//
// Every folder is still reached the way folder_walk does it: one component
// at a time below the destination, with O_NOFOLLOW. A kept handle names the
// folder itself, not its path, so a link placed at that path later (by an
// entry or by anyone else) is never followed through it; a kept folder that
// was removed meanwhile answers ENOENT, and the caller then forgets the kept
// handles and walks again from the destination (as it does when the process
// runs out of descriptors).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "extract/unique_fd.h"

namespace unrar {

class FolderCache {
 public:
  // At most this many folders below the destination stay open at once:
  // enough for an archive that fills a few dozen folders in turn, few
  // enough beside the usual limit of 1024 descriptors.
  static constexpr size_t kMaxKept = 64;

  // Opens (creating it when missing) the destination folder, kept while the
  // same path is asked for; a different path forgets everything kept.
  // rootFd is borrowed: valid until the next root() or forget().
  int root(const std::string& path, int& rootFd);

  // The folder root/components[0]/.../components[count-1], made when
  // missing; count 0 is the root itself. The handle is borrowed: valid until
  // the next call of root(), folder() or forget(). ERAR_* code.
  int folder(const std::vector<std::string>& components, size_t count, int& folderFd);

  // Whether a file created in this folder (a handle from root() or
  // folder()) gets exactly the mode it is created with, less the umask: true
  // unless the folder has a default permission list (ACL), which takes the
  // umask's place for files made in it. Asked of the system once per kept
  // folder.
  bool createKeepsMode(int folderFd);

  // Removes the named temporaries (".qf-PID-N.tmp") that extractions by
  // processes no longer running left in this folder (a handle from root()
  // or folder()) when they were killed. Done once per folder while the same
  // destination is kept.
  void sweepStaleTemporaries(int folderFd);

  // Closes everything kept, the root included.
  void forget();

 private:
  struct Kept {
    std::string path;   // components joined with '/' (no component holds one)
    UniqueFd fd;        // the folder, opened below the root without following links
    uint64_t lastUse;   // for evicting the least recently used when full
    int keepsMode = -1;  // createKeepsMode() once known (0 or 1); -1 not asked yet
  };

  Kept* find(std::string_view path);

  std::string rootPath_;    // the caller's destination as given, to notice a change
  UniqueFd root_;           // that destination, open
  int rootKeepsMode_ = -1;  // createKeepsMode() of root_, like Kept::keepsMode
  std::unordered_set<std::string> swept_;  // folders swept below rootPath_ ("" for the root)
  std::vector<Kept> kept_;  // folders below it, at most kMaxKept
  uint64_t clock_ = 0;      // counts lookups, stamps lastUse
};

}  // namespace unrar
