// Where to start reading the volume set that a given volume belongs to: its
// first volume when that lies beside it, else the earliest volume before it
// that can be reached, with the name of the one missing in front of that.
#pragma once

#include <cstdint>
#include <string>

namespace unrar {

struct FirstVolume {
  std::string start;    // the volume to open (the given one when nothing earlier is at hand)
  uint64_t number = 0;  // its number in the set, 0 for the first
  std::string missing;  // the volume just before `start` when number > 0 and its name is known
};

// ERAR_SUCCESS, or the code opening `path` itself met (ERAR_EOPEN,
// ERAR_UNKNOWN_FORMAT, ERAR_BAD_DATA, ERAR_NO_MEMORY).
int findFirstVolume(const std::string& path, FirstVolume& out);

}  // namespace unrar
