#pragma once
// A length of time in ticks of 100 ns, the unit of the saved points in time.
#include <compare>
#include <cstdint>

#include "engine/platform/wall_clock.hpp"

struct TimeSpan {
  std::int64_t ticks = 0;

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * engine::kTicksPerSecond}; }

  double TotalSeconds() const { return static_cast<double>(ticks) / static_cast<double>(engine::kTicksPerSecond); }

  auto operator<=>(const TimeSpan&) const = default;
};
