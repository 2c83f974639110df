// The index kept between mounts, one file per set under
// $XDG_CACHE_HOME/quillfen/index/ (~/.cache when unset): the tree, where
// each stored entry's data lies, the cipher records (never a password or a
// key) and the lines the first mount logged. It is used only while the set
// is what it was: the same volumes with the same sizes and modification
// times, the same first bytes of the first volume, no missing volume that
// has turned up since, the same locale (which decides how 8-bit names
// read). A file that fails any check, is damaged or is of another format
// version is refused and the headers are read again; nothing in it is
// trusted beyond what the checks prove (each name is one clean component,
// placed in a folder met before it that holds no other node of that name;
// links must stay inside, data must lie within its volumes). The file is
// read a buffer at a time.
// Indexes of archives with encrypted names are never kept: the names
// would lie on disk in the clear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"

namespace mount {

// What the first mount learned beside the tree.
struct CachedFacts {
  bool anyEncryptedFile = false;
  bool solid = false;
  std::vector<std::string> notes;
  uint64_t notesLeftOut = 0;
};

// The cache file for the set read from firstVolume; empty when there is no
// cache folder (neither XDG_CACHE_HOME nor HOME).
std::string indexCachePath(const std::string& firstVolume);

// Writes the index (atomically: a new file renamed into place); false with
// why on failure.
bool saveIndex(const std::string& path, const ArchiveSet& set, const ArchiveIndex& index, const CachedFacts& facts,
               std::string& why);

// Fills an empty index from the file when it still matches the set; false
// with why otherwise (the index is then to be thrown away).
bool loadIndex(const std::string& path, const ArchiveSet& set, ArchiveIndex& index, CachedFacts& facts,
               std::string& why);

// The check value the file ends with, over everything before it.
uint64_t indexCacheChecksum(std::string_view bytes);

}  // namespace mount
