// Names of the older format family. A header may carry an 8-bit name, a
// UTF-8 name, or an 8-bit name followed by a zero byte and a compact UTF-16
// encoding relative to it.
#pragma once

#include <string>
#include <string_view>

namespace unrar {

// Decodes a stored name field. hasUnicode is the header's Unicode flag.
// Trailing zeros are dropped; a zero inside the name stays in the result.
// When the name has no Unicode form, eightBitOnly (if given) receives its
// 8-bit bytes, and the result reads them as valid UTF-8 or Windows-1252:
// a provisional form until the code page is known.
std::u16string decodeOldName(std::string_view stored, bool hasUnicode, std::string* eightBitOnly = nullptr);

}  // namespace unrar
