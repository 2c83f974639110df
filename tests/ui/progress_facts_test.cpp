// The progress's facts line: the files done of all and the time left.
#include <gtest/gtest.h>

#include "ProgressFacts.h"
#include "qstring_printer.h"

TEST(ProgressFacts, TimeLeftIsSaidOnlyWhenKnownAndRoundedAsReadAloud) {
  struct Case {
    int64_t ElapsedMs;
    uint64_t Done, Total;
    const char* Expected;
  } cases[] = {
      {500, 50, 100, ""},                        // under a second: too early
      {5000, 0, 100, ""},                        // nothing done yet
      {5000, 100, 100, ""},                      // done
      {2000, 50, 100, "about 5 s left"},         // 2 s more, shown in 5 s steps
      {10000, 50, 100, "about 10 s left"},
      {12000, 50, 100, "about 15 s left"},
      {60000, 50, 100, "about 1 min left"},
      {150000, 50, 100, "about 3 min left"},     // 2.5 min rounds up
      {3900000, 50, 100, "about 1 h 5 min left"},
      {1000, 1, UINT64_MAX, ""},                 // beyond any useful estimate
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeLeftText(c.ElapsedMs, c.Done, c.Total), QString::fromUtf8(c.Expected))
        << c.ElapsedMs << " " << c.Done << "/" << c.Total;
}

TEST(ProgressFacts, FilesAndTimeLeftJoinInOneLine) {
  EXPECT_EQ(ProgressFactsText(3, 9, QStringLiteral("about 10 s left")),
            QStringLiteral("3 of 9 files \u00b7 about 10 s left"));
  EXPECT_EQ(ProgressFactsText(0, 1, QString()), QStringLiteral("0 of 1 file"));
  EXPECT_EQ(ProgressFactsText(0, 0, QStringLiteral("about 5 s left")), QStringLiteral("about 5 s left"));
  EXPECT_EQ(ProgressFactsText(0, 0, QString()), QString());
}
