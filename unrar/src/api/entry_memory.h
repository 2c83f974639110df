// What unpacking an entry takes in memory, told from its header alone: for
// the reader's header records, so callers can ask for a ceiling before they
// unpack, by the same rule the decoders keep to.
#pragma once

#include <cstdint>

#include "format/entry.h"

namespace unrar {

// Bytes a decoder holds to unpack the entry (decoderMemoryBound), counting
// solidHistory, the bytes its solid run decoded before it, when the entry
// continues one; 0 for an entry with nothing to decode (folder, link,
// stored data).
uint64_t entryMemoryNeed(const EntryHeader& e, uint64_t solidHistory);

// Follows the solid runs of the entries as their headers are read, to tell
// each entry's need before anything is decoded.
class SolidRunMemory {
 public:
  // The need of the entry whose header was just read (entries in archive
  // order; a continued part of a split entry repeats its first part's).
  uint64_t next(const EntryHeader& e);

 private:
  uint64_t history_ = 0;   // bytes the current solid run decoded so far
  uint64_t lastNeed_ = 0;  // the previous entry's need
};

}  // namespace unrar
