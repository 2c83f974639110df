// Names of the next volume of a multi-volume set, in both naming schemes:
// name.part1.rar, name.part2.rar ... (the number keeps its width and grows
// when it must) and name.rar, name.r00, name.r01 ... name.r99, name.s00 ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace unrar {

// The name that follows `current`. newNaming selects the .partN.rar scheme
// when the name has a number to count on.
std::string nextVolumeName(const std::string& current, bool newNaming);

// The volume's number in its set as its name counts it, 0 for the first
// (name.part1.rar, name.rar), or nothing when the name has no number to
// count on.
std::optional<uint64_t> volumeNumberFromName(const std::string& name, bool newNaming);

// The names the volume before `current` may have: the plain one, then the
// self-extracting first volume's (name.part1.exe, name.exe). Empty when
// `current` is a first volume by its name, or its name has no number.
std::vector<std::string> previousVolumeNames(const std::string& current, bool newNaming);

}  // namespace unrar
