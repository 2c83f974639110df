// Everything before mounting: the library loaded, the set found from the
// volume given, the password read (standard input or the terminal), the
// index built, links stored as data read, and the password proven on an
// encrypted entry, so that a wrong one ends the program before it mounts.
#pragma once

#include "ArchiveIndex.h"
#include "ArchiveSet.h"
#include "MountOptions.h"
#include "RAR.h"

namespace mount {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 2;
constexpr int kExitPassword = 3;
constexpr int kExitUsage = 64;

// Returns kExitOk, or an exit code after logging why. library stays loaded
// for the life of the mount.
int prepareMount(const MountOptions& options, TRAR& library, ArchiveSet& set, ArchiveIndex& index);

}  // namespace mount
