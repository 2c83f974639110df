// Permission bits for extracted files and folders: the stored Unix
// permission bits (never set-user, set-group or sticky bits), or defaults
// from the read-only attribute of other hosts. Folders stay open to their
// owner so later entries can be written into them.
#pragma once

#include <sys/types.h>

#include "format/entry.h"

namespace unrar {

inline mode_t fileModeFor(const EntryHeader& e) {
  if (e.unixAttributes) return static_cast<mode_t>(e.attr & 0777);
  return (e.attr & 0x01) ? 0444 : 0644;
}

inline mode_t folderModeFor(const EntryHeader& e) {
  if (e.unixAttributes) return static_cast<mode_t>((e.attr & 0777) | 0700);
  return 0755;
}

}  // namespace unrar
