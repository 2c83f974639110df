// The JSON document of l, lt and i: {"archive": {...}, "entries": [...]},
// keyed by the component's own property and field names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RAR.h"

namespace cli {

// A JSON string literal, quotes included. Invalid UTF-8 becomes U+FFFD.
std::string jsonString(std::string_view utf8);
// A JSON string literal from UTF-16; a lone surrogate is kept as a \u escape.
std::string jsonString(std::u16string_view utf16);

// "YYYY-MM-DDTHH:MM:SS".
std::string isoDateTime(const TDateTime& time);

std::string archiveJson(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries);

}  // namespace cli
