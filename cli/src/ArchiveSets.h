// The files an audit looks at: the files and folders given (folders one
// level deep, or all the way down with -r), with the volumes of a set
// grouped so that each set is reported once, whichever of its volumes was
// met, and the volumes beside it found even when only one was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Where a file name places it in a volume set: "photos.part3.rar" is
// volume 3 (counted from 1) of the newer naming, "photos.r01" volume 2 of
// the older one, whose "photos.rar" is volume 0.
struct VolumeName {
  std::string stem;       // the name before the volume suffix, as written
  bool newNaming = false;
  unsigned number = 0;
  size_t digits = 0;      // width of the number as written (newer naming)
  std::string extension;  // ".rar", ".cbr", ".exe", ".r00" ... as written
};
std::optional<VolumeName> volumeNameOf(const std::string& fileName);

// The name of another volume of the same set (same folder, same stem).
std::string volumePath(const std::string& folder, const VolumeName& like, unsigned number);

struct ArchiveSet {
  std::vector<std::string> volumes;  // the paths at hand, in volume order; the first is opened
  std::vector<std::string> gaps;     // volumes missing between or before those at hand
};

struct AuditInputs {
  std::vector<ArchiveSet> sets;      // archives and volume sets, in path order
  std::vector<std::string> others;   // files that are no archive
  std::vector<std::string> missing;  // paths given that do not exist
};

// Reads the first bytes of each file to tell archives from the rest.
AuditInputs gatherAuditInputs(const std::vector<std::string>& paths, bool recursive);

}  // namespace cli
