// Header blocks of the older format family: a 7-byte base (CRC-16 of the
// rest, type, flags, size), an optional 32-bit data size, then the fields
// of the type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "format/entry.h"

namespace unrar::oldfmt {

constexpr size_t kBaseSize = 7;
constexpr uint8_t kMainHeader = 0x73;

// Sets an entry's names from a stored name field of this family or the 1.4
// format (unicode: the header's Unicode flag), with '/' as the separator.
// False when the decoded name holds a zero: the header is then damaged.
bool setStoredName(EntryHeader& e, std::string_view stored, bool unicode);

// Size of the whole header from its base bytes (0 when the base is invalid).
size_t headerSize(const uint8_t* base);

// Parses the main header; false when it is malformed or its CRC is wrong.
// The old-style comment block that may follow inside it is returned in
// embeddedComment (kind Comment) when present.
bool parseMain(const uint8_t* h, size_t n, ArchiveFacts& facts, Block& embeddedComment);

// The volume number that the end block at the end of `tail` (the last bytes
// of a volume) stores, 0 for the first volume. Nothing when no intact end
// block is found there or it stores no number (archivers before 3.0).
std::optional<uint64_t> endBlockVolumeNumber(const uint8_t* tail, size_t n);

// Parses any other block; returns ERAR_SUCCESS or ERAR_BAD_DATA.
int parseBlock(const uint8_t* h, size_t n, Block& out);

}  // namespace unrar::oldfmt
