// The archive handles given to callers and not yet closed. A caller gets an
// opaque number, never the object's address, and every entry point looks it
// up here first: a stale, twice-closed or foreign handle finds nothing and
// gets an error code, and no memory it might point at is touched. Numbers
// are never given out twice, so a stale handle cannot reach a newer archive.
#pragma once

#include <memory>

#include "api/archive_handle.h"
#include "unrar.h"

namespace unrar {

// Takes ownership and returns the caller's handle.
RARHANDLE registerHandle(std::unique_ptr<ArchiveHandle> handle);
// The live handle behind a caller's value, or null.
ArchiveHandle* handleFrom(RARHANDLE h);
// Removes the handle from the table and gives it back; null when the value
// names no live handle.
std::unique_ptr<ArchiveHandle> releaseHandle(RARHANDLE h);

}  // namespace unrar
