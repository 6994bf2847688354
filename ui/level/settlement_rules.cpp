/*
 * Turns a level row's text and counts into gifts, ratios and whole percentages, with free
 * functions that keep no state. The two parsers split comma lists and return nullopt on malformed
 * text; parsed stages go on to GiftCount and TimeMarker, parsed gifts to ConvertEarlierDiamonds.
 * The three percentage functions share one path: a quotient is bounded as a float and only then
 * rounded to an int by Percent.
 */
#include "ui/level/settlement_rules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "data/rules/level_formula.hpp"

namespace settlement {

namespace {

constexpr float kLowestBeyond = 0.3f;

// The returned views point into `text`, so its characters must outlive them. Empty parts are kept:
// "60,,10" gives three parts, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Without the `end` test "60%" would pass as 60. A number too large for int is rejected through
  // `error`.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int Percent(float share) { return RoundHalfToEven(100.0f * share); }

// Upper bound first, then the lower one; a share that is not a number takes the lower bound.
float ClampShare(float share, float lowest) {
  // With the share as first argument, std::min and std::max would both hand a NaN on, so it is
  // caught before them.
  if (std::isnan(share)) return lowest;
  return std::max(std::min(share, 1.0f), lowest);
}

}  // namespace

std::optional<std::array<float, 3>> ParseStages(std::string_view dropTime) {
  const std::vector<std::string_view> parts = Split(dropTime);
  if (parts.size() != 3) return std::nullopt;
  std::array<float, 3> stages{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<int> percent = ParseInt(parts[i]);
    if (!percent) return std::nullopt;
    stages[i] = static_cast<float>(*percent) / 100.0f;
  }
  return stages;
}

std::optional<std::array<Gift, 3>> ParseGifts(std::string_view dropType, std::string_view dropId) {
  const std::vector<std::string_view> kinds = Split(dropType);
  const std::vector<std::string_view> ids = Split(dropId);
  if (kinds.size() < 3 || ids.size() < 3) return std::nullopt;
  std::array<Gift, 3> gifts{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<int> kind = ParseInt(kinds[i]);
    if (!kind) return std::nullopt;
    // The id is copied because the parts are only views into the caller's text. Its spaces stay;
    // ParseInt strips them later if the amount is read.
    gifts[i] = {static_cast<ItemType>(*kind), std::string(ids[i])};
  }
  return gifts;
}

float TimeLeftRatio(float maxTime, int usedSeconds) {
  if (maxTime == 0) return std::nanf("");
  return (maxTime - static_cast<float>(usedSeconds)) / maxTime;
}

// The tests run from the top, so the stages have to fall from first to last. With 0.6, 0.3 and
// 0.1, a ratio of 0.45 misses the first, reaches the second and gives 2.
int GiftCount(float q, const std::array<float, 3>& stages) {
  if (q >= stages[0]) return 3;
  if (q >= stages[1]) return 2;
  return 1;
}

float TimeMarker(float q, int gifts, float stage3) {
  if (gifts >= 2) return q;
  // Once more time is used than the row allows, q is negative; the marker then rests at stage 3.
  return std::isnan(q) ? stage3 : std::max(q, stage3);
}

void ConvertEarlierDiamonds(std::array<Gift, 3>& gifts, int lastResult, int diamondChangeCoinRatio) {
  for (int i = 1; i <= 3; ++i) {
    Gift& gift = gifts[static_cast<std::size_t>(i - 1)];
    // A last result of 2 passes for gifts 2 and 3 but not for gift 1, which keeps its diamonds.
    if (lastResult < 4 - i || gift.kind != ItemType::Diamond) continue;
    // An id that is no integer counts as 0. With a ratio of 10, "20" diamonds become "200" coins,
    // and the new kind keeps a second call from converting them again.
    const int diamonds = ParseInt(gift.id).value_or(0);
    gift = {ItemType::Coin, std::to_string(diamonds * diamondChangeCoinRatio)};
  }
}

int TimeBeyond(float usedTime, float maxTime) {
  if (maxTime <= 0) return Percent(kLowestBeyond);
  // Having 30% of the time left is enough for the full share. Of 100 seconds, 85 used leave 15 /
  // 30 = 0.5, which gives 50.
  return Percent(ClampShare((maxTime - usedTime) / (0.3f * maxTime), kLowestBeyond));
}

int KillBeyond(int killNum, float maxEnemy) {
  if (maxEnemy <= 0) return Percent(kLowestBeyond);
  return Percent(ClampShare(static_cast<float>(killNum) / (2.0f * maxEnemy), kLowestBeyond));
}

int TreasureBeyond(int treasureOpenNum, float maxTreasure) {
  // The negated comparison also sends a NaN maximum to 0, which `<= 0` would let through.
  if (!(5.0f * maxTreasure > 0)) return 0;
  return Percent(std::min(static_cast<float>(treasureOpenNum) / (5.0f * maxTreasure), 1.0f));
}

}  // namespace settlement
