// Reading the library's header record: names, 64-bit sizes, the folder test
// and the texts that listing shows.
#pragma once

#include <cstdint>
#include <string>

#include "unrar.h"

// The stored names: the whole name where the library filled the caller's
// long-name buffer, else the record's fields, each up to its first zero and
// never past its buffer.
std::string HeaderFileName(const RARHeaderDataEx& Header);
std::u16string HeaderFileNameW(const RARHeaderDataEx& Header);

uint64_t HeaderPackSize(const RARHeaderDataEx& Header);
uint64_t HeaderUnpSize(const RARHeaderDataEx& Header);
// Where the header's packed data begins in its volume (interface version 13).
uint64_t HeaderDataOffset(const RARHeaderDataEx& Header);

// Dictionary size in bytes: the flag code, or, where the code says "4 MiB or
// more", the record's exact DictSize when it states a larger one.
uint64_t HeaderDictionarySize(const RARHeaderDataEx& Header);

// Memory in MiB the library takes to unpack the entry: the record's
// MemoryNeedMiB from a library of interface version 12 or later (the one
// rule the library enforces: the dictionary's window, but no larger than
// the entry and its solid run before it); from an earlier library, which
// does not tell, the whole declared dictionary. 0 for a folder.
uint32_t HeaderMemoryNeedMiB(const RARHeaderDataEx& Header, int DllVersion);

// The code page the entry's name was decoded from (empty for a name stored
// in Unicode), from a library of interface version 13 or later; empty from
// an earlier one, which does not tell.
std::string HeaderNameCodePage(const RARHeaderDataEx& Header, int DllVersion);

// A folder carries the directory dictionary code, or the folder attribute
// and nothing else.
bool IsFolderEntry(const RARHeaderDataEx& Header);

// "DOS", "IBM OS/2", "Windows", "Unix", else "unknown".
std::u16string HostOSText(unsigned int HostOS);
// Upper-case hexadecimal, no prefix, no leading zeros ("0" for zero).
std::u16string CRC32Text(uint32_t CRC);

// The text after the last '/' of a stored name (the whole name if it has none).
std::string LastNameComponent(const std::string& Name);
