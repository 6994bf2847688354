// Every shipped level starts in the level scene, shows the hero with the cells around it and
// the floor banner, and leaves nothing behind when the player goes home.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/pools/game_temp_data_manager.hpp"
#include "level/map_item_type.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "ui/level/floor_title.hpp"

namespace {

using level_scene_test::LevelSceneTest;

using level_test::ShippedLevelIds;

class ShippedLevelLoad : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelLoad, LoadsShowsAndUnloads) {
  const int id = GetParam();
  std::optional<LevelFile> file = MapDataTools::LoadLevelFile(id);
  ASSERT_TRUE(file.has_value());
  StartScene(id);

  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(manager_->currentLevelId, id);
  // One object per record; chests of a finished tutorial step and shown stories would go.
  EXPECT_EQ(manager_->allObject.size(), file->objects.size());
  ASSERT_TRUE(d_.RunUntil([&] { return d_.world().FindObjectOfType<FloorTitle>() != nullptr; }, 3.0f))
      << "the banner comes a second after the hero";
  RunUntilShown();
  EXPECT_EQ(d_.world().FindObjectOfType<FloorTitle>(), nullptr) << "the banner is gone";
  EXPECT_TRUE(Hero()->gameObject()->activeInHierarchy());
  const GridPos hero = HeroCell();
  const ZRBaseObject* ground = manager_->GetZRObjectFromGroundLayer(hero.x, hero.y);
  ASSERT_NE(ground, nullptr);
  EXPECT_TRUE(ground->gameObject()->activeInHierarchy()) << "the hero's own tile shows";
  EXPECT_FALSE(manager_->curActiveGroundObjDic.empty());
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(hero.x, hero.y), Hero()) << "the hero is filed where it stands";
  EXPECT_TRUE(Logged("Player CheckAround ignoreTrigger:true")) << "control reaches the hero";
  EXPECT_EQ(Errors(), std::vector<std::string>{});

  engine::Handle<engine::GameObject> heroObject(Hero()->gameObject());
  ASSERT_TRUE(d_.world().Get<engine::SceneManager>().LoadScene("HomeScene"));
  d_.Frames(3);
  EXPECT_FALSE(heroObject) << "the hero goes with its scene";
  EXPECT_EQ(d_.world().Find("GameScene"), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A new player goes from home into the tutorial level and back, as the menus take them.
TEST_F(LevelSceneTest, HomeToTheLevelAndHomeAgain) {
  engine::SceneManager& scenes = d_.world().Get<engine::SceneManager>();
  ASSERT_TRUE(scenes.LoadScene("HomeScene"));
  d_.Frames(2);
  StartScene(10000);
  RunUntilShown();
  ASSERT_NE(Hero(), nullptr);
  ASSERT_TRUE(scenes.LoadScene("HomeScene"));
  d_.Frames(3);
  StartScene(10001);
  RunUntilShown();
  EXPECT_EQ(manager_->currentLevelId, 10001);
  ASSERT_TRUE(scenes.LoadScene("HomeScene"));
  d_.Frames(3);
  EXPECT_EQ(d_.world().activeSceneName(), "HomeScene");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LevelSceneTest, LeavingDuringTheEntryLeavesNothingOfItBehind) {
  StartScene(10001);
  d_.Advance(0.3f);  // the view and the banner are still to come
  log_.Clear();
  ASSERT_TRUE(d_.world().Get<engine::SceneManager>().LoadScene("HomeScene"));
  d_.Advance(3.0f);
  EXPECT_EQ(d_.world().FindObjectOfType<FloorTitle>(), nullptr);
  for (const engine::LogLine& line : log_.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

// A run that starts in a level (the saved map) finds the equipment pools built for it.
TEST_F(LevelSceneTest, TheDropPoolsAreBuiltWhenTheRunStartsInALevel) {
  StartScene(10001);
  const GameTempDataManager* pools = GameTempDataManager::Instance();
  ASSERT_NE(pools, nullptr);
  EXPECT_TRUE(pools->tempDataBuilt());
  EXPECT_FALSE(pools->dropArmsList.empty() && pools->dropArmorList.empty() && pools->dropHelmetList.empty());
  EXPECT_GT(pools->skillSlotDict.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelLoad, ::testing::ValuesIn(ShippedLevelIds()),
                         [](const auto& param) { return "level" + std::to_string(param.param); });

}  // namespace
