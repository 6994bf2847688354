// The settlement's arithmetic: the stages of a row, the gifts a time earns, the time marker,
// the diamonds of an earlier clear paid as coins, and the three "beyond" shares with their
// bounds, also for rows without time, enemies or chests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/level/settlement_rules.hpp"

namespace {

using settlement::Gift;

TEST(SettlementRulesTest, StagesNeedExactlyThreeIntegers) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"60,30,10", true}, {"60,30", false}, {"60,30,10,5", false}, {"60,x,10", false}, {"", false}, {"60,,10", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto stages = settlement::ParseStages(c.text);
    // A fatal check, because the lines below dereference the optional, and reading an empty one is
    // undefined behaviour.
    ASSERT_EQ(stages.has_value(), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ((*stages)[0], 0.6f);
      EXPECT_FLOAT_EQ((*stages)[2], 0.1f);
    }
  }
}

// The ratio is the unused share of the time: 41 used of 100 leaves 0.59, just under stage 1, hence
// two gifts. A stage counts as reached when the ratio equals it, and one gift is the least a row
// gives, even with a time of zero.
TEST(SettlementRulesTest, TheTimeLeftEarnsGiftsAtTheStagesAndPlacesTheMarker) {
  const std::array<float, 3> stages{0.6f, 0.3f, 0.1f};
  const struct {
    float maxTime;
    int used;
    int gifts;
    float marker;
  } cases[] = {
      {100, 40, 3, 0.6f},    // exactly stage 1
      {100, 41, 2, 0.59f},
      {100, 70, 2, 0.3f},    // exactly stage 2
      {100, 71, 1, 0.29f},   // one gift: the marker at its place above stage 3
      {100, 95, 1, 0.1f},    // below stage 3: on the stage-3 marker
      {100, 150, 1, 0.1f},   // no time left
      {0, 10, 1, 0.1f},      // a row without time
      {0, 0, 1, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxTime) + " / " + std::to_string(c.used));
    const float q = settlement::TimeLeftRatio(c.maxTime, c.used);
    const int gifts = settlement::GiftCount(q, stages);
    EXPECT_EQ(gifts, c.gifts);
    // The marker takes the gift count as well as the ratio, so both come from the same q. The
    // tolerance absorbs float rounding in the subtraction and division.
    EXPECT_NEAR(settlement::TimeMarker(q, gifts, stages[2]), c.marker, 1e-5f);
  }
}

// Gifts are earned from the last one backwards. With a last result of 1 only the third gift is
// converted, 2 diamonds at 40 coins each giving "80"; a result of 2 adds the second, 3 * 40 = 120.
TEST(SettlementRulesTest, DiamondGiftsEarnedAtTheLastClearPayCoins) {
  // ConvertEarlierDiamonds changes the array in place, so every case starts from a freshly built
  // set.
  const auto gifts = [] {
    return std::array<Gift, 3>{Gift{ItemType::Diamond, "5"}, Gift{ItemType::Diamond, "3"}, Gift{ItemType::Diamond, "2"}};
  };
  const struct {
    int lastResult;
    const char* ids[3];
    ItemType kinds[3];
  } cases[] = {
      {0, {"5", "3", "2"}, {ItemType::Diamond, ItemType::Diamond, ItemType::Diamond}},
      {1, {"5", "3", "80"}, {ItemType::Diamond, ItemType::Diamond, ItemType::Coin}},
      {2, {"5", "120", "80"}, {ItemType::Diamond, ItemType::Coin, ItemType::Coin}},
      {3, {"200", "120", "80"}, {ItemType::Coin, ItemType::Coin, ItemType::Coin}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastResult);
    auto g = gifts();
    settlement::ConvertEarlierDiamonds(g, c.lastResult, 40);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g[i].kind, c.kinds[i]) << "gift " << i + 1;
      EXPECT_EQ(g[i].id, c.ids[i]) << "gift " << i + 1;
    }
  }
  std::array<Gift, 3> others{Gift{ItemType::Coin, "50"}, Gift{ItemType::Helmet, "1001"}, Gift{ItemType::Skill, "1024"}};
  // A last result of 3 covers all three positions, so here the kind alone keeps the gifts
  // unchanged.
  settlement::ConvertEarlierDiamonds(others, 3, 40);
  EXPECT_EQ(others[0].id, "50") << "gold, equipment and skills are not converted";
  EXPECT_EQ(others[1].kind, ItemType::Helmet);
}

// Time compares the share left with 30 %: 92.5 used of 100 leaves 7.5, a quarter, which the floor
// lifts from 25 to 30. Kills are measured against twice the level's number and chests against five
// times it, so 5 of 4 * 5 gives 25. A zero divisor yields the lower bound, 30 or 0.
TEST(SettlementRulesTest, BeyondSharesStayInTheirBoundsAndNeverShowNaN) {
  const struct {
    const char* what;
    int shown;
    int expected;
  } cases[] = {
      {"time: all the time left", settlement::TimeBeyond(0, 100), 100},
      {"time: a quarter of the span left", settlement::TimeBeyond(92.5f, 100), 30},
      {"time: 15 s of 30 % left", settlement::TimeBeyond(85, 100), 50},
      {"time: over the limit", settlement::TimeBeyond(150, 100), 30},
      {"time: a row without time", settlement::TimeBeyond(0, 0), 30},
      {"time: a row without time, some used", settlement::TimeBeyond(12, 0), 30},
      {"kills: none", settlement::KillBeyond(0, 10), 30},
      {"kills: half of twice the level", settlement::KillBeyond(10, 10), 50},
      {"kills: more than twice", settlement::KillBeyond(25, 10), 100},
      {"kills: a row without enemies", settlement::KillBeyond(0, 0), 30},
      {"kills: a row without enemies, some killed", settlement::KillBeyond(3, 0), 30},
      {"chests: none", settlement::TreasureBeyond(0, 4), 0},
      {"chests: a quarter", settlement::TreasureBeyond(5, 4), 25},
      {"chests: more than five times", settlement::TreasureBeyond(30, 4), 100},
      {"chests: a row without chests", settlement::TreasureBeyond(2, 0), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}

}  // namespace
