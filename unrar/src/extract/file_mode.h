// Permission bits for extracted files and folders: the stored Unix
// permission bits (never set-user, set-group or sticky bits), or defaults
// from the read-only attribute of other hosts, less the bits the user's
// umask withholds: an archive must not make files writable by others that
// the user would not have made so. Folders stay open to their owner so
// later entries can be written into them.
#pragma once

#include <sys/types.h>

#include "format/entry.h"

namespace unrar {

// The process's umask, read once without changing it (umask() can only be
// read by setting it, which would race with other threads creating files).
mode_t processUmask();

inline mode_t fileModeFor(const EntryHeader& e) {
  const mode_t stored = e.unixAttributes ? static_cast<mode_t>(e.attr & 0777) : (e.attr & 0x01) ? 0444 : 0644;
  return stored & ~processUmask();
}

inline mode_t folderModeFor(const EntryHeader& e) {
  const mode_t stored = e.unixAttributes ? static_cast<mode_t>(e.attr & 0777) : 0755;
  return (stored & ~processUmask()) | 0700;
}

}  // namespace unrar
