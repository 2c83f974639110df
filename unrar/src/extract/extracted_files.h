// The files one archive handle has written, known by device and inode. A
// hard-link or file-copy entry takes as its source only one of these, so an
// archive cannot make a second name or a copy of a file that was in the
// destination before the run (a key in a private folder, say).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace unrar {

class ExtractedFiles {
 public:
  void note(const struct stat& st) { ids_.insert(Id{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)}); }
  bool contains(const struct stat& st) const {
    return ids_.contains(Id{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
  }

 private:
  struct Id {
    uint64_t dev;
    uint64_t ino;
    bool operator==(const Id&) const = default;
  };
  struct IdHash {
    size_t operator()(const Id& id) const { return std::hash<uint64_t>{}(id.ino * 0x9E3779B97F4A7C15ull ^ id.dev); }
  };
  std::unordered_set<Id, IdHash> ids_;
};

}  // namespace unrar
