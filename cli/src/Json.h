// JSON pieces of quillfen-cli: the members of the listing document of l, lt
// and i ({"entries": [...], "archive": {...}}, keyed by the component's own
// property and field names) and string literals for every document.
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

// "YYYY-MM-DDTHH:MM:SSZ" of a Unix time (UTC).
std::string isoUtcTime(int64_t unixSeconds);

// One entry of the listing as an object.
std::string entryJson(const TRARFileItem& entry);
// The archive's facts as an object; volumes: how many volumes were read.
std::string archiveFactsJson(const TRARArchiveInformation& info, size_t volumes);

}  // namespace cli
