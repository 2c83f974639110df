// Names of the next volume of a multi-volume set, in both naming schemes:
// name.part1.rar, name.part2.rar ... (the number keeps its width and grows
// when it must) and name.rar, name.r00, name.r01 ... name.r99, name.s00 ...
#pragma once

#include <string>

namespace unrar {

// The name that follows `current`. newNaming selects the .partN.rar scheme
// when the name has a number to count on.
std::string nextVolumeName(const std::string& current, bool newNaming);

}  // namespace unrar
