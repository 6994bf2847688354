// The failure screen from its template: the nine-second countdown with its number, fills and
// sounds; the mask's skipped seconds; the return home taken once; the revive by video, refused
// once the level's revive was used or the return has begun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight_manager.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/fail_panel.hpp"

namespace {

// The elements are found by path, so these lookups expect one FailPanel under the canvas at a
// time.
constexpr const char* kNumber = "Canvas/FailPanel/Card/Clock/number";
constexpr const char* kReborn = "Canvas/FailPanel/Card/RebornBtn";
constexpr const char* kReturn = "Canvas/FailPanel/Card/ReturnBtn";
constexpr const char* kMask = "Canvas/FailPanel/Mask";

class FailPanelTest : public LeavePanelTest {
 protected:
  // Energy 10 and a running fight are the starting point for the return home: ending the fight
  // once leaves 9, and ending it twice would show as 8.
  void SetUp() override {
    StartGame();
    RecordUtil::SetCurEnergy(10);
    FightManager::Instance()->isInFighting = true;
  }

  FailPanel* Open() {
    // The revive callback goes in through the setup function given to Create, so it is in place
    // before the panel's first frame.
    panel_ = PanelManager::Create<FailPanel>(FailPanel::kPath, canvas(), [this](FailPanel* p) {
      p->onRebornClickCb = [this] { ++revived_; };
    });
    d_.Frames(1);
    return panel_.get();
  }
  std::string Number() { return d_.Text(kNumber).value_or("?"); }
  int VideosShown() { return d_.platform().Count("ShowIncentivizedAd"); }

  engine::Handle<FailPanel> panel_;
  int revived_ = 0;
};

TEST_F(FailPanelTest, CountsNineSecondsWithASoundEachThenEndsTheFightAndGoesHomeOnce) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Number(), "9");
  const std::string shown[] = {"8", "7", "6"};
  for (int s = 0; s < 3; ++s) {
    // Slightly more than a second, so the frame that completes it is included. The three steps add
    // up to 3.06 seconds.
    d_.Advance(1.02f);  // each second ends on the frame that reaches it
    EXPECT_EQ(Number(), shown[s]);
    EXPECT_EQ(Played("CountDown"), s + 1);
  }
  // About 6 of 9 seconds are left. The tolerance of 0.03 is some 0.27 seconds, room for the extra
  // 0.06 and the frame steps.
  EXPECT_NEAR(*d_.Fill("Canvas/FailPanel/Card/Clock/CountDown_S"), 6.0f / 9, 0.03f);
  EXPECT_NEAR(*d_.Fill("Canvas/FailPanel/Card/Clock/CountDown_D"), 6.0f / 9, 0.03f);
  // 3.06 + 5.7 is 8.76 seconds, just short of nine, and the next 0.3 brings it to 9.06. The return
  // must fall between the two checks.
  d_.Advance(5.7f);
  EXPECT_FALSE(LoadingHome()) << "not before the ninth second";
  EXPECT_TRUE(FightManager::Instance()->isInFighting);
  d_.Advance(0.3f);
  EXPECT_TRUE(LoadingHome());
  EXPECT_FALSE(FightManager::Instance()->isInFighting) << "the fight is ended";
  EXPECT_EQ(RecordUtil::energy(), 9) << "its energy spent";
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(Errors(), std::vector<std::string>{}) << "one load only";
}

TEST_F(FailPanelTest, EachTapOnTheMaskTakesOneSecondOffTimeAndNumber) {
  ASSERT_NE(Open(), nullptr);
  // Three taps take the number from 9 to 6 and play the sound three times, like three seconds that
  // ran out. The time left has to drop with the number, or the return would come too late.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d_.Click(kMask));
  EXPECT_EQ(Number(), "6");
  EXPECT_EQ(Played("CountDown"), 3);
  EXPECT_NEAR(panel_->_allTime, 6.0f, 0.15f);  // less the taps' own frames
  d_.Advance(5.7f);
  EXPECT_FALSE(LoadingHome());
  d_.Advance(0.3f);
  EXPECT_TRUE(LoadingHome());
}

TEST_F(FailPanelTest, ReturnPressedWithHalfASecondLeftGoesHomeOnce) {
  ASSERT_NE(Open(), nullptr);
  d_.Advance(8.5f);
  ASSERT_TRUE(d_.Click(kReturn));
  EXPECT_TRUE(panel_->returning());
  EXPECT_FALSE(panel_->_updateTime) << "the countdown stops";
  // Called directly, because the button may no longer take a click. Waiting for home then also
  // passes the moment at which the countdown would have ended by itself.
  panel_->ReturnHome();  // a second press
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(RecordUtil::energy(), 9) << "one energy, once";
  EXPECT_EQ(Errors(), std::vector<std::string>{}) << "the countdown's end and the second press start no second load";
}

TEST_F(FailPanelTest, AShownPauseHoldsTheCountdown) {
  ASSERT_NE(Open(), nullptr);
  world().SetTimeScale(0);
  // Three real seconds pass with the game's time at 0. The countdown runs on game time, so it
  // stands still and goes on from 9 once the scale is back at 1.
  d_.AdvanceReal(3);
  EXPECT_EQ(Number(), "9");
  world().SetTimeScale(1);
  d_.Advance(1.05f);
  EXPECT_EQ(Number(), "8");
}

TEST_F(FailPanelTest, ACompletedVideoRevivesAndRemovesThePanelOtherOutcomesStopTheCountdownOnly) {
  const struct {
    const char* what;
    bool ready, completed;
    bool revived;
  } cases[] = {
      {"watched", true, true, true},
      {"cancelled", true, false, false},
      {"not ready", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    revived_ = 0;
    ASSERT_NE(Open(), nullptr);
    // Takes readiness first and completion second. Merely pressing the button stops the countdown,
    // whatever becomes of the video, so after a cancelled or absent one the panel stays until the
    // player chooses.
    NextVideo(c.ready, c.completed);
    ASSERT_TRUE(d_.Click(kReborn));
    d_.Frames(1);
    EXPECT_EQ(revived_, c.revived ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(panel_), !c.revived);
    if (panel_) {
      d_.Advance(2);
      EXPECT_EQ(Number(), "9") << "the countdown stays stopped";
      EXPECT_FALSE(LoadingHome());
      // A panel that did not revive stays open, so it is removed by hand before the next case
      // opens its own under the same name.
      world().Destroy(panel_->gameObject());
      d_.Frames(1);
    }
  }
}

TEST_F(FailPanelTest, TheReviveIsRefusedOnceUsedInTheLevelOrOnceTheReturnBegan) {
  // Set before opening, because the panel picks its entry animation from it.
  level_->hasReborn = true;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(panel_->mAnimator->currentStateName(), FailPanel::kInAgainState);
  // A video is ready, so a count of 0 means that the panel refused and not that there was nothing
  // to show.
  NextVideo(true);
  panel_->OnRebornBtnClick();
  EXPECT_EQ(VideosShown(), 0);
  // A refused press must leave the countdown running, unlike an accepted one, which stops it.
  d_.Advance(1.05f);
  EXPECT_EQ(Number(), "8") << "the countdown goes on";
  world().Destroy(panel_->gameObject());
  d_.Frames(1);

  level_->hasReborn = false;
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(panel_->mAnimator->currentStateName(), FailPanel::kInAgainState);
  // With the level's revive unused again, the return under way is the one reason left to refuse.
  ASSERT_TRUE(d_.Click(kReturn));
  panel_->OnRebornBtnClick();
  EXPECT_EQ(VideosShown(), 0);
  EXPECT_EQ(revived_, 0);
}

}  // namespace
