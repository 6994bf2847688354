// The pause menu over a paused level: it animates on unscaled time while the level stands
// still, resumes the level and goes, or goes home ending the fight; one way is taken.
#include <gtest/gtest.h>

#include "combat/fight_manager.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/object.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/suspend_panel.hpp"

namespace {

class SuspendPanelTest : public LeavePanelTest {
 protected:
  void SetUp() override {
    StartGame();
    RecordUtil::SetCurEnergy(10);
    FightManager::Instance()->isInFighting = true;
    level_->SetLevelPause(true);
    panel_ = PanelManager::Create<SuspendPanel>(SuspendPanel::kPath, canvas());
    ASSERT_TRUE(panel_);
    d_.Frames(1);
  }

  engine::Handle<SuspendPanel> panel_;
};

TEST_F(SuspendPanelTest, AnimatesAtTimeScaleZeroAndResumesTheLevelThenGoes) {
  ASSERT_EQ(world().time().timeScale, 0);
  d_.AdvanceReal(0.5f);
  EXPECT_FLOAT_EQ(panel_->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f)
      << "the entry ran while the game stood still";
  ASSERT_TRUE(d_.Click("Canvas/SuspendPanel/Card/ReturnToGame"));
  EXPECT_EQ(panel_->mAnimator->currentStateName(), SuspendPanel::kOutState);
  EXPECT_FALSE(level_->isPause);
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_TRUE(FightManager::Instance()->isInFighting) << "the fight goes on";
  EXPECT_EQ(RecordUtil::energy(), 10);
  panel_->OnReturnHomeBtnClick();  // too late: the menu is going
  d_.Advance(0.7f);
  EXPECT_TRUE(panel_);
  d_.Advance(0.2f);
  EXPECT_FALSE(panel_);
  EXPECT_FALSE(LoadingHome());
}

TEST_F(SuspendPanelTest, ReturnEndsTheFightAndGoesHomeOnceWithTimeRunning) {
  ASSERT_TRUE(d_.Click("Canvas/SuspendPanel/Card/Return"));
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_FALSE(FightManager::Instance()->isInFighting);
  EXPECT_EQ(RecordUtil::energy(), 9) << "the fight's energy, as when the hero falls";
  panel_->OnCloseBtnClick();  // the other way, too late
  panel_->OnReturnHomeBtnClick();
  EXPECT_TRUE(level_->isPause) << "the level does not resume on the way home";
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SuspendPanelTest, SkipDoesNothing) {
  ASSERT_TRUE(d_.Click("Canvas/SuspendPanel/Card/skip"));
  d_.AdvanceReal(1);
  EXPECT_TRUE(panel_);
  EXPECT_TRUE(level_->isPause);
  EXPECT_FALSE(panel_->leaving());
}

}  // namespace
