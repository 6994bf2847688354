/*
 * Converts between tick counts, calendar fields and saved text, and reads the system clock.
 * Calendar work goes through day numbers relative to 1970, shifted by kDaysBeforeUnixEpoch to
 * count from year 1, while the time of day is plain division of the remainder.
 */
#include "engine/platform/wall_clock.hpp"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kDaysBeforeUnixEpoch = kUnixEpochTicks / kTicksPerDay;  // 719162

// Days since 1970-01-01 on the proleptic Gregorian calendar (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last,
  // where it cannot shift the other months.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year counted from 1 March. For 2024-06-01 this is 92, yoe is 24 and doe 8858, so
  // the result is 5 * 146097 + 8858 - 719468 = 19875.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: 19875 gives era 5, doe 8858, yoe 24, doy 92 and mp 3, which is 1
// June 2024.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

std::int64_t UnixTicksNow() {
  using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<std::int64_t> TicksFromCivil(const CivilTime& t) {
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return std::nullopt;
  // Needs the month check above, as DaysInMonth returns 0 for a bad month.
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
    return std::nullopt;
  if (t.fractionTicks < 0 || t.fractionTicks >= kTicksPerSecond) return std::nullopt;
  std::int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) +
                      kDaysBeforeUnixEpoch;
  return days * kTicksPerDay + t.hour * kTicksPerHour + t.minute * kTicksPerMinute +
         t.second * kTicksPerSecond + t.fractionTicks;
}

CivilTime CivilFromTicks(std::int64_t ticks) {
  if (ticks < 0) ticks = 0;
  if (ticks > kMaxTicks) ticks = kMaxTicks;
  CivilTime t;
  CivilFromDays(ticks / kTicksPerDay - kDaysBeforeUnixEpoch, t.year, t.month, t.day);
  // Never negative, because ticks was clamped first.
  std::int64_t inDay = ticks % kTicksPerDay;
  t.hour = static_cast<int>(inDay / kTicksPerHour);
  t.minute = static_cast<int>(inDay / kTicksPerMinute % 60);
  t.second = static_cast<int>(inDay / kTicksPerSecond % 60);
  t.fractionTicks = static_cast<std::int32_t>(inDay % kTicksPerSecond);
  return t;
}

int DayOfWeek(std::int64_t ticks) {
  if (ticks < 0) ticks = 0;
  // Day 0 gives 1, Monday; 1970-01-01 is day 719162 and gives 4, Thursday.
  return static_cast<int>((ticks / kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

std::string TicksToText(std::int64_t ticks) { return std::to_string(ticks); }

std::optional<std::int64_t> TicksFromText(std::string_view text) {
  // kMaxTicks has 19 digits, so longer text is refused even if it is just padded with zeros.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tested before multiplying, so value can neither pass kMaxTicks nor overflow.
    if (value > (kMaxTicks - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::int64_t SystemWallClock::UtcNow() const { return kUnixEpochTicks + UnixTicksNow(); }

std::int64_t SystemWallClock::Now() const {
  std::int64_t unixTicks = UnixTicksNow();
  std::time_t seconds = static_cast<std::time_t>(unixTicks / kTicksPerSecond);
  std::tm local{};
  // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment. If the
  // conversion fails, local time reads as UTC.
  long offset = localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
  return kUnixEpochTicks + unixTicks + static_cast<std::int64_t>(offset) * kTicksPerSecond;
}

}  // namespace engine
