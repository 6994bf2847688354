#pragma once
// Points in time kept in the preferences: the decimal text of the local clock's ticks (100 ns
// since the start of year 1) under a key, the empty text (or no key) meaning none. A text that
// is not such a number also counts as none, with a log line. "Now" is the world's wall clock.
//
// The operations that say so flush the store at once (the bonus ends and the daily refresh
// must survive a crash right after they are granted); the others leave it to the frame's commit.
#include <cstdint>
#include <string_view>

#include "data/records/time_span.hpp"

class TimeUtil {
 public:
  static constexpr const char* DPETimeKey = "DPETimeKey";
  static constexpr const char* RTimeKey = "RTimeKey";
  static constexpr const char* DPERetainKey = "DPERetainKey";

  // Stores now + `second` seconds under `key`, flushes, and returns that end minus now.
  static TimeSpan addToOneTime(int second, std::string_view key);
  // The time left until the point under `key`; zero when none is stored or it is not ahead.
  static TimeSpan getEffectTime(std::string_view key);

  // The point under `key`, or tick 0 (the earliest time) when none.
  static std::int64_t GetEffectEndTime(std::string_view key);
  // Zero when `start` is not before `effectEnd`, else the earlier of `end` and `effectEnd`
  // minus `start`.
  static TimeSpan GetEffectTime(std::int64_t start, std::int64_t end, std::int64_t effectEnd);
  // The time left until the point under RTimeKey; when none is stored or it is past, the start
  // of tomorrow is stored there (flushed) and the time until it returned.
  static TimeSpan getRefreshTime();
  // Midnight at the start of the day after `now`, stored under RTimeKey (flushed) and returned.
  static std::int64_t getNewNextDay(std::int64_t now);
  static std::int64_t GetDateTime(std::string_view key, std::int64_t defaultTicks);
  static void SaveDateTime(std::string_view key, std::int64_t ticks);

  static int getRetainCount(std::string_view key, int defaultCount);
  static void setRetainCount(std::string_view key, int count);  // flushed
  // The stored count (0 when absent) minus one, stored (flushed) and returned.
  static int subRetainCount(std::string_view key);

  // The world's local time; 0 without a world.
  static std::int64_t Now();
};
