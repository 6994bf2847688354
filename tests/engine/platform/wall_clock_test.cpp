/*
 * Checks the conversions between calendar fields, ticks and decimal text, then the two clocks
 * built on them. Ticks count from the start of year 1, ten million to a second, and kMaxTicks is
 * the last tick of year 9999. The conversions are tested against fixed reference values first, and
 * the clock tests then use them to state what they expect. Conversions that can be refused return
 * an empty optional, so the tests unwrap just those known to succeed.
 */
#include "engine/platform/wall_clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

struct KnownDate {
  CivilTime civil;
  std::int64_t ticks;
  // Counted from Sunday as 0: 1 January 1970, a Thursday, is 4, and 1 January 2000, a Saturday, is
  // 6.
  int dayOfWeek;
};

// Reference values from an independent calendar implementation.
const KnownDate kKnownDates[] = {
    {{1, 1, 1, 0, 0, 0}, 0, 1},
    {{1, 12, 31, 0, 0, 0}, 314'496'000'000'000, 1},
    {{1900, 2, 28, 23, 59, 59}, 599'317'055'990'000'000, 3},
    {{1970, 1, 1, 0, 0, 0}, kUnixEpochTicks, 4},
    {{2000, 1, 1, 0, 0, 0}, 630'822'816'000'000'000, 6},
    {{2000, 2, 29, 12, 34, 56}, 630'874'244'960'000'000, 2},
    {{2024, 6, 1, 12, 0, 0}, 638'528'400'000'000'000, 6},
    {{2038, 1, 19, 3, 14, 8}, 642'830'804'480'000'000, 2},
    {{2000, 1, 1, 0, 0, 0, 1}, 630'822'816'000'000'001, 6},
    {{9999, 12, 31, 23, 59, 59, 9'999'999}, kMaxTicks, 5},
};

TEST(WallClockTest, CivilAndTicksConvertBothWays) {
  for (const auto& d : kKnownDates) {
    std::optional<std::int64_t> ticks = TicksFromCivil(d.civil);
    ASSERT_TRUE(ticks.has_value()) << d.ticks;
    EXPECT_EQ(*ticks, d.ticks) << d.civil.year << "-" << d.civil.month << "-" << d.civil.day;
    EXPECT_EQ(CivilFromTicks(d.ticks), d.civil) << d.ticks;
    EXPECT_EQ(DayOfWeek(d.ticks), d.dayOfWeek) << d.ticks;
  }
}

TEST(WallClockTest, RefusesFieldsOutOfRange) {
  // Each entry breaks one field by the smallest step or by a calendar rule. 1900 has no 29
  // February because a century year is a leap year only when 400 divides it. A fraction of
  // kTicksPerSecond is one past the largest, 9'999'999.
  const CivilTime bad[] = {
      {0, 1, 1},          {10000, 1, 1},          {2000, 0, 1},         {2000, 13, 1},
      {2000, 1, 0},       {2000, 1, 32},          {2001, 2, 29},        {1900, 2, 29},
      {2000, 4, 31},      {2000, 1, 1, 24, 0, 0}, {2000, 1, 1, -1},     {2000, 1, 1, 0, 60, 0},
      {2000, 1, 1, 0, 0, 60}, {2000, 1, 1, 0, 0, 0, kTicksPerSecond}, {2000, 1, 1, 0, 0, 0, -1},
  };
  for (const auto& t : bad)
    EXPECT_FALSE(TicksFromCivil(t).has_value())
        << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;
  // The leap days that do exist: 2000 is divisible by 400, 2024 by 4.
  EXPECT_TRUE(TicksFromCivil({2000, 2, 29}).has_value());
  EXPECT_TRUE(TicksFromCivil({2024, 2, 29}).has_value());
}

TEST(WallClockTest, EveryDayOfALeapCenturyRoundTrips) {
  // Starting in the last second of a day makes a rounding slip land on the wrong date. The 1830
  // daily steps run from 31 December 1999 into January 2005, across the leap days of 2000 and
  // 2004.
  std::int64_t ticks = *TicksFromCivil({1999, 12, 31, 23, 59, 59});
  for (int day = 0; day < 366 * 5; ++day, ticks += kTicksPerDay) {
    CivilTime civil = CivilFromTicks(ticks);
    ASSERT_EQ(TicksFromCivil(civil), ticks) << day;
  }
}

TEST(WallClockTest, TicksTextIsStrictDecimal) {
  // The upper limit is tested from both sides: kMaxTicks is accepted and one more is refused. The
  // run of 19 nines no longer fits a signed 64-bit integer and the run of 20 not even an unsigned
  // one, so overflow has to be refused and not wrapped. Signs, blanks and trailing characters are
  // refused too.
  struct Case {
    const char* text;
    std::optional<std::int64_t> ticks;
  } cases[] = {
      {"0", 0},
      {"630822816000000000", 630'822'816'000'000'000},
      {"3155378975999999999", kMaxTicks},
      {"3155378976000000000", std::nullopt},
      {"9999999999999999999", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TicksFromText(c.text), c.ticks) << '"' << c.text << '"';
  EXPECT_EQ(TicksToText(630'822'816'000'000'000), "630822816000000000");
  EXPECT_EQ(TicksFromText(TicksToText(kMaxTicks)), kMaxTicks);
}

TEST(WallClockTest, FixedClockStandsStillUntilMoved) {
  FixedWallClock clock(CivilTime{2024, 6, 1, 12, 0, 0});
  // The clock was set in local time, so an offset leaves Now alone and moves UtcNow back by eight
  // hours.
  clock.SetUtcOffset(8 * kTicksPerHour);
  const std::int64_t start = 638'528'400'000'000'000;
  EXPECT_EQ(clock.Now(), start);
  EXPECT_EQ(clock.Now(), start);
  EXPECT_EQ(clock.UtcNow(), start - 8 * kTicksPerHour);
  clock.AdvanceSeconds(1.5);
  // 1.5 seconds is 15'000'000 ticks, which shows the fraction is kept.
  EXPECT_EQ(clock.Now(), start + 15'000'000);
  clock.Advance(kTicksPerDay);
  EXPECT_EQ(CivilFromTicks(clock.Now()), (CivilTime{2024, 6, 2, 12, 0, 1, 5'000'000}));
  clock.Set(CivilTime{2024, 2, 30});  // not a date: ignored
  EXPECT_EQ(CivilFromTicks(clock.Now()).day, 2);
}

// Restores the time zone a test changes.
class TimeZoneGuard {
 public:
  explicit TimeZoneGuard(const char* zone) {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZoneGuard() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all, so that the destructor removes the variable and does not
  // leave a value behind.
  std::optional<std::string> saved_;
};

TEST(WallClockTest, SystemClockAppliesTheLocalOffset) {
  SystemWallClock clock;
  {
    TimeZoneGuard zone("CST-8");  // POSIX spelling of UTC+8
    std::int64_t utc = clock.UtcNow();
    // The two readings are taken one after the other, so they are compared with a minute of
    // tolerance and not for equality.
    EXPECT_NEAR(static_cast<double>(clock.Now() - utc), 8.0 * kTicksPerHour, 60.0 * kTicksPerSecond);
  }
  {
    TimeZoneGuard zone("UTC0");
    std::int64_t utc = clock.UtcNow();
    EXPECT_NEAR(static_cast<double>(clock.Now() - utc), 0.0, 60.0 * kTicksPerSecond);
    // The Unix clock, moved to year 1.
    EXPECT_NEAR(static_cast<double>(utc - kUnixEpochTicks) / kTicksPerSecond,
                static_cast<double>(std::time(nullptr)), 60.0);
  }
}

}  // namespace
}  // namespace engine
