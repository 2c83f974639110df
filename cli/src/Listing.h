// Plain-text output of l (one line per entry), lt (every field of every
// entry) and i (the archive facts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RAR.h"

namespace cli {

// The text with control characters (escape sequences, line breaks in names)
// shown as '?', so that archive contents cannot steer the terminal.
// keepLineBreaks keeps line feeds and tabs, for multi-line texts.
std::string printable(std::string_view text, bool keepLineBreaks = false);

// Attributes as a person reads them: a mode string such as "-rw-r--r--" for
// entries packed on Unix, attribute letters ("RHSDA", '.' for a clear bit)
// for the others.
std::string attributeText(uint32_t attributes, const std::u16string& hostOS);

// "YYYY-MM-DD HH:MM:SS".
std::string dateTimeText(const TDateTime& time);

// Packed size as a percentage of the unpacked size, "-" for an empty entry.
std::string ratioText(uint64_t packed, uint64_t unpacked);

std::string shortListing(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries);
std::string technicalListing(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries);
// The twenty lines of the archive information report, one per line.
std::string informationText(const TRARArchiveInformation& info);

}  // namespace cli
