#pragma once
// Date helpers on the world's local clock. Dates as text are "yyyy-MM-dd".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateUtils {
 public:
  static std::string GetToday();
  // Today plus `days` (minus for days before).
  static std::string GetDayAfterToday(int days);
  // Whole days from the date `from` to the date `to` (negative when `to` is earlier); none
  // when either text is not a date.
  static std::optional<int> DaysBetween(std::string_view from, std::string_view to);
  // Local ticks now.
  static std::int64_t GetNow();
  static double SecondsBetween(std::int64_t from, std::int64_t to);
  static double SecondsSince(std::int64_t time);

  static std::string DateText(std::int64_t ticks);
  static std::optional<std::int64_t> DateFromText(std::string_view text);
};
