// Mounts the prepared context on a folder with libfuse and serves it until
// it is unmounted (fusermount3 -u, or Ctrl+C in the foreground). Detaches
// from the terminal first unless told to stay.
#pragma once

#include <string>

#include "MountOperations.h"

namespace mount {

// The program's exit code: 0 after a clean unmount, 2 when the folder
// cannot be mounted on (logged).
int serveMount(MountContext& context, const std::string& mountPoint, const std::string& archiveName, bool foreground);

}  // namespace mount
