// Text conversions for names and comments read from archives. The library
// stands alone (it is loaded at run time by programs of any kind), so it
// carries its own small converters. None of them throws: malformed input
// becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace unrar {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
bool isValidUtf8(std::string_view text);
// Names and comments written in a legacy 8-bit code page: valid UTF-8 is
// kept, anything else is read as Windows-1252 (ASCII and Latin-1 compatible).
std::string legacyToUtf8(std::string_view text);

}  // namespace unrar
