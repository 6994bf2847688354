#pragma once
// Wall time as the game keeps it: ticks of 100 ns since 0001-01-01 00:00 on the proleptic
// Gregorian calendar, in local time, saved as the decimal text of the tick count. Game code
// reads it only through the world's WallClock, so tests can pin it to any moment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

struct CivilTime {
  int year = 1;  // 1 .. 9999
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int32_t fractionTicks = 0;  // below one second: 0 .. 9'999'999

  bool operator==(const CivilTime&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1 .. 12

// Empty for a field out of range (month 13, 30 February, hour 24, year 0 or 10000...).
std::optional<std::int64_t> TicksFromCivil(const CivilTime& time);
// Ticks outside 0 .. kMaxTicks are clamped into it.
CivilTime CivilFromTicks(std::int64_t ticks);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(std::int64_t ticks);

// The saved form: plain decimal digits. Parsing takes nothing else (no sign, no spaces) and
// refuses values past kMaxTicks, so a damaged record reads as empty.
std::string TicksToText(std::int64_t ticks);
std::optional<std::int64_t> TicksFromText(std::string_view text);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t Now() const = 0;  // local time
  virtual std::int64_t UtcNow() const = 0;
};

// The machine's clock; local time through the time zone's current offset.
class SystemWallClock final : public WallClock {
 public:
  std::int64_t Now() const override;
  std::int64_t UtcNow() const override;
};

// Stands still until told to move.
class FixedWallClock final : public WallClock {
 public:
  explicit FixedWallClock(std::int64_t localTicks, std::int64_t utcOffsetTicks = 0)
      : now_(localTicks), utcOffset_(utcOffsetTicks) {}
  explicit FixedWallClock(const CivilTime& local) : FixedWallClock(TicksFromCivil(local).value_or(0)) {}

  std::int64_t Now() const override { return now_; }
  std::int64_t UtcNow() const override { return now_ - utcOffset_; }

  void Set(std::int64_t localTicks) { now_ = localTicks; }
  void Set(const CivilTime& local) { now_ = TicksFromCivil(local).value_or(now_); }
  void Advance(std::int64_t ticks) { now_ += ticks; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }
  void SetUtcOffset(std::int64_t ticks) { utcOffset_ = ticks; }

 private:
  std::int64_t now_;
  std::int64_t utcOffset_;
};

}  // namespace engine
