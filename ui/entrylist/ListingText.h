// Cell texts of a listed entry that only the window shows.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "platform/datetime.h"

namespace listingtext {

// One letter for the seven whole attribute values R, H, S, V, D, A and F;
// every other value (also combinations) gives an empty text.
QString AttributeLetter(uint32_t Attributes);
// "stored" to "best" for the codes 0x30 to 0x35, else an empty text.
QString MethodName(uint32_t Method);
// Major.minor from major * 10 + minor, e.g. 29 -> "2.9".
QString VersionText(uint32_t Version);
// The "c" format: the locale's short date with a four-digit year, then a blank and its long time
// (hours, minutes, seconds) unless the time is exactly midnight. A value
// that is no calendar date gives an empty text.
QString DateTimeText(const platform::DateTime& Value, const QLocale& Locale);
// The locale's short date format with the year in four digits, whatever
// width the locale gives it.
QString FourDigitYearDateFormat(const QLocale& Locale);
// A byte count in Byte, KB, MB or GB with the locale's decimal separator.
QString SizeText(uint64_t Count, const QLocale& Locale);

}  // namespace listingtext
