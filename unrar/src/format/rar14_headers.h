// Headers of the 1.4 format (signature 52 45 7E 5E). No header checksums and
// no block types: the main header (the signature, its size, flags), then one
// file header after another, each followed by its data, up to the end of the
// file. A file header: packed and unpacked size, 16-bit data checksum, header
// size, DOS time, DOS attributes, flags, version, name length, method, name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format/entry.h"

namespace unrar::rar14 {

constexpr size_t kSignatureSize = 4;
constexpr size_t kMainSize = 7;    // signature, header size, flags
constexpr size_t kFileFixed = 21;  // a file header's fields before its name

// Size of the main header (signature included) from its first kMainSize
// bytes; 0 when invalid.
size_t mainSize(const uint8_t* h);
// Parses the main header (kMainSize bytes or more, the signature first). An
// archive comment it may carry is not read.
void parseMain(const uint8_t* h, ArchiveFacts& facts);

// Size of a file header from its first kFileFixed bytes; 0 when invalid.
size_t fileHeaderSize(const uint8_t* h);
// Parses a file header; ERAR_SUCCESS or ERAR_BAD_DATA.
int parseFile(const uint8_t* h, size_t n, Block& out);

}  // namespace unrar::rar14
