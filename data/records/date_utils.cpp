/*
 * Converts between tick counts and ten-character year-month-day texts, and measures spans in days
 * or seconds. The current time enters through GetNow alone, and a text that does not parse comes
 * back as nullopt.
 */
#include "data/records/date_utils.hpp"

#include <charconv>
#include <cstdio>

#include "data/records/time_util.hpp"
#include "engine/platform/wall_clock.hpp"

namespace {

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  // Refuses a minus sign, which from_chars would accept. Empty text passes this loop, but
  // from_chars then reports an error.
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string DateUtils::DateText(std::int64_t ticks) {
  const engine::CivilTime t = engine::CivilFromTicks(ticks);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

std::optional<std::int64_t> DateUtils::DateFromText(std::string_view text) {
  // The length is checked first, so indices 4 and 7 exist. Months and days need two digits.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  std::optional<int> year = Digits(text.substr(0, 4));
  std::optional<int> month = Digits(text.substr(5, 2));
  std::optional<int> day = Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  return engine::TicksFromCivil({*year, *month, *day});
}

std::string DateUtils::GetToday() { return DateText(GetNow()); }

std::string DateUtils::GetDayAfterToday(int days) {
  // Widened to 64 bits before multiplying, so the product is not formed in int. Negative days give
  // an earlier date.
  return DateText(GetNow() + static_cast<std::int64_t>(days) * engine::kTicksPerDay);
}

std::optional<int> DateUtils::DaysBetween(std::string_view from, std::string_view to) {
  std::optional<std::int64_t> start = DateFromText(from);
  std::optional<std::int64_t> end = DateFromText(to);
  if (!start || !end) return std::nullopt;
  // Negative when to lies before from: the next day gives 1, the previous day -1.
  return static_cast<int>((*end - *start) / engine::kTicksPerDay);
}

std::int64_t DateUtils::GetNow() { return TimeUtil::Now(); }

double DateUtils::SecondsBetween(std::int64_t from, std::int64_t to) {
  // Subtracts as integers first; converting large tick counts to double beforehand could lose
  // their low digits.
  return static_cast<double>(to - from) / static_cast<double>(engine::kTicksPerSecond);
}

double DateUtils::SecondsSince(std::int64_t time) { return SecondsBetween(time, GetNow()); }
