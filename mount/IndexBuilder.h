// Reads the set's headers once, before mounting, into the mounted tree:
// names cleaned by the library exactly as extraction cleans them, folders
// made for every path that implies one, links kept only where they stay
// inside the mount, and every file tied to the entry whose data it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"

namespace mount {

enum class IndexStatus {
  Built,          // the tree is there (maybe cut short by a missing volume, said in notes)
  NoPassword,     // encrypted headers and no password to give
  WrongPassword,  // encrypted headers that the password does not open
  Failed,         // cannot be read at all: see error
};

struct IndexResult {
  IndexStatus status = IndexStatus::Failed;
  std::string error;               // for Failed
  std::vector<std::string> notes;  // what was left out or cannot be read, one line each
  uint64_t notesLeftOut = 0;       // further lines not kept
  bool headersEncrypted = false;
  bool anyEncryptedFile = false;
  bool solid = false;
  // Links whose target is stored as the entry's data: resolved afterwards
  // by reading it (the node is a Link whose linkTarget is still empty).
  std::vector<uint32_t> linksToRead;
};

// Most bytes the index may take: an archive whose headers would need more
// is refused rather than let it grow without bound.
constexpr uint64_t kMaxIndexBytes = uint64_t{512} << 20;
constexpr size_t kMaxNotes = 1000;
// Each such link is read by a walk from the set's start: their number is
// bounded so that mounting stays quick.
constexpr size_t kMaxLinksToRead = 1000;

IndexResult buildIndex(ArchiveSet& set, ArchiveIndex& index, int64_t folderTime);

// Keeps in-place reading only for entries whose parts are sound and add up
// to the data (padded to whole blocks when encrypted); the others are left
// to the library, which reports what is wrong with them.
void confirmInPlaceReads(ArchiveIndex& index);

// A link target made relative to the link's folder and free of "." and of
// ".." after the first name, or empty when it leaves the mount (absolute,
// or climbing above the root). linkFolder is the cleaned path of the folder
// holding the link.
std::string linkTargetInside(const std::string& linkFolder, const std::string& target);

}  // namespace mount
