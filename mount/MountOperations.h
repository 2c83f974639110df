// The file-system operations the kernel asks of the mount (through libfuse's
// path-based interface): attributes, folder listings, links and reads, all
// answered from the index, the decoders and, for stored entries, the
// volumes themselves; the mount is read-only.
#pragma once

#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/types.h>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"
#include "DecoderPool.h"
#include "InPlaceReader.h"

namespace mount {

// Everything the operations reach, handed to libfuse as its private data.
struct MountContext {
  MountContext(ArchiveIndex& i, ArchiveSet& s) : index(i), set(s), pool(s), inPlace(i, s) {}
  ArchiveIndex& index;
  ArchiveSet& set;
  DecoderPool pool;
  InPlaceReader inPlace;
  uid_t owner = 0;
  gid_t group = 0;
};

fuse_operations mountOperations();

}  // namespace mount
