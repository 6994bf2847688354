/*
 * Checks how the manager turns config tables into drop pools, prize lists and skill slots, and how
 * it picks from them by weight. The fixture writes small tables as text, InitTempData builds the
 * pools from them, GenEquipDropList narrows the pools to one level's lists and totals, and the
 * pick methods choose from those with a scripted random value. That order matters: a level loaded
 * before InitTempData finds empty pools, and running InitTempData again clears the level's lists.
 * The last test runs the same path on the shipped tables.
 */
#include "data/pools/game_temp_data_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/record_util.hpp"
#include "tests/data/config/table_test_support.hpp"

namespace {

using Keys = std::vector<std::string>;
using Prizes = std::vector<DrawData>;

// Builds the level row directly instead of through the LevelInfoTemplate table. The pools are a
// comma-separated text such as "1,2".
LevelInfoTemplate LevelWithPools(std::string dropPool) {
  LevelInfoTemplate level;
  level.key = "10001";
  level.DropPool = std::move(dropPool);
  return level;
}

// HelmetTemplate stands in for armor and arms too, since the three tables have the same columns.
// Columns not named here stay empty.
std::string Equipment(std::string_view key, std::string_view weight, std::string_view pool, std::string_view rare) {
  return RowText<HelmetTemplate>(key, {{"weight", weight}, {"DropPool", pool}, {"rare", rare}});
}

std::string Skill(std::string_view key, std::string_view slot, std::string_view type, std::string_view unlockType,
                  std::string_view rare = "0") {
  return RowText<PlayerSkillTemplate>(key,
                                      {{"slot", slot}, {"type", type}, {"unlockType", unlockType}, {"rare", rare}});
}

class PoolsTest : public TableTest {
 protected:
  void SetUp() override {
    // The base class installs the in-memory text source, which reads texts_ at each request, so
    // the tables can be filled in afterwards.
    TableTest::SetUp();
    GameSetting::SetInstance(GameSetting{});
    // The helmets of the example: A and B in pool 1, C in pool 2; D of rarity 3 in pool 3.
    texts_["HelmetTemplate"] = JoinRows({Equipment("A", "2", "1", "0"), Equipment("B", "0.5", "1", "1"),
                                         Equipment("C", "3", "2", "2"), Equipment("D", "1", "3", "3")});
    // R2 has weight 0: it still belongs to its pool and to the prizes, but a weighted pick never
    // returns it.
    texts_["ArmorTemplate"] = JoinRows({Equipment("R1", "4", "2", "1"), Equipment("R2", "0", "2", "0")});
    // W2 weighs less than 1, which covers the rounding up of small weights to a share of 1.
    texts_["ArmsTemplate"] = JoinRows({Equipment("W1", "1", "1", "2"), Equipment("W2", "0.2", "3", "0")});
    // The weights add up to 60 + 30 + 0 + 8 + 2 = 100. The row of weight 0 sits in the middle, so
    // a pick has to pass over it to reach rows 3 and 4.
    texts_["DrawCoinTemplate"] = JoinRows({
        RowText<DrawCoinTemplate>("1", {{"weight", "60"}, {"num", "30"}}),
        RowText<DrawCoinTemplate>("2", {{"weight", "30"}, {"num", "60"}}),
        RowText<DrawCoinTemplate>("none", {{"weight", "0"}, {"num", "999"}}),
        RowText<DrawCoinTemplate>("3", {{"weight", "8"}, {"num", "150"}}),
        RowText<DrawCoinTemplate>("4", {{"weight", "2"}, {"num", "500"}}),
    });
    // Slot -1 in the middle ends the walk at that row.
    texts_["PlayerSkillTemplate"] =
        JoinRows({Skill("s0", "0", "0", "0"), Skill("s1", "1", "1", "1", "1"), Skill("s1b", "1", "3", "0"),
                  Skill("counter", "2", "4", "1", "2"), Skill("block", "-1", "5", "1"), Skill("late", "2", "1", "1"),
                  Skill("late2", "3", "4", "1")});
    pools_ = GameTempDataManager::Instance();
  }

  // The keys picked with the scripted random values, "-" for none.
  template <class Pick>
  Keys PickEach(std::initializer_list<float> values, Pick pick) {
    Keys out;
    for (float r : values) {
      // One value is scripted right before each pick, so every result belongs to its own r.
      world_.random().Script({r});
      const auto* row = pick();
      out.push_back(row ? row->key : "-");
    }
    return out;
  }

  // A level row naming the pools, as a level load hands it over.
  void LoadLevel(std::string dropPool) {
    // The row is kept in the fixture because the manager receives a pointer to it.
    level_ = LevelWithPools(std::move(dropPool));
    pools_->GenEquipDropList(&level_);
  }

  GameTempDataManager* pools_ = nullptr;
  LevelInfoTemplate level_;
};

TEST_F(PoolsTest, IsTheWorldsOneManager) {
  ASSERT_NE(pools_, nullptr);
  EXPECT_EQ(GameTempDataManager::Instance(), pools_);
  EXPECT_EQ(pools_->gameObject()->name(), "(singleton) GameTempDataManager");
}

TEST_F(PoolsTest, ANewManagerHasEmptyPools) {
  // Getting the manager builds nothing; the pools stay empty until InitTempData runs.
  EXPECT_TRUE(pools_->dropHelmetPool.empty() && pools_->drawOrdinaryList.empty() && pools_->skillSlotDict.empty());
  EXPECT_EQ(pools_->totalDrawCoinWeight, 0.0f);
  EXPECT_EQ(pools_->defenceSkillId, "");
}

TEST_F(PoolsTest, DropPoolsFileEveryItemUnderItsPoolInTableOrder) {
  pools_->InitTempData();
  EXPECT_EQ(pools_->dropHelmetPool.size(), 3u);
  EXPECT_EQ(*pools_->dropHelmetPool.Find("1"), (Keys{"A", "B"}));
  EXPECT_EQ(*pools_->dropHelmetPool.Find("2"), Keys{"C"});
  EXPECT_EQ(*pools_->dropHelmetPool.Find("3"), Keys{"D"});  // rarity 3: pooled, never drawn
  // R2 is listed despite its weight of 0; weights play no part in the pools.
  EXPECT_EQ(*pools_->dropArmorPool.Find("2"), (Keys{"R1", "R2"}));
  EXPECT_EQ(pools_->totalDrawCoinWeight, 100.0f);
}

// Rarity 0, 1 and 2 lead to the ordinary, rare and epic list, and D of rarity 3 to none. Each list
// runs helmets, armor, arms, then skills. Of the skills, s0 and s1b are left out by their
// unlockType of 0, and block is left out although its unlockType is 1, because its slot ends the
// walk.
TEST_F(PoolsTest, GachaPrizesByRarity) {
  pools_->InitTempData();
  EXPECT_EQ(pools_->drawOrdinaryList,
            (Prizes{{ItemType::Helmet, "A"}, {ItemType::Armor, "R2"}, {ItemType::Arms, "W2"}}));
  EXPECT_EQ(pools_->drawRareList, (Prizes{{ItemType::Helmet, "B"}, {ItemType::Armor, "R1"}, {ItemType::Skill, "s1"}}));
  EXPECT_EQ(pools_->drawEpicList,
            (Prizes{{ItemType::Helmet, "C"}, {ItemType::Arms, "W1"}, {ItemType::Skill, "counter"}}));
}

TEST_F(PoolsTest, TheSkillWalkStopsAtTheFirstSlotBelowZero) {
  pools_->InitTempData();
  ASSERT_EQ(pools_->skillSlotDict.size(), 3u);
  // Find returns null for a slot without skills, so this helper may be asked just for slots that
  // exist.
  const auto keys = [&](int slot) {
    Keys out;
    for (const PlayerSkillTemplate* row : *pools_->skillSlotDict.Find(slot)) out.push_back(row->key);
    return out;
  };
  EXPECT_EQ(keys(0), Keys{"s0"});
  // Skills that share a slot are kept together in table order.
  EXPECT_EQ(keys(1), (Keys{"s1", "s1b"}));
  EXPECT_EQ(keys(2), Keys{"counter"});  // "late" comes after the stop
  EXPECT_EQ(pools_->skillSlotDict.Find(3), nullptr);
  // The id comes from the row of type 5, and that row is missing from the slots because its own
  // slot is -1.
  EXPECT_EQ(pools_->defenceSkillId, "block");    // the row that ends the walk counts
  EXPECT_EQ(pools_->counterSkillId, "counter");  // "late2" was never walked
}

// InitTempData must rebuild and not append: appending would leave four skills in slot 1 and a coin
// weight of 200.
TEST_F(PoolsTest, RunningInitTwiceGivesTheSamePools) {
  pools_->InitTempData();
  LoadLevel("1,2");
  // This and the prize list below are copies, so the second run can't change what it is compared
  // with.
  const GameTempDataManager::DropPool helmets = pools_->dropHelmetPool;
  const Prizes rare = pools_->drawRareList;
  pools_->InitTempData();
  EXPECT_EQ(pools_->dropHelmetPool, helmets);
  EXPECT_EQ(pools_->drawRareList, rare);
  EXPECT_EQ(pools_->skillSlotDict.size(), 3u);
  EXPECT_EQ(pools_->skillSlotDict.Find(1)->size(), 2u);
  EXPECT_EQ(pools_->totalDrawCoinWeight, 100.0f);
  // The level's lists go with it until the next level load builds them.
  EXPECT_TRUE(pools_->dropHelmetList.empty());
  EXPECT_EQ(pools_->totalHelmetWeight, 0.0f);
}

TEST_F(PoolsTest, ALevelListsItsPoolsItemsOnceWithTheirTotals) {
  pools_->InitTempData();
  // Pool 1 is named twice, yet A and B are listed and weighed once.
  LoadLevel("1,2,1");
  EXPECT_EQ(pools_->dropHelmetList, (Keys{"A", "B", "C"}));
  // The total adds the raw weights, 2 + 0.5 + 3, not the rounded shares, which would give 6.
  EXPECT_EQ(pools_->totalHelmetWeight, 5.5f);
  EXPECT_EQ(pools_->dropArmorList, (Keys{"R1", "R2"}));
  EXPECT_EQ(pools_->totalArmorWeight, 4.0f);
  EXPECT_EQ(pools_->dropArmsList, Keys{"W1"});
  EXPECT_EQ(pools_->totalArmsWeight, 1.0f);

  Keys lines;
  for (const engine::LogLine& line : log_.lines()) lines.push_back(line.text);
  // The whole log is compared, so InitTempData has to stay silent and each list writes one line,
  // in this order.
  EXPECT_EQ(lines, (Keys{"dropHelmetList length:3", "dropArmorList length:2", "dropArmsList length:1"}));
}

// Shares 2, 1, 3 against 5.5: targets 1-2 give A, 3 gives B, 4-6 give C.
TEST_F(PoolsTest, TheHelmetPickOfTheExample) {
  pools_->InitTempData();
  LoadLevel("1,2");
  // The target is r times 5.5, rounded up and at least 1: 0.3 gives 1.65 and so 2, which is A; 0.5
  // gives 2.75 and so 3, which is B; 0.6 gives 3.3 and so 4, which is C.
  EXPECT_EQ(PickEach({0.0f, 0.1f, 0.3f, 0.5f, 0.6f, 0.9f, 1.0f}, [&] { return pools_->ChooseRandomHelmetByWeight(); }),
            (Keys{"A", "A", "A", "B", "C", "C", "C"}));
}

TEST_F(PoolsTest, ArmorAndArmsPicksUseTheirOwnLists) {
  pools_->InitTempData();
  LoadLevel("2,3");
  // Armor: R1 share 4, R2 share 0. Arms: W2 alone, weight 0.2 as a share of 1.
  EXPECT_EQ(PickEach({0.01f, 1.0f}, [&] { return pools_->ChooseRandomArmorByWeight(); }), (Keys{"R1", "R1"}));
  // With a total of 0.2 every r rounds up to target 1, which W2's share of 1 covers.
  EXPECT_EQ(PickEach({0.0f, 0.5f, 1.0f}, [&] { return pools_->ChooseRandomArmsByWeight(); }), (Keys{"W2", "W2", "W2"}));
}

// No level is loaded, since this pick uses the coin table and the total from InitTempData. The
// running sums are 60, 90, 90, 98 and 100, so 0.9 still falls on row 2, while 0.9001 gives target
// 91 and passes the row of weight 0 to reach row 3.
TEST_F(PoolsTest, TheGoldPrizePickWalksEveryRowWithItsIntegerWeight) {
  pools_->InitTempData();
  // Shares 60, 30, 0, 8, 2 of 100; 0.9 is exactly 90 and 0.98 exactly 98 in float.
  EXPECT_EQ(PickEach({0.0f, 0.5f, 0.9f, 0.9001f, 0.98f, 0.99f, 1.0f}, [&] { return pools_->ChooseDrawCoinByWeight(); }),
            (Keys{"1", "1", "2", "3", "3", "4", "4"}));
}

TEST_F(PoolsTest, APoolThatNoItemHasGivesEmptyListsAndNoPicks) {
  pools_->InitTempData();
  LoadLevel("7");
  EXPECT_TRUE(pools_->dropHelmetList.empty() && pools_->dropArmorList.empty() && pools_->dropArmsList.empty());
  EXPECT_EQ(pools_->totalHelmetWeight + pools_->totalArmorWeight + pools_->totalArmsWeight, 0.0f);
  // Even the highest r yields no row when the list is empty; the pick returns null.
  EXPECT_EQ(PickEach({1.0f}, [&] { return pools_->ChooseRandomHelmetByWeight(); }), Keys{"-"});
}

TEST_F(PoolsTest, AnotherLevelReplacesTheListsAndALevelWithoutARowKeepsThem) {
  pools_->InitTempData();
  LoadLevel("1");
  LoadLevel("2");
  EXPECT_EQ(pools_->dropHelmetList, Keys{"C"});
  EXPECT_EQ(pools_->totalHelmetWeight, 3.0f);
  // Pool 2 holds no arms, so W1 from the previous level must be gone.
  EXPECT_TRUE(pools_->dropArmsList.empty());
  // A null level is accepted and leaves the current lists as they are.
  pools_->GenEquipDropList(nullptr);
  EXPECT_EQ(pools_->dropHelmetList, Keys{"C"});
}

TEST_F(PoolsTest, ALevelBeforeAnyInitDropsNothing) {
  LoadLevel("1,2");
  EXPECT_TRUE(pools_->dropHelmetList.empty());
  EXPECT_EQ(PickEach({0.5f, 1.0f}, [&] { return pools_->ChooseRandomHelmetByWeight(); }), (Keys{"-", "-"}));
}

TEST_F(PoolsTest, AddDrawDataDropsOtherRarities) {
  // Rarities outside 0 to 2 are dropped without filing the prize anywhere, on both sides of the
  // range.
  pools_->AddDrawData(3, DrawData(ItemType::Helmet, "x"));
  pools_->AddDrawData(-1, DrawData(ItemType::Helmet, "y"));
  pools_->AddDrawData(1, DrawData(ItemType::Skill, "z"));
  EXPECT_TRUE(pools_->drawOrdinaryList.empty() && pools_->drawEpicList.empty());
  EXPECT_EQ(pools_->drawRareList, (Prizes{{ItemType::Skill, "z"}}));
}

TEST_F(PoolsTest, TheRealCoinDrawChanceGrowsWithTheLevelUpToFifty) {
  RecordUtil::LoadData();
  // The chance is the given one times level / 50, with the level capped at 50: 10 * 25 / 50 = 5,
  // and level 60 gives the same 10 as level 50.
  const std::pair<int, float> cases[] = {{1, 0.2f}, {25, 5.0f}, {50, 10.0f}, {60, 10.0f}};
  for (const auto& [level, chance] : cases) {
    RecordUtil::playerData()->level = level;
    EXPECT_FLOAT_EQ(pools_->GetRealCoinDrawProb(10.0f), chance) << level;
  }
}

// The shipped tables, as built beside the test program.
TEST(PoolsContentTest, TheShippedPrizesSlotsAndLevelLists) {
  engine::World world;
  // The capture starts before any table is read, so the check at the end also covers errors from
  // loading.
  engine::LogCapture log(world.log());
  GameSetting::SetInstance(GameSetting{});
  GameTempDataManager* pools = GameTempDataManager::Instance();
  pools->InitTempData();

  // Writes a prize as the number of its ItemType and its id. The prefix is needed because helmets,
  // armor and arms reuse the same ids, and it ties the expected lists to the enum's numeric
  // values.
  const auto kinds = [](const Prizes& prizes) {
    Keys out;
    for (const DrawData& p : prizes) out.push_back(std::to_string(static_cast<int>(p.itemType)) + ":" + p.itemId);
    return out;
  };
  EXPECT_EQ(kinds(pools->drawOrdinaryList),
            (Keys{"3:1001", "3:1002", "4:1001", "4:1002", "5:1001", "5:1002", "6:1021"}));
  EXPECT_EQ(kinds(pools->drawRareList),
            (Keys{"3:1003", "3:1004", "4:1003", "4:1004", "5:1003", "5:1004", "6:1012", "6:1022", "6:1023"}));
  EXPECT_EQ(kinds(pools->drawEpicList), (Keys{"3:1005", "4:1005", "5:1005", "6:1024", "6:1025"}));

  Keys slots;
  for (const auto& [slot, rows] : pools->skillSlotDict)
    for (const PlayerSkillTemplate* row : rows) slots.push_back(std::to_string(slot) + ":" + row->key);
  EXPECT_EQ(slots, (Keys{"0:1011", "0:1012", "1:1001", "1:1021", "2:1002", "2:1022", "3:1003", "3:1023", "4:1004",
                         "4:1024", "4:1025"}));
  // This id is in none of the slots above, because its row is the one that ends the walk.
  EXPECT_EQ(pools->defenceSkillId, "1005");
  EXPECT_EQ(pools->counterSkillId, "");  // the counter row lies beyond the end of the walk
  EXPECT_EQ(pools->totalDrawCoinWeight, 100.0f);

  pools->GenEquipDropList(LevelInfoTemplate::Tem("10002"));
  EXPECT_EQ(pools->dropHelmetList, (Keys{"1002", "1003"}));
  EXPECT_EQ(pools->totalHelmetWeight, 15.0f);
  for (const engine::LogLine& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
