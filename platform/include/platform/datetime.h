// A civil date and time without time zone, and the DOS date-time conversions.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
  int year = 0;    // 0 in the zero value
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  bool isZero() const { return year == 0 && month == 0 && day == 0 && hour == 0 && minute == 0 && second == 0; }
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// DOS date in the high 16 bits, DOS time in the low 16 bits. No time-zone
// change. Returns false (and the zero value) when the bits form no valid date
// and time.
bool dosToDateTime(uint32_t dos, DateTime& out);
// The zero value when the bits form no valid date-time.
DateTime dosToDateTime(uint32_t dos);
// Seconds are truncated to the DOS 2-second step; years outside 1980..2107
// are clamped to the nearest representable value.
uint32_t dateTimeToDos(const DateTime& dt);
// Unix time (seconds since 1970, UTC) to the local civil time.
DateTime unixToLocal(int64_t unixSeconds);

}  // namespace platform
