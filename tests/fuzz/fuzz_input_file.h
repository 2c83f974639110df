// The fuzz input as a file the library can open by name: an anonymous
// in-memory file, rewritten for every input and opened by its /proc name,
// so no input touches the disk and nothing is left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

// The path of a file holding exactly the given bytes.
const std::string& inputPath(const uint8_t* data, size_t size);

}  // namespace fuzzing
