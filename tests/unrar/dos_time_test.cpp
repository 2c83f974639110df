// DOS date-times (local time) to Unix seconds: the library computes them
// without mktime where it safely can, and must give mktime's result for
// every input, across offset changes and for fields beyond their range.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "format/dos_time.h"

namespace {

uint32_t dosOf(int year, int month, int day, int hour, int minute, int second) {
  return (static_cast<uint32_t>(year - 1980) << 25) | (static_cast<uint32_t>(month) << 21) |
         (static_cast<uint32_t>(day) << 16) | (static_cast<uint32_t>(hour) << 11) |
         (static_cast<uint32_t>(minute) << 5) | static_cast<uint32_t>(second / 2);
}

int64_t expectedByMktime(uint32_t dos) {
  struct tm tm {};
  tm.tm_year = static_cast<int>((dos >> 25) & 0x7F) + 80;
  tm.tm_mon = static_cast<int>((dos >> 21) & 0x0F) - 1;
  tm.tm_mday = static_cast<int>((dos >> 16) & 0x1F);
  tm.tm_hour = static_cast<int>((dos >> 11) & 0x1F);
  tm.tm_min = static_cast<int>((dos >> 5) & 0x3F);
  tm.tm_sec = static_cast<int>(dos & 0x1F) * 2;
  tm.tm_isdst = -1;
  if (tm.tm_mday == 0 || tm.tm_mon < 0) return 0;
  const time_t t = mktime(&tm);
  return t == static_cast<time_t>(-1) ? 0 : static_cast<int64_t>(t);
}

uint32_t expectedByLocaltime(int64_t unixSeconds) {
  const auto t = static_cast<time_t>(unixSeconds);
  struct tm tm {};
  if (!localtime_r(&t, &tm)) return 0;
  int year = tm.tm_year + 1900;
  if (year < 1980) return dosOf(1980, 1, 1, 0, 0, 0);
  if (year > 2107) year = 2107;
  return dosOf(year, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (hadOld_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string saved_;
  bool hadOld_ = false;
};

// Zones with summer time (both hemispheres), a half-hour change, a day
// skipped (Apia, end of 2011), changes one minute past midnight (St. John's
// in 1996), and none at all.
TEST(DosTime, ConversionsMatchTheCLibraryInEveryZone) {
  const char* zones[] = {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Pacific/Apia",
                         "America/St_Johns"};
  std::mt19937 random(12345);
  for (const char* zone : zones) {
    if (std::string(zone) != "UTC" && !std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone)) {
      ADD_FAILURE() << "time zone data missing: " << zone << " (Debian package tzdata)";
      continue;
    }
    SCOPED_TRACE(zone);
    ZoneScope scope(zone);
    int mismatches = 0;
    // Every 10 minutes 2 seconds through whole years, which walks over each
    // change of offset (missing and doubled local hours included).
    for (int year : {1996, 2011, 2024}) {
      for (int day = 0; day < 366 && mismatches < 5; ++day) {
        for (int minuteOfDay = 0; minuteOfDay < 1440; minuteOfDay += 10) {
          struct tm date {};
          date.tm_year = year - 1900;
          date.tm_mday = 1 + day;
          date.tm_hour = 12;
          timegm(&date);  // normalises the day of the year into month and day
          if (date.tm_year != year - 1900) break;
          const uint32_t dos =
              dosOf(year, date.tm_mon + 1, date.tm_mday, minuteOfDay / 60, minuteOfDay % 60, (minuteOfDay % 30) * 2);
          const int64_t want = expectedByMktime(dos);
          const int64_t got = unrar::dosLocalToUnix(dos);
          if (got != want && ++mismatches <= 5) ADD_FAILURE() << "dos " << std::hex << dos << ": " << got << " vs " << want;
        }
      }
    }
    // And back: every 7 minutes 3 seconds through the same years, so that
    // consecutive instants share an hour, including the hours around
    // offset changes.
    // St. John's changed at 00:01, so an hour that starts before a change
    // ends after it: there the steps are short enough to land on both sides.
    const int64_t step = std::string(zone) == "America/St_Johns" ? 53 : 7 * 60 + 3;
    for (int year : {1996, 2011, 2024}) {
      struct tm start {};
      start.tm_year = year - 1900;
      start.tm_mday = 1;
      const int64_t from = timegm(&start) - 86400;
      for (int64_t t = from; t < from + 368 * 86400 && mismatches < 5; t += step) {
        const uint32_t want = expectedByLocaltime(t);
        const uint32_t got = unrar::unixToDosLocal(t);
        if (got != want && ++mismatches <= 5) ADD_FAILURE() << "unix " << t << ": " << std::hex << got << " vs " << want;
      }
    }
    // Any field pattern at all, beyond their ranges too (month 13, day 31
    // of February, hour 31, minute 63), which mktime carries over.
    for (int i = 0; i < 20000; ++i) {
      const uint32_t dos = static_cast<uint32_t>(random());
      const int64_t want = expectedByMktime(dos);
      const int64_t got = unrar::dosLocalToUnix(dos);
      if (got != want && ++mismatches <= 5) ADD_FAILURE() << "dos " << std::hex << dos << ": " << got << " vs " << want;
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(DosTime, RoundTripAndInvalidDates) {
  ZoneScope scope("Europe/Berlin");
  const uint32_t summer = dosOf(2024, 7, 14, 15, 30, 42);
  EXPECT_EQ(unrar::dosLocalToUnix(summer), 1720963842);  // 13:30:42 UTC
  EXPECT_EQ(unrar::unixToDosLocal(1720963842), summer);
  EXPECT_EQ(unrar::dosLocalToUnix(dosOf(2024, 0, 14, 0, 0, 0)), 0) << "month 0";
  EXPECT_EQ(unrar::dosLocalToUnix(dosOf(2024, 7, 0, 0, 0, 0)), 0) << "day 0";
}

}  // namespace
