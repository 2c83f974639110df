#include "reader/first_volume.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "format/volume_names.h"
#include "reader/archive_reader.h"
#include "unrar.h"

namespace unrar {
namespace {

struct VolumeLook {
  int rc = ERAR_SUCCESS;
  Family family = Family::New;
  unsigned flags = 0;
  bool hidden = false;  // encrypted main header: flags and number unknown
  std::optional<uint64_t> number;
};

VolumeLook lookAt(const std::string& path) {
  // Nothing is asked while volumes are looked at: a password would be needed
  // only for encrypted headers, which are then judged by their names.
  NoQuestions events;
  ArchiveReader reader(events);
  VolumeLook look;
  look.rc = reader.open(path);
  if (look.rc != ERAR_SUCCESS) return look;
  look.family = reader.facts().family;
  look.hidden = reader.mainHeaderHidden();
  look.flags = reader.volumeFacts().flags;
  look.number = reader.volumeNumber();
  return look;
}

bool regularFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether `candidate` is volume `number` of the set whose later volume was
// looked at as `later`.
bool isVolume(const VolumeLook& later, const std::string& candidate, uint64_t number, bool newNaming) {
  if (!regularFileExists(candidate)) return false;
  const VolumeLook look = lookAt(candidate);
  if (look.rc != ERAR_SUCCESS || look.family != later.family || look.hidden != later.hidden) return false;
  // Encrypted headers of the newer family hide everything but the format:
  // the names alone decide.
  if (look.hidden) return true;
  if (!(look.flags & RAR_ARC_VOLUME)) return false;
  if ((look.flags & RAR_ARC_FIRSTVOLUME) && number != 0) return false;
  const std::optional<uint64_t> stored = look.number ? look.number : volumeNumberFromName(candidate, newNaming);
  return stored && *stored == number;
}

}  // namespace

int findFirstVolume(const std::string& path, FirstVolume& out) {
  out = FirstVolume{path, 0, {}};
  const VolumeLook given = lookAt(path);
  if (given.rc != ERAR_SUCCESS) return given.rc;
  if (!given.hidden && !(given.flags & RAR_ARC_VOLUME)) return ERAR_SUCCESS;
  // The newer family always names its volumes name.partN.rar.
  const bool newNaming = given.hidden || (given.flags & RAR_ARC_NEWNAMING);
  const std::optional<uint64_t> number = given.number ? given.number : volumeNumberFromName(path, newNaming);
  if (!number || *number == 0) return ERAR_SUCCESS;

  // Back through the set, one volume at a time, while each is at hand; every
  // step is to a smaller number, so the walk ends.
  std::string current = path;
  uint64_t n = *number;
  while (n > 0) {
    const std::vector<std::string> names = previousVolumeNames(current, newNaming);
    std::string found;
    for (const std::string& name : names)
      if (isVolume(given, name, n - 1, newNaming)) {
        found = name;
        break;
      }
    if (found.empty()) {
      if (!names.empty()) out.missing = names.front();
      break;
    }
    current = found;
    --n;
  }
  out.start = current;
  out.number = n;
  return ERAR_SUCCESS;
}

}  // namespace unrar
