#pragma once
// The weighted pick of the drop and prize pools. With r uniform in [0, 1] (both ends),
// target = ceil(r * total); the entries are walked in order with an integer running sum s,
// each entry's share being ceil(its weight), and the first with s < target <= s + share wins.
// An r of exactly 0 counts as the lowest target, 1, so it picks the first entry of positive
// weight like any r small enough. An empty list or a total beyond the shares picks nothing.
// A weight of 0 is
// never picked; a weight of 0.2 has a share of 1 while the total adds it unrounded, so the
// target never passes the sum of the shares.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

// The largest share a weight may have: the table tool refuses a weight whose share is above
// it, and a pick counts a larger one (from tables it did not check) as this much.
inline constexpr std::int64_t kMaxWeightShare = 2147483647;

// ceil(weight) as a share, at most kMaxWeightShare; a negative or NaN weight has none.
inline std::int64_t WeightShare(float weight) {
  if (!(weight > 0.0f)) return 0;
  if (!(weight <= static_cast<float>(kMaxWeightShare))) return kMaxWeightShare;
  return std::min(static_cast<std::int64_t>(std::ceil(weight)), kMaxWeightShare);
}
inline std::int64_t WeightShare(int weight) { return weight > 0 ? weight : 0; }

// The index picked among `count` entries, whose weight `weightAt(i)` returns.
template <class WeightAt>
std::optional<std::size_t> PickByWeight(float r, float total, std::size_t count, WeightAt weightAt) {
  const float scaled = r == 0.0f ? 1.0f : std::ceil(r * total);
  // Below 1 (or NaN) nothing is picked; beyond 2^62 no sum of shares reaches it.
  if (!(scaled >= 1.0f) || scaled > 4.6e18f) return std::nullopt;
  const std::int64_t target = static_cast<std::int64_t>(scaled);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t share = WeightShare(weightAt(i));
    if (sum < target && target <= sum + share) return i;
    sum += share;
  }
  return std::nullopt;
}
