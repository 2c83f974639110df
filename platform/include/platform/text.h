// Conversions between the 8-bit encoding (UTF-8) and UTF-16. They never
// throw: a malformed sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// An 8-bit file name as a UTF-8 locale shows it: UTF-8, where a byte that
// starts no valid sequence stands for the Latin-1 character of its value
// (a name written on a system with another 8-bit encoding stays readable
// and distinct, where U+FFFD would lose it).
std::u16string nameToUtf16(std::string_view text);

}  // namespace platform
