/*
 * Checks PickByWeight, which turns a random value r from 0 to 1 into the index of an entry, or
 * into nullopt. The target is r times the total, rounded up and at least 1; the walk adds up the
 * weights, each rounded up to a whole share, and stops at the first entry whose running sum
 * reaches the target. Pick passes weights and total separately, so a test can make them disagree.
 */
#include "data/pools/weighted_pick.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Shares 2, 1, 3, 3 (9) against a total of 8: targets 1-2 pick 0, 3 picks 1, 4-6 pick 2,
// 7-8 pick 3.
const std::vector<float> kWeights = {2.0f, 0.5f, 3.0f, 2.5f};
// The sum of the raw weights. The highest target is therefore 8, and the ninth share is never
// reached.
constexpr float kTotal = 8.0f;

std::optional<std::size_t> Pick(float r, const std::vector<float>& weights = kWeights, float total = kTotal) {
  return PickByWeight(r, total, weights.size(), [&](std::size_t i) { return weights[i]; });
}

TEST(WeightedPickTest, TargetsFallOnTheSharesWithTheirUpperEdgeIncluded) {
  const std::pair<float, std::optional<std::size_t>> cases[] = {
      {0.0f, 0},                   // r of 0: the lowest target, 1
      {0.0625f, 0},                // 0.5 -> 1
      {0.25f, 0},                  // exactly 2: the first share's upper edge
      {0.2500001f, 1},             // just above: 3
      {0.375f, 1},                 // exactly 3
      {0.5f, 2},                   // exactly 4: the next share's lower edge
      {0.75f, 2},                  // exactly 6
      {0.7500001f, 3}, {1.0f, 3},  // the whole total
  };
  for (const auto& [r, expected] : cases) EXPECT_EQ(Pick(r), expected) << r;
}

TEST(WeightedPickTest, ZeroWeightsAreNeverPickedAndSmallOnesCountAsOne) {
  // The shares are 0, 1, 0 and 1, so target 1 falls on index 1 and target 2 on index 3.
  const std::vector<float> weights = {0.0f, 0.2f, 0.0f, 1.0f};
  EXPECT_EQ(Pick(0.5f, weights, 1.2f), 1u);  // 0.6 -> 1
  EXPECT_EQ(Pick(1.0f, weights, 1.2f), 3u);  // 1.2 -> 2
}

TEST(WeightedPickTest, AnROfZeroPicksTheFirstEntryOfPositiveWeight) {
  struct Case {
    const char* name;
    std::vector<float> weights;
    float total;
    std::optional<std::size_t> picked;
  };
  const Case cases[] = {
      {"the first entry", {2.0f, 1.0f}, 3.0f, 0},         {"past zero weights", {0.0f, 0.0f, 4.0f, 1.0f}, 5.0f, 2},
      {"past a negative weight", {-2.0f, 0.3f}, 0.3f, 1}, {"no positive weight", {0.0f, 0.0f}, 0.0f, std::nullopt},
      {"an empty list", {}, 0.0f, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Pick(0.0f, c.weights, c.total), c.picked) << c.name;
}

TEST(WeightedPickTest, NothingMatchesAnEmptyListOrATotalBeyondTheShares) {
  EXPECT_EQ(Pick(0.5f, {}, 0.0f), std::nullopt);
  EXPECT_EQ(Pick(1.0f, {}, 5.0f), std::nullopt);
  // The shares end at 2 and the target is 3, so the walk runs out and doesn't fall back to the
  // last entry.
  EXPECT_EQ(Pick(1.0f, {1.0f, 1.0f}, 3.0f), std::nullopt);
  EXPECT_EQ(Pick(0.5f, {-3.0f, 1.0f}, 1.0f), 1u);  // a negative weight has no share
}

TEST(WeightedPickTest, IntegerWeightsAreTheirOwnShares) {
  const std::vector<int> weights = {60, 30, 8, 2};
  const auto pick = [&](float r) {
    return PickByWeight(r, 100.0f, weights.size(), [&](std::size_t i) { return weights[i]; });
  };
  EXPECT_EQ(pick(0.5f), 0u);
  // The smallest excess over a whole number moves the target up by one, here past the first
  // entry's edge at 60.
  EXPECT_EQ(pick(0.6f), 1u);  // 0.6f * 100 is 60.000004 in float: target 61
  EXPECT_EQ(pick(0.9f), 1u);
  EXPECT_EQ(pick(0.98f), 2u);
  EXPECT_EQ(pick(0.99f), 3u);
}

}  // namespace
