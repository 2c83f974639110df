// What the library's result codes mean, in words: the one table every front
// end uses, so the window and the terminal say the same thing for the same
// failure. No Qt.
#pragma once

#include <cstdint>
#include <string>

namespace textformat {

// The component's own code for "no library, or the archive could not be
// opened at all" (no handle); not a library result code.
inline constexpr int32_t kNoArchiveHandle = 99;

// A short lower-case phrase for a result code, without the number; an
// unknown code reads "unexpected error".
std::string ErrorCodeText(int32_t Code);

// The phrase followed by " (code N)" for the library's own codes; the
// component's code 99 has no number a user could look up, so it is left out.
std::string ErrorCodeTextWithNumber(int32_t Code);

}  // namespace textformat
