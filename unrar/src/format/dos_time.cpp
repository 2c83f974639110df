#include "format/dos_time.h"

#include <ctime>

namespace unrar {
namespace {

constexpr int64_t kDay = 86400;
// A local time is read without mktime only when the zone's offset is the
// same this far on either side: then it names exactly one instant, the
// one mktime gives. Zones never change offset twice within it and come back.
constexpr int64_t kSteadyReach = 2 * kDay;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The zone's offset from UTC at t (seconds east), or nothing.
bool offsetAt(int64_t t, long& offset) {
  const auto tt = static_cast<time_t>(t);
  struct tm tm {};
  if (!localtime_r(&tt, &tm)) return false;
  offset = tm.tm_gmtoff;
  return true;
}

int64_t viaMktime(uint32_t dos) {
  struct tm tm {};
  tm.tm_year = static_cast<int>((dos >> 25) & 0x7F) + 80;
  tm.tm_mon = static_cast<int>((dos >> 21) & 0x0F) - 1;
  tm.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
  tm.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
  tm.tm_min = static_cast<int>((dos >> 5) & 0x3F);
  tm.tm_sec = static_cast<int>(dos & 0x1F) * 2;
  tm.tm_isdst = -1;
  const time_t t = mktime(&tm);
  return t == static_cast<time_t>(-1) ? 0 : static_cast<int64_t>(t);
}

// The instant of a local time in the middle of a steady stretch of the
// zone, found with localtime_r alone; false near an offset change, where
// the local time may be missing or twice there.
bool steadyLocalToUnix(int64_t localAsUtc, int64_t& out) {
  long guess = 0, offset = 0;
  if (!offsetAt(localAsUtc, guess) || !offsetAt(localAsUtc - guess, offset) || offset != guess) return false;
  const int64_t t = localAsUtc - offset;
  long before = 0, after = 0;
  if (!offsetAt(t - kSteadyReach, before) || !offsetAt(t + kSteadyReach, after)) return false;
  if (before != offset || after != offset) return false;
  out = t;
  return true;
}

// The last hour converted (per thread): an archive's entries are often
// written within the same hour, and its later entries then cost no call.
struct HourMemo {
  uint32_t hour = UINT32_MAX;  // dos >> 11 (date and hour); UINT32_MAX: empty
  int64_t start = 0;           // instant of that hour's minute 0, second 0
  const char* zone = nullptr;  // tzname[0] at memo time: tzset for another TZ changes it
};
thread_local HourMemo t_memo;

}  // namespace

// The local hour of the last conversion (per thread): entries written
// within one hour, common in an archive, then cost no localtime_r call.
struct LocalHourMemo {
  int64_t from = 0, to = 0;    // [from, to): the instants of that local hour
  uint32_t dosHour = 0;        // its DOS value at minute 0, second 0
  bool steady = false;         // the offset was checked to hold all hour
  const char* zone = nullptr;  // tzname[0] when made
};
thread_local LocalHourMemo t_localHour;

uint32_t unixToDosLocal(int64_t unixSeconds) {
  LocalHourMemo& m = t_localHour;
  if (m.zone == ::tzname[0] && unixSeconds >= m.from && unixSeconds < m.to) {
    // A second entry in the hour: make sure no offset change falls inside
    // it before the fields are counted on from its start.
    long first = 0, last = 0;
    if (!m.steady) m.steady = offsetAt(m.from, first) && offsetAt(m.to - 1, last) && first == last;
    if (m.steady) {
      const auto within = static_cast<uint32_t>(unixSeconds - m.from);
      return m.dosHour | ((within / 60) << 5) | ((within % 60) / 2);
    }
  }
  const auto t = static_cast<time_t>(unixSeconds);
  struct tm tm {};
  if (!localtime_r(&t, &tm)) return 0;
  int year = tm.tm_year + 1900;
  if (year < 1980) return (0u << 25) | (1u << 21) | (1u << 16);  // 1980-01-01 00:00
  const bool clamped = year > 2107;
  if (clamped) year = 2107;
  const uint32_t dosHour = (static_cast<uint32_t>(year - 1980) << 25) | (static_cast<uint32_t>(tm.tm_mon + 1) << 21) |
                           (static_cast<uint32_t>(tm.tm_mday) << 16) | (static_cast<uint32_t>(tm.tm_hour) << 11);
  if (!clamped && tm.tm_sec < 60) {
    const int64_t from = unixSeconds - tm.tm_min * 60 - tm.tm_sec;
    m = {from, from + 3600, dosHour, false, ::tzname[0]};
  }
  return dosHour | (static_cast<uint32_t>(tm.tm_min) << 5) | static_cast<uint32_t>(tm.tm_sec / 2);
}

// mktime would do, but glibc's mktime calls tzset, which looks at
// /etc/localtime again (a stat) on every call: per header of a large older
// archive that was a sixth of the time. The result is mktime's for every
// input: away from offset changes the one instant is computed directly (as
// mktime normalises, fields beyond their range carry over linearly), and
// near them mktime itself decides.
int64_t dosLocalToUnix(uint32_t dos) {
  const int64_t year = ((dos >> 25) & 0x7F) + 1980;
  const int64_t month = (dos >> 21) & 0x0F;
  const int64_t day = (dos >> 16) & 0x1F;
  if (day == 0 || month == 0) return 0;
  const int64_t withinHour = ((dos >> 5) & 0x3F) * 60 + (dos & 0x1F) * 2;
  const uint32_t hour = dos >> 11;
  if (t_memo.hour == hour && t_memo.zone == ::tzname[0]) return t_memo.start + withinHour;

  // Months past December carry into the next year, as mktime does.
  const int64_t civil = daysFromCivil(year + (month - 1) / 12, (month - 1) % 12 + 1, 1) * kDay +
                        (day - 1) * kDay + ((dos >> 11) & 0x1F) * 3600 + withinHour;
  int64_t t = 0;
  if (!steadyLocalToUnix(civil, t)) return viaMktime(dos);
  t_memo = {hour, t - withinHour, ::tzname[0]};
  return t;
}

int64_t fileTimeToUnix(uint64_t fileTime) {
  constexpr int64_t kEpochDiff = 11644473600LL;  // seconds from 1601 to 1970
  return static_cast<int64_t>(fileTime / 10000000ULL) - kEpochDiff;
}

}  // namespace unrar
