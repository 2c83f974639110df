// The memory ceiling the front ends set for unpacking, so that a small
// hostile archive declaring a huge dictionary cannot drive a desktop into
// swap. The user can raise it (an option, or an answer to a question).
#pragma once

#include <cstdint>

// Most memory in MiB one entry's decoding may take unless the user allows more.
constexpr uint32_t kDefaultMaxMemoryMiB = 1024;

// The ceiling in MiB that lets an entry with this dictionary (bytes) unpack:
// the dictionary rounded up to whole MiB, never below the default.
uint32_t MemoryCeilingFor(uint64_t DictionaryBytes);
