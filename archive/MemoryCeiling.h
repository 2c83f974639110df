// The memory ceiling the front ends set for unpacking, so that a small
// hostile archive declaring a huge dictionary cannot drive a desktop into
// swap. The user can raise it (an option, or an answer to a question).
#pragma once

#include <cstdint>

// Most memory in MiB one entry's decoding may take unless the user allows more.
constexpr uint32_t kDefaultMaxMemoryMiB = 1024;
