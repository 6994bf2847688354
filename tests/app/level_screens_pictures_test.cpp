// Pictures of the level's own screens over floor 1, drawn by the offscreen renderer: the top
// bar counting up the loot of a chest and an enemy, a key bubble, the new-equipment panel and
// the level-up panel. The store holds what the bar shows once the loot is in. The pictures
// stay in the test folder ("pictures/level_screens") to be looked at.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/level_pictures_fixture.hpp"

#include "app/boot/register_game_components.hpp"
#include "combat/enemy.hpp"
#include "data/config/enemy_drop_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/objects/treasure.hpp"
#include "ui/level/drop_panel.hpp"
#include "ui/level/key_tips_panel.hpp"
#include "ui/level/level_up_panel.hpp"
#include "ui/level/receive_panel.hpp"
#include "ui/level/tips_panel.hpp"

namespace {

class LevelScreensPictures : public app_test::LevelPicturesTest {
 protected:
  LevelScreensPictures() : LevelPicturesTest("level_screens") {}

  // Plays on, keeping the items the loot offers, until the loot has called back.
  void UntilLootIn(int& done) {
    for (int i = 0; i < 100 && done == 0; ++i) {
      if (d_.Visible("Canvas/ReceivePanel/ok")) d_.Click("Canvas/ReceivePanel/ok");
      if (d_.Visible("Canvas/LevelUpPanel/Continue")) d_.Click("Canvas/LevelUpPanel/Continue");
      d_.Advance(0.1f);
    }
  }
};

TEST_F(LevelScreensPictures, AChestAndAnEnemyDropTheirLootAndTheBarCountsItUp) {
  ASSERT_EQ(d_.Text("Canvas/TopPanel/gold/number"), "120");
  Shot("top_bar");

  Treasure* chest = world().FindObjectOfType<Treasure>(true);
  ASSERT_NE(chest, nullptr);
  chest->OnShow();
  chest->CreateDropPanel();
  int chestDone = 0;
  chest->_DropPanel->ShowTreasureDrop("1", [&] { ++chestDone; });
  d_.Advance(0.5f);
  Shot("chest_loot_in_flight");
  UntilLootIn(chestDone);
  EXPECT_EQ(chestDone, 1);
  EXPECT_GE(RecordUtil::coin(), 130) << "the wooden chest gives 10 to 30 gold";

  Enemy* enemy = world().FindObjectOfType<Enemy>(true);
  ASSERT_NE(enemy, nullptr);
  int enemyDone = 0;
  DropPanel* loot = PanelManager::Create<DropPanel>(DropPanel::kPath, canvas(), [&](DropPanel* p) {
    p->Tager = enemy->gameObject();
  });
  // A slime that also drops a helmet: its icon jumps out of the enemy.
  EnemyDropTemplate slime = *EnemyDropTemplate::Tem("slime");
  slime.helmet = 100;
  loot->ShowEnemyDrop(2, slime, [&] { ++enemyDone; }, "02");
  d_.Advance(0.5f);
  Shot("enemy_loot_in_flight");
  d_.Advance(1.0f);
  Shot("enemy_loot_counting");
  if (d_.Visible("Canvas/ReceivePanel/ok")) Shot("receive_panel_from_loot");
  UntilLootIn(enemyDone);
  EXPECT_EQ(enemyDone, 1);
  d_.Advance(0.5f);
  Shot("top_bar_after_loot");

  const std::string gold = d_.Text("Canvas/TopPanel/gold/number").value_or("?");
  EXPECT_EQ(gold, std::to_string(RecordUtil::coin()));
  EXPECT_EQ(world().prefs().GetInt("gold", -1), RecordUtil::coin()) << "the store holds the gold shown";
  EXPECT_EQ(world().prefs().GetInt("curExp", -1), RecordUtil::playerData()->curExp);
  EXPECT_EQ(world().prefs().GetInt("level", -1), RecordUtil::playerData()->level);
  EXPECT_GT(RecordUtil::playerData()->curExp + RecordUtil::playerData()->level, 1) << "the slime's experience";
}

TEST_F(LevelScreensPictures, TheKeyBubbleAndTheRewardPanels) {
  Treasure* chest = world().FindObjectOfType<Treasure>(true);
  ASSERT_NE(chest, nullptr);
  chest->OnShow();
  KeyTipsPanel* bubble = PanelManager::Create<KeyTipsPanel>(KeyTipsPanel::kPath, canvas(), [&](KeyTipsPanel* p) {
    p->Tager = chest->gameObject();
  });
  bubble->InitPanel("02", 0);
  d_.Advance(0.5f);
  Shot("key_bubble");
  world().Destroy(bubble->gameObject());

  ReceivePanel* receive = PanelManager::Create<ReceivePanel>(ReceivePanel::kPath, canvas());
  receive->InitPanel(EquipType::Helmet, "1003");
  d_.Advance(0.5f);
  Shot("receive_panel");
  ASSERT_TRUE(d_.Click("Canvas/ReceivePanel/ok"));
  d_.Advance(1.2f);

  RecordUtil::playerData()->level = 3;
  PanelManager::Create<LevelUpPanel>(LevelUpPanel::kPath, canvas());
  d_.Advance(0.4f);
  Shot("level_up_panel");
  d_.Advance(1.0f);
  EXPECT_EQ(d_.Text("Canvas/LevelUpPanel/Promote/strength/front"), "41");
  Shot("level_up_panel_counted");
}

}  // namespace
