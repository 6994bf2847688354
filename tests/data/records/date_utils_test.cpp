/*
 * Checks calendar dates as text and time spans in ticks. The date and elapsed-time tests run on
 * the fixture's fixed clock, which stands at 2024-06-01, while the day differences depend on their
 * two texts alone.
 */
#include "data/records/date_utils.hpp"

#include <gtest/gtest.h>

#include "tests/data/records/records_test_support.hpp"

namespace {

using DateUtilsTest = RecordsTest;

TEST_F(DateUtilsTest, DatesFromTheLocalClock) {
  EXPECT_EQ(DateUtils::GetToday(), "2024-06-01");
  EXPECT_EQ(DateUtils::GetDayAfterToday(1), "2024-06-02");
  EXPECT_EQ(DateUtils::GetDayAfterToday(-1), "2024-05-31");
  // Counts back over 31 days of May, 30 of April and 31 of March: 92 in all.
  EXPECT_EQ(DateUtils::GetDayAfterToday(-92), "2024-03-01");
}

TEST(DateUtilsTextTest, DaysBetweenDates) {
  // The leap day makes this 2; the same dates in 2023 are 1 day apart.
  EXPECT_EQ(DateUtils::DaysBetween("2024-02-28", "2024-03-01"), 2);
  EXPECT_EQ(DateUtils::DaysBetween("2023-02-28", "2023-03-01"), 1);
  EXPECT_EQ(DateUtils::DaysBetween("2024-06-01", "2024-05-01"), -31);
  for (const char* bad : {"2024-6-01", "2024-02-30", "2024/06/01", "", "20x4-06-01"})
    EXPECT_FALSE(DateUtils::DaysBetween(bad, "2024-06-01")) << bad;
}

TEST_F(DateUtilsTest, SecondsBetweenTimes) {
  const std::int64_t now = DateUtils::GetNow();
  EXPECT_EQ(DateUtils::SecondsBetween(now, now + 15 * engine::kTicksPerSecond / 10), 1.5);
  clock().AdvanceSeconds(90);
  EXPECT_EQ(DateUtils::SecondsSince(now), 90.0);
}

}  // namespace
