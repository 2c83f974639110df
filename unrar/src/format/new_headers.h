// Header blocks of the newer format family: CRC-32, a variable-length size,
// type, flags, optional extra-area and data sizes, the fields of the type
// and an area of extra records at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "format/entry.h"

namespace unrar::newfmt {

constexpr uint64_t kMaxHeaderSize = 2 * 1024 * 1024;  // larger sizes are damage, not data
constexpr uint64_t kMainHeader = 1, kEncryptionHeader = 4;

// From the first bytes of a header (at least 4, at most 7 available in
// `avail`): the whole header's length, or 0 when the size field is invalid.
size_t headerSize(const uint8_t* h, size_t avail);

// Header type of a complete header whose CRC holds; 0 otherwise.
uint64_t headerType(const uint8_t* h, size_t n);

bool parseMain(const uint8_t* h, size_t n, ArchiveFacts& facts);
// The encryption header that precedes encrypted headers.
bool parseEncryption(const uint8_t* h, size_t n, CryptInfo& out);
// Any block after the main header; ERAR_SUCCESS or ERAR_BAD_DATA.
int parseBlock(const uint8_t* h, size_t n, Block& out);

}  // namespace unrar::newfmt
