/*
 * Unpacks DOS date-times into civil fields, packs them again, and breaks Unix time into local
 * fields. Unpacking rejects an impossible date as a whole, while packing clamps each field by
 * itself and cannot fail.
 */
#include "platform/datetime.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool dosToDateTime(uint32_t dos, DateTime& out) {
  const uint32_t date = dos >> 16;
  const uint32_t time = dos & 0xFFFF;
  DateTime dt;
  dt.year = 1980 + static_cast<int>(date >> 9);
  dt.month = static_cast<int>((date >> 5) & 0x0F);
  dt.day = static_cast<int>(date & 0x1F);
  dt.hour = static_cast<int>(time >> 11);
  dt.minute = static_cast<int>((time >> 5) & 0x3F);
  dt.second = static_cast<int>((time & 0x1F) * 2);
  // The month is tested before daysInMonth uses it as an array index. Five bits of doubled seconds
  // reach 62, hence the test on seconds. 0x58516000 gives 2024-02-17 12:00:00.
  const bool valid = dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.day <= daysInMonth(dt.year, dt.month) &&
                     dt.hour <= 23 && dt.minute <= 59 && dt.second <= 59;
  out = valid ? dt : DateTime{};
  return valid;
}

DateTime dosToDateTime(uint32_t dos) {
  DateTime dt;
  dosToDateTime(dos, dt);
  return dt;
}

uint32_t dateTimeToDos(const DateTime& dt) {
  const auto field = [](int value, int lo, int hi) { return static_cast<uint32_t>(std::clamp(value, lo, hi)); };
  // Month and day may be 0 here, so the zero value packs to 0, which dosToDateTime turns back into
  // the zero value.
  const uint32_t date = (field(dt.year, 1980, 2107) - 1980) << 9 | field(dt.month, 0, 12) << 5 | field(dt.day, 0, 31);
  const uint32_t time = field(dt.hour, 0, 23) << 11 | field(dt.minute, 0, 59) << 5 | field(dt.second, 0, 59) / 2;
  return date << 16 | time;
}

DateTime unixToLocal(int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) return DateTime{};
  DateTime dt;
  dt.year = tm.tm_year + 1900;
  dt.month = tm.tm_mon + 1;
  dt.day = tm.tm_mday;
  dt.hour = tm.tm_hour;
  dt.minute = tm.tm_min;
  // tm_sec can be 60 in a leap second, beyond DateTime's range.
  dt.second = std::min(tm.tm_sec, 59);
  return dt;
}

}  // namespace platform
