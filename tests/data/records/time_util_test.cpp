/*
 * Checks stored end times, the daily refresh point and the saved counters against a clock that the
 * test moves by hand. Moments are kept in the preferences as decimal tick texts, with 10,000,000
 * ticks to a second. The helpers compare such a stored moment with the clock and return what is
 * left as a TimeSpan.
 */
#include "data/records/time_util.hpp"

#include <gtest/gtest.h>

#include "tests/data/records/records_test_support.hpp"

namespace {

using TimeUtilTest = RecordsTest;

TEST_F(TimeUtilTest, TheTestMomentIsSavedAsItsTicks) {
  EXPECT_EQ(TimeUtil::Now(), 638528400000000000);
  TimeUtil::SaveDateTime("k", engine::TicksFromCivil({2000, 1, 1}).value());
  EXPECT_EQ(prefs().GetString("k"), "630822816000000000");
  EXPECT_EQ(TimeUtil::GetDateTime("k", 0), 630822816000000000);
}

TEST_F(TimeUtilTest, AddToOneTimeStoresTheEndAndFlushes) {
  // With nothing stored before, the end is counted from the current moment: 259200 seconds are
  // three days, or 2592000000000 ticks, added to 638528400000000000.
  const TimeSpan left = TimeUtil::addToOneTime(259200, "extraExpTime");
  EXPECT_EQ(left, TimeSpan::FromSeconds(259200));
  EXPECT_EQ(prefs().GetString("extraExpTime"), "638530992000000000");
  // Nothing is left pending, so a caller need not flush after storing an end time.
  EXPECT_EQ(prefs().pendingCount(), 0u);
}

TEST_F(TimeUtilTest, EffectTimeIsWhatIsLeftAndZeroOnceReached) {
  // A missing key and an empty text both mean no effect, and neither logs an error, as the last
  // check confirms.
  EXPECT_EQ(TimeUtil::getEffectTime("none"), TimeSpan::Zero());
  prefs().SetString("empty", "");
  EXPECT_EQ(TimeUtil::getEffectTime("empty"), TimeSpan::Zero());

  TimeUtil::addToOneTime(10, "end");
  EXPECT_EQ(TimeUtil::getEffectTime("end"), TimeSpan::FromSeconds(10));
  // 10 minus 9.5 seconds leaves half a second, which is 5,000,000 ticks.
  clock().AdvanceSeconds(9.5);
  EXPECT_EQ(TimeUtil::getEffectTime("end"), (TimeSpan{5'000'000}));
  clock().AdvanceSeconds(0.5);
  EXPECT_EQ(TimeUtil::getEffectTime("end"), TimeSpan::Zero());
  // Past the end the result stays zero and does not turn negative.
  clock().AdvanceSeconds(1);
  EXPECT_EQ(TimeUtil::getEffectTime("end"), TimeSpan::Zero());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TimeUtilTest, EffectEndIsTheEarliestTimeWhenNone) {
  EXPECT_EQ(TimeUtil::GetEffectEndTime("none"), 0);
  TimeUtil::SaveDateTime("end", 42);
  EXPECT_EQ(TimeUtil::GetEffectEndTime("end"), 42);
}

TEST(TimeUtilSpanTest, EffectTimeBetweenPoints) {
  struct Case {
    std::int64_t start, end, effectEnd, expected;
  };
  // The result is the earlier of the two ends minus the start, floored at zero: for 10, 50, 30 it
  // is 30 - 10 = 20.
  const Case cases[] = {
      {10, 50, 30, 20},  // the effect ends first
      {10, 20, 30, 10},  // the window ends first
      {30, 50, 30, 0},   // starts as the effect ends
      {40, 50, 30, 0},   // starts after
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeUtil::GetEffectTime(c.start, c.end, c.effectEnd), (TimeSpan{c.expected})) << c.start;
}

TEST_F(TimeUtilTest, RefreshTimeRunsToTheNextMidnight) {
  EXPECT_EQ(TimeUtil::getRefreshTime(), TimeSpan::FromSeconds(12 * 3600));
  EXPECT_EQ(prefs().GetString("RTimeKey"), "638528832000000000");  // 2024-06-02 00:00
  EXPECT_EQ(prefs().pendingCount(), 0u);
  clock().AdvanceSeconds(3600);
  EXPECT_EQ(TimeUtil::getRefreshTime(), TimeSpan::FromSeconds(11 * 3600));
  clock().AdvanceSeconds(11 * 3600);  // midnight: the point is reached, the next day is stored
  EXPECT_EQ(TimeUtil::getRefreshTime(), TimeSpan::FromSeconds(24 * 3600));
}

TEST_F(TimeUtilTest, NextDayFromAnyMomentOfTheDay) {
  // The last tick of the day must lead to the same midnight as its first, and from the leap day
  // that midnight is the start of 1 March.
  const std::int64_t midnight = engine::TicksFromCivil({2024, 2, 29}).value();
  EXPECT_EQ(TimeUtil::getNewNextDay(midnight), midnight + engine::kTicksPerDay);
  EXPECT_EQ(TimeUtil::getNewNextDay(midnight + engine::kTicksPerDay - 1), midnight + engine::kTicksPerDay);
  EXPECT_EQ(prefs().GetString("RTimeKey"), engine::TicksToText(midnight + engine::kTicksPerDay));
}

TEST_F(TimeUtilTest, RetainCounters) {
  // The fallback 3 is returned but not stored, so the subtraction that follows starts from 0 and
  // gives -1.
  EXPECT_EQ(TimeUtil::getRetainCount(TimeUtil::DPERetainKey, 3), 3);
  EXPECT_EQ(TimeUtil::subRetainCount(TimeUtil::DPERetainKey), -1);
  TimeUtil::setRetainCount(TimeUtil::DPERetainKey, 5);
  EXPECT_EQ(prefs().pendingCount(), 0u);
  EXPECT_EQ(TimeUtil::subRetainCount(TimeUtil::DPERetainKey), 4);
  EXPECT_EQ(TimeUtil::getRetainCount(TimeUtil::DPERetainKey, 3), 4);
}

}  // namespace
