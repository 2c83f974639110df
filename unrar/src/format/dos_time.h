// DOS date-times (local time) and Unix seconds, the two time forms headers
// carry.
#pragma once

#include <cstdint>

namespace unrar {

uint32_t unixToDosLocal(int64_t unixSeconds);
int64_t dosLocalToUnix(uint32_t dos);
// Windows file time (100 ns units since 1601) to Unix seconds.
int64_t fileTimeToUnix(uint64_t fileTime);

}  // namespace unrar
