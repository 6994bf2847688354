/*
 * Keeps end times, the daily refresh point and counters in SavedValues, which is asked for again
 * in each call that needs it. Without one, writes are dropped and reads give zero or the caller's
 * default. The time left is the stored end minus Now(), so no running countdown has to be kept or
 * updated.
 */
#include "data/records/time_util.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"

std::int64_t TimeUtil::Now() {
  engine::World* world = engine::World::Active();
  return world ? world->services().wallClock->Now() : 0;
}

TimeSpan TimeUtil::addToOneTime(int second, std::string_view key) {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return TimeSpan::Zero();
  const std::int64_t now = Now();
  // Counts from now, so an earlier end under `key` is replaced, not extended. Widening `second`
  // first keeps the product in 64 bits: 300 s is 3,000,000,000 ticks, too many for an int.
  const std::int64_t end = now + static_cast<std::int64_t>(second) * engine::kTicksPerSecond;
  saved->WriteTime(key, end);
  saved->Flush();
  return {end - now};
}

TimeSpan TimeUtil::getEffectTime(std::string_view key) {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return TimeSpan::Zero();
  std::optional<std::int64_t> end = saved->ReadTime(key);
  const std::int64_t now = Now();
  if (!end || *end <= now) return TimeSpan::Zero();
  return {*end - now};
}

std::int64_t TimeUtil::GetEffectEndTime(std::string_view key) { return GetDateTime(key, 0); }

TimeSpan TimeUtil::GetEffectTime(std::int64_t start, std::int64_t end, std::int64_t effectEnd) {
  // With start 10, end 50 and effectEnd 30 the result is 20, the part of the interval the effect
  // covers.
  if (start >= effectEnd) return TimeSpan::Zero();
  return {std::min(end, effectEnd) - start};
}

TimeSpan TimeUtil::getRefreshTime() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return TimeSpan::Zero();
  const std::int64_t now = Now();
  std::optional<std::int64_t> refresh = saved->ReadTime(RTimeKey);
  // The same `now` serves the new midnight and the subtraction below, so the wait stays above zero
  // even if midnight passes in between.
  if (!refresh || *refresh <= now) refresh = getNewNextDay(now);
  return {*refresh - now};
}

std::int64_t TimeUtil::getNewNextDay(std::int64_t now) {
  // The division drops the part of the day already gone, so a `now` exactly at midnight gives the
  // next midnight, not itself. Times below 0 count as 0.
  const std::int64_t nextDay = (std::max<std::int64_t>(now, 0) / engine::kTicksPerDay + 1) * engine::kTicksPerDay;
  if (std::optional<SavedValues> saved = SavedValues::Active()) {
    saved->WriteTime(RTimeKey, nextDay);
    saved->Flush();
  }
  return nextDay;
}

std::int64_t TimeUtil::GetDateTime(std::string_view key, std::int64_t defaultTicks) {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return defaultTicks;
  return saved->ReadTime(key).value_or(defaultTicks);
}

void TimeUtil::SaveDateTime(std::string_view key, std::int64_t ticks) {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteTime(key, ticks);
}

int TimeUtil::getRetainCount(std::string_view key, int defaultCount) {
  std::optional<SavedValues> saved = SavedValues::Active();
  return saved ? saved->ReadInt(key, defaultCount) : defaultCount;
}

void TimeUtil::setRetainCount(std::string_view key, int count) {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteInt(key, count);
  saved->Flush();
}

int TimeUtil::subRetainCount(std::string_view key) {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return 0;
  const int stored = saved->ReadInt(key, 0);
  // There is no floor at zero: 0 becomes -1. The smallest int stays as it is, since subtracting
  // from it would overflow.
  const int count = stored == std::numeric_limits<int>::min() ? stored : stored - 1;
  saved->WriteInt(key, count);
  saved->Flush();
  return count;
}
