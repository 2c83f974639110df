// Finding the archive signature: at the start of the file, or behind a
// prefix (a self-extractor stub or any other data) within a bounded distance.
#pragma once

#include <cstdint>
#include <optional>

#include "format/entry.h"
#include "io/volume_file.h"

namespace unrar {

constexpr uint64_t kMaxPrefixScan = 16 * 1024 * 1024;

struct SignatureHit {
  Family family;
  uint64_t offset;        // where the signature starts
  uint64_t headersStart;  // where the main header begins: after the signature,
                          // or at it in the 1.4 format
};

// Empty when the file holds no signature within the bound (or cannot be read).
std::optional<SignatureHit> findSignature(VolumeFile& file);

}  // namespace unrar
