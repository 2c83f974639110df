// Text shared by the window and the terminal front end: byte counts with a
// unit, flags as words, and the Archive Information report. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Words.h"

class TRARArchiveInformation;

namespace textformat {

// A byte count as "N Byte", "N KB", "N MB" or "N GB" with at most two
// decimals (rounded half to even, trailing zeros dropped); "error" for a
// negative count. The decimal separator is the caller's (UTF-8); the words
// are English unless the caller hands in its own.
std::string FormatSize(int64_t Size, std::string_view DecimalSeparator = ".", Words W = English);

// "True" or "False".
std::string BoolToText(bool Value, Words W = English);

// The twenty-line Archive Information report (UTF-8), lines joined by CR LF,
// no line break after the last one.
std::string ArchiveInformationReport(const TRARArchiveInformation& Info, std::string_view DecimalSeparator = ".",
                                     Words W = English);

}  // namespace textformat

// The window and the terminal front end use the plain names.
using textformat::BoolToText;
using textformat::FormatSize;
