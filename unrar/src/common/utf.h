// Text conversions for names and comments read from archives: UTF-8 and
// UTF-16 through the platform layer's converters, plus the reading of
// legacy 8-bit text. None of them throws: malformed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace unrar {

using platform::nameToUtf16;
using platform::utf16ToUtf8;
using platform::utf8ToUtf16;

bool isValidUtf8(std::string_view text);
// Names and comments written in a legacy 8-bit code page: valid UTF-8 is
// kept, anything else is read as Windows-1252 (ASCII and Latin-1 compatible).
std::string legacyToUtf8(std::string_view text);

// Names of the newer family packed on Unix from bytes that are not UTF-8
// carry the mark U+FFFE, after which each such byte b is stored as the
// character U+E000 + b (U+E080 to U+E0FF). Turns such a name (UTF-8) back
// into its original bytes, the mark dropped; false, name unchanged, when it
// has no mark.
bool unmapHighBytes(std::string& name);

}  // namespace unrar
