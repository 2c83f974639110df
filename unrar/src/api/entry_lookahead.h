// Decoding independent entries of a non-solid archive on two threads, for a
// caller that tests or extracts entry after entry.
//
// When the caller's thread decodes an entry itself (or replays one decoded
// ahead), the second thread takes an entry further on, one the caller will
// reach only after at least as much decoding of its own, so the caller
// seldom waits: with entries of equal size the two alternate. When the caller
// reaches that entry it replays the result (the same progress blocks, the
// same file, the same result code). Anything the second thread could not
// finish cleanly is simply decoded again here, so every error and stop
// reaches the caller in entry order, as in single-threaded mode.
#pragma once

#include "api/entry_data.h"

namespace unrar {

// Unpacks the current entry into the sink, or replays it when it was
// decoded ahead; lets the second thread take an entry further on. ERAR_* code.
int unpackOrReplay(ArchiveHandle& h, const EntryHeader& e, EntrySink& sink);

// The caller passes over the current entry: work done ahead for it is dropped.
void passOverAhead(ArchiveHandle& h);

}  // namespace unrar
