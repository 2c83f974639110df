// Stored entries read where they lie in the volumes: a read costs a pread on
// each volume it touches, and for encrypted data one AES-CBC pass over the
// blocks it covers (each block decrypts from the ciphertext block before
// it). Nothing is decoded or copied aside. The volumes stay open and the
// keys derived for the mount's life; the keys are wiped when it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ArchiveIndex.h"
#include "ArchiveSet.h"

namespace mount {

class InPlaceReader {
 public:
  InPlaceReader(const ArchiveIndex& index, const ArchiveSet& set);
  ~InPlaceReader();
  InPlaceReader(const InPlaceReader&) = delete;
  InPlaceReader& operator=(const InPlaceReader&) = delete;

  // Copies the entry's bytes at offset into buffer: the count (short only
  // at the entry's end), or -EIO with `error` saying why (a volume that
  // cannot be read or is cut short, a key that cannot be had). Safe to call
  // from several threads.
  long read(const EntryData& entry, char* buffer, size_t size, uint64_t offset, std::string& error);

 private:
  // Reads packed bytes [at, at + size) of the entry from its parts.
  bool readPacked(const EntryData& entry, uint64_t at, char* out, size_t size, std::string& error);
  int volumeFile(uint32_t volume, std::string& error);
  void* cipher(uint32_t number, std::string& error);

  const ArchiveIndex& index_;
  const ArchiveSet& set_;
  std::mutex mutex_;            // guards the two tables below while they fill
  std::vector<int> files_;      // per volume: -1 until opened
  std::vector<void*> ciphers_;  // per cipher record: null until derived
  std::vector<int> cipherFailures_;  // the library's code when deriving failed
};

}  // namespace mount
