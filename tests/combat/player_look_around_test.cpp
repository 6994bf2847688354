// What the hero does with its neighbours on arriving: fights, chests, story points and doors,
// in the fixed order, and which of them holds it where it stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/enemy.hpp"
#include "data/config/main_story_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/testing/driver.hpp"
#include "level/objects/door.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/story_panel.hpp"

namespace {

using namespace hero_walk_test;

// The hero at (2, 2) facing Up on a road running west to east, so that with nothing around it
// waits at the fork of (1, 2) and (3, 2).
constexpr GridPos kHero{2, 2};
constexpr GridPos kAbove{2, 3}, kBelow{2, 1}, kLeft{1, 2}, kRight{3, 2};

nlohmann::json CrossRoad(const nlohmann::json& around) {
  return Join(Roads({kHero, kLeft, kRight, {0, 2}, {4, 2}}), around);
}

struct OrderCase {
  std::string name;
  nlohmann::json around;
  bool openChestBelow;       // the chest below counts as already opened
  bool fights;               // a fight starts with the enemy above
  bool storyOpens;           // the story point's text opens
  bool goesOn;               // the door and road steps ran: the arrows show
};

class LookAroundOrder : public HeroWalkTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LookAroundOrder, TheLastNeighbourMetDecidesAndAStartedFightEndsTheLook) {
  const OrderCase& c = GetParam();
  Play(kHero, CrossRoad(c.around), kLevel, [&] {
    if (c.openChestBelow) ObjectAt<Treasure>(kBelow)->isOpen = true;
  });
  d_.Frames(1);
  Enemy* foe = ObjectAt<Enemy>(kAbove);
  EXPECT_EQ(Fights().isInFighting, c.fights);
  if (c.fights) {
    EXPECT_EQ(Fights().enemyInFight.get(), foe);
  }
  EXPECT_EQ(PanelsNamed("StoryPanel"), c.storyOpens ? 1 : 0);
  EXPECT_EQ(ChooserShown(), c.goesOn);
  EXPECT_EQ(HeroCell(), kHero) << "the hero never walks off";
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, LookAroundOrder,
    ::testing::Values(
        // The fight ends the look-around: the story point waits for the look after the fight.
        OrderCase{"EnemyAboveStoryLeft", nlohmann::json::array({EnemyAt(kAbove), StoryAt(kLeft, "101")}),
                  false, true, false, false},
        OrderCase{"EnemyAboveOpenChestBelow", nlohmann::json::array({EnemyAt(kAbove), ChestAt(kBelow, 0)}), true,
                  true, false, false},
        OrderCase{"StoryAboveOpenChestBelow", nlohmann::json::array({StoryAt(kAbove, "101"), ChestAt(kBelow, 0)}),
                  true, false, true, true},
        OrderCase{"OpenChestBelowAlone", nlohmann::json::array({ChestAt(kBelow, 0)}), true, false, false, true},
        OrderCase{"StoryAboveAlone", nlohmann::json::array({StoryAt(kAbove, "101")}), false, false, true, false}),
    [](const ::testing::TestParamInfo<OrderCase>& p) { return p.param.name; });

class LookAroundTest : public HeroWalkTest {};

TEST_F(LookAroundTest, AfterTheFightTheHeroLooksAgainAndGoesOn) {
  Play(kHero, CrossRoad(nlohmann::json::array({EnemyAt(kAbove)})));
  ASSERT_TRUE(Fights().isInFighting);
  EXPECT_FALSE(Hero()->enableMoveHandle);
  ASSERT_TRUE(WinFightByTaps());
  // The loot flies in, then the hero looks around again and waits at the fork.
  ASSERT_TRUE(d_.RunUntil([&] { return Waiting(); }, 15));
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(kAbove.x, kAbove.y), nullptr);
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
}

struct ChestCase {
  std::string name;
  int needKey;
  int keysHeld;
  bool opens;
  int keysLeft;
};

class ChestOpening : public HeroWalkTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestOpening, OnlyAChestThatNeedsAKeySpendsOne) {
  const ChestCase& c = GetParam();
  Play(kHero, CrossRoad(nlohmann::json::array({ChestAt(kAbove, c.needKey)})), kLevel,
       [&] { RecordUtil::levelData()->treasureKeyNum = c.keysHeld; });
  Treasure* chest = ObjectAt<Treasure>(kAbove);
  ASSERT_NE(chest, nullptr);
  // Opened or not, the hero goes on: after the loot, or a second later passing over chests.
  EXPECT_TRUE(d_.RunUntil([&] { return ChooserShown(); }, 10));
  EXPECT_EQ(chest->isOpen, c.opens);
  EXPECT_EQ(RecordUtil::levelData()->treasureKeyNum, c.keysLeft);
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_FALSE(Fights().isInTreasueOpen);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChestOpening,
                         ::testing::Values(ChestCase{"FreeChestKeepsTheKey", 0, 1, true, 1},
                                           ChestCase{"FreeChestWithoutKeys", 0, 0, true, 0},
                                           ChestCase{"LockedChestTakesAKey", 1, 2, true, 1},
                                           ChestCase{"LockedChestWithoutAKeyStaysShut", 1, 0, false, 0}),
                         [](const ::testing::TestParamInfo<ChestCase>& p) { return p.param.name; });

TEST_F(LookAroundTest, ALockedDoorIsTriedOnceThenPassedOver) {
  Play(kHero, CrossRoad(nlohmann::json::array({DoorAt(kAbove, "02"), KeyCarrier(2)})));
  Door* door = ObjectAt<Door>(kAbove);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(Played("Audio/Map/Key_N"), 1);
  EXPECT_FALSE(ChooserShown());
  Walk(Player::kRetryDelay);
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(LookAroundTest, ADoorWithItsKeyOpensAndBecomesTheWayOn) {
  Play(kHero, CrossRoad(nlohmann::json::array({DoorAt(kAbove, "02"), KeyCarrier(2)})), kLevel,
       [] { RecordUtil::levelData()->GetDoorKey("02"); });
  Door* door = ObjectAt<Door>(kAbove);
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->IsOpen()) << "recorded open with the key spent";
  EXPECT_TRUE(RecordUtil::levelData()->doorKeyList.empty());
  EXPECT_FALSE(ChooserShown());
  Walk(Player::kRetryDelay);
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Up", "Left", "Right"}));
}

TEST_F(LookAroundTest, AStoryPointOpensItsTextAndIsRecordedWhenTheTextCloses) {
  Play(kHero, CrossRoad(nlohmann::json::array({StoryAt(kAbove, "101")})));
  EXPECT_EQ(Played("Audio/Map/Story_open"), 1);
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(kAbove.x, kAbove.y), nullptr);
  d_.Frames(1);
  EXPECT_EQ(ObjectAt<StoryPoint>(kAbove), nullptr) << "the story point is gone";
  auto* panel = d_.world().FindObjectOfType<StoryPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(d_.Text("Canvas/StoryPanel/Card/Text"), MainStoryTemplate::Tem("101")->desc);
  EXPECT_FALSE(RecordUtil::levelData()->CheckStoryPassed("101"));

  Walk(StoryPanel::kDeafSeconds + 0.1f);
  ASSERT_TRUE(d_.Click("Canvas/StoryPanel"));
  Walk(StoryPanel::kCloseSeconds + 0.1f);
  EXPECT_EQ(d_.world().FindObjectOfType<StoryPanel>(), nullptr);
  EXPECT_TRUE(RecordUtil::levelData()->CheckStoryPassed("101"));
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
}

}  // namespace
