// Pictures of the screens that leave a floor, over floor 1 with the game's own tables, drawn
// by the offscreen renderer: the failure countdown, the pause menu, the out-of-energy offer
// (offered and used), the settlement with its gifts counted in, the random event before and
// after its choice, and the save-point menu. The store holds the settlement's gains and
// result. The pictures stay in the test folder ("pictures/leave_screens") to be looked at.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/level_pictures_fixture.hpp"

#include "app/boot/register_game_components.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/event_panel.hpp"
#include "ui/level/fail_panel.hpp"
#include "ui/level/save_point_panel.hpp"
#include "ui/level/settlement_panel.hpp"
#include "ui/level/strength_tips_panel.hpp"
#include "ui/level/suspend_panel.hpp"
#include "ui/level/tips_panel.hpp"

namespace {

class LeaveScreensPictures : public app_test::LevelPicturesTest {
 protected:
  LeaveScreensPictures() : LevelPicturesTest("leave_screens") {
    // The floor's opening story goes first.
    if (d_.RunUntil([&] { return d_.Visible("Canvas/StoryPanel"); }, 8)) {
      d_.Advance(1.6f);
      d_.Click("Canvas/StoryPanel");
      d_.Advance(1);
    }
  }

  template <class T>
  T* Open(float settle = 0.5f) {
    T* panel = PanelManager::Create<T>(T::kPath, canvas());
    d_.Advance(settle);
    return panel;
  }
  void Close(EffectWidget* panel) {
    world().Destroy(panel->gameObject());
    d_.Frames(1);
  }
};

TEST_F(LeaveScreensPictures, FailurePauseAndOutOfEnergy) {
  FailPanel* fail = Open<FailPanel>(2.1f);
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(d_.Text("Canvas/FailPanel/Card/Clock/number"), "7");
  Shot("fail_panel");
  Close(fail);
  LevelManager::Instance()->hasReborn = true;
  fail = Open<FailPanel>();
  EXPECT_FALSE(d_.Visible("Canvas/FailPanel/Card/RebornBtn")) << "the revive of the level was used";
  Shot("fail_panel_revive_used");
  Close(fail);

  LevelManager::Instance()->SetLevelPause(true);
  const engine::Handle<SuspendPanel> pause(PanelManager::Create<SuspendPanel>(SuspendPanel::kPath, canvas()));
  d_.AdvanceReal(0.5f);
  Shot("suspend_panel");
  ASSERT_TRUE(d_.Click("Canvas/SuspendPanel/Card/ReturnToGame"));
  EXPECT_TRUE(pause->leaving());
  EXPECT_EQ(world().time().timeScale, 1);
  d_.Advance(1);
  EXPECT_FALSE(pause) << "the menu goes once the level runs again";

  StrengthTipsPanel* offer = Open<StrengthTipsPanel>();
  Shot("strength_tips_panel");
  Close(offer);
  RecordUtil::levelData()->hasShowStrengthTip = 1;
  Open<StrengthTipsPanel>();
  Shot("strength_tips_panel_used");
}

TEST_F(LeaveScreensPictures, TheSettlementCountsItsGiftsIntoTheStore) {
  LevelData& progress = *RecordUtil::levelData();
  progress.totalUseTime = 95;
  progress.killNum = 6;
  progress.treasureOpenNum = 2;
  const int gold = RecordUtil::coin();
  SettlementPanel* settlement = Open<SettlementPanel>(0.7f);
  ASSERT_NE(settlement, nullptr);
  Shot("settlement_panel");
  d_.Advance(2.5f);
  Shot("settlement_panel_counted");
  EXPECT_GT(RecordUtil::coin() + RecordUtil::diamond(), gold) << "the earned gifts are in";
  EXPECT_EQ(world().prefs().GetInt("gold", -1), RecordUtil::coin()) << "the store holds the gold shown";
  EXPECT_EQ(world().prefs().GetInt("diamond", -1), RecordUtil::diamond());
  EXPECT_GE(progress.GetLevelResult(10001), 1);
  EXPECT_EQ(world().prefs().GetInt(SettlementPanel::PassTimesKey(10001), 0), 1);
}

TEST_F(LeaveScreensPictures, TheRandomEventAndTheSavePoint) {
  EventPanel* event = PanelManager::Create<EventPanel>(EventPanel::kPath, canvas());
  ASSERT_NE(event, nullptr);
  event->InitUI();
  d_.Advance(0.5f);
  Shot("event_panel");
  ASSERT_TRUE(d_.Click("Canvas/EventPanel/yes"));
  d_.Advance(0.5f);
  Shot(event->badOutcome() ? "event_panel_devil" : "event_panel_angel");
  Close(event);

  Open<SavePointPanel>();
  Shot("save_point_panel");
}

}  // namespace
