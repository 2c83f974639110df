// Conversions between the 8-bit encoding (UTF-8) and UTF-16. They never
// throw: a malformed sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace platform
