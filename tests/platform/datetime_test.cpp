/*
 * Checks the conversions between packed 32-bit DOS timestamps, Unix seconds and civil date fields.
 * The dos helper packs its arguments without a range check, so the table can hold impossible dates
 * next to real ones, and one parameterised test sends each row through both forms of
 * dosToDateTime. The remaining tests cover packing and, by switching the process time zone, local
 * time.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;

// Seconds are kept in units of two, so an odd second is rounded down: 59 / 2 gives 29, which reads
// back as 58.
uint32_t dos(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<uint32_t>((year - 1980) << 25 | month << 21 | day << 16 | hour << 11 | minute << 5 | second / 2);
}

struct DosCase {
  const char* name;
  uint32_t bits;
  bool valid;
  DateTime expected;
};

class DosToDateTime : public ::testing::TestWithParam<DosCase> {};

TEST_P(DosToDateTime, ConvertsOrRejects) {
  // Starts from non-default fields, so a rejected row passes only if the call also resets out to
  // an empty DateTime.
  DateTime out{1, 1, 1, 1, 1, 1};
  EXPECT_EQ(platform::dosToDateTime(GetParam().bits, out), GetParam().valid);
  EXPECT_EQ(out, GetParam().expected);
  EXPECT_EQ(platform::dosToDateTime(GetParam().bits), GetParam().expected);
}

// The bad values still fit their bit fields (month 13 in four bits, hour 24 in five, minute 60 in
// six), so they reach the range check without spilling into a neighbour. Second60 ors in 30, which
// stands for 30 * 2 = 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, DosToDateTime,
    ::testing::Values(DosCase{"Typical", dos(2011, 9, 14, 23, 59, 58), true, {2011, 9, 14, 23, 59, 58}},
                      DosCase{"Earliest", dos(1980, 1, 1, 0, 0, 0), true, {1980, 1, 1, 0, 0, 0}},
                      DosCase{"Latest", dos(2107, 12, 31, 23, 59, 58), true, {2107, 12, 31, 23, 59, 58}},
                      DosCase{"LeapDay", dos(2024, 2, 29, 12, 0, 0), true, {2024, 2, 29, 12, 0, 0}},
                      DosCase{"AllZero", 0, false, {}},
                      DosCase{"NoLeapDay", dos(2023, 2, 29, 0, 0, 0), false, {}},
                      DosCase{"Month13", dos(2000, 13, 1, 0, 0, 0), false, {}},
                      DosCase{"Day31InApril", dos(2000, 4, 31, 0, 0, 0), false, {}},
                      DosCase{"Hour24", dos(2000, 1, 1, 24, 0, 0), false, {}},
                      DosCase{"Minute60", dos(2000, 1, 1, 0, 60, 0), false, {}},
                      DosCase{"Second60", dos(2000, 1, 1, 0, 0, 0) | 30, false, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DateTimeToDos, RoundTripsAndTruncatesToTwoSeconds) {
  EXPECT_EQ(platform::dateTimeToDos({2011, 9, 14, 23, 59, 59}), dos(2011, 9, 14, 23, 59, 58));
  EXPECT_EQ(platform::dosToDateTime(platform::dateTimeToDos({1999, 12, 31, 1, 2, 3})),
            (DateTime{1999, 12, 31, 1, 2, 2}));
}

TEST(DateTimeToDos, ClampsYearsOutsideTheDosRange) {
  EXPECT_EQ(platform::dosToDateTime(platform::dateTimeToDos({1970, 6, 1, 0, 0, 0})).year, 1980);
  EXPECT_EQ(platform::dosToDateTime(platform::dateTimeToDos({2200, 6, 1, 0, 0, 0})).year, 2107);
}

TEST(UnixToLocal, GivesTheLocalCivilTime) {
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(platform::unixToLocal(0), (DateTime{1970, 1, 1, 0, 0, 0}));
  EXPECT_EQ(platform::unixToLocal(1700000000), (DateTime{2023, 11, 14, 22, 13, 20}));
  // POSIX offsets are what is added to local time to reach UTC, hence the minus sign for a zone
  // east of it.
  setenv("TZ", "UTC-2", 1);  // two hours east of UTC
  tzset();
  EXPECT_EQ(platform::unixToLocal(0), (DateTime{1970, 1, 1, 2, 0, 0}));
  unsetenv("TZ");
  tzset();
}

}  // namespace
