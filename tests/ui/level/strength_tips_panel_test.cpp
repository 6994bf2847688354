// The out-of-energy offer: the cap shown with two digits at least, the refill for a video once
// per level (written at once, the hero let go once), the way home, and the return by itself
// when the refill was already used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/object.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/level/leave_panel_fixture.hpp"
#include "ui/level/strength_tips_panel.hpp"

namespace {

constexpr const char* kReceive = "Canvas/StrengthTipsPanel/Card/Receive_button";
constexpr const char* kReturn = "Canvas/StrengthTipsPanel/Card/Return";

class StrengthTipsPanelTest : public LeavePanelTest {
 protected:
  // Energy starts at zero, so any amount read later is exactly what the panel granted.
  void SetUp() override {
    StartGame();
    RecordUtil::SetCurEnergy(0);
  }

  // Creates the panel with its callback already hooked to the counter, then runs one frame so that
  // it has started before a test looks at it. Tests assert on the result before they use panel_.
  StrengthTipsPanel* Open() {
    panel_ = PanelManager::Create<StrengthTipsPanel>(StrengthTipsPanel::kPath, canvas(), [this](StrengthTipsPanel* p) {
      p->onReceiveCallback = [this] { ++received_; };
    });
    d_.Frames(1);
    return panel_.get();
  }

  // The handle turns false once the panel is destroyed, which is how the tests see that it has
  // gone.
  engine::Handle<StrengthTipsPanel> panel_;
  int received_ = 0;
};

TEST_F(StrengthTipsPanelTest, ShowsTheCapWithTwoDigitsAndRefillsTheRatioOfItHalvesToEven) {
  const struct {
    int cap;
    const char* shown;
    int refill;
  } cases[] = {{40, "40", 12}, {41, "41", 12}, {9, "09", 3}, {45, "45", 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    GameSetting setting;
    setting.baseEnergy = c.cap;
    // Installed before Open, so that the panel finds this cap when it writes its text.
    GameSetting::SetInstance(setting);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(d_.Text("Canvas/StrengthTipsPanel/Card/cap/curNum"), c.shown);
    EXPECT_EQ(StrengthTipsPanel::RefillAmount(), c.refill);
    // The old panel has to be gone before the next round, which looks the text up by the same
    // path.
    world().Destroy(panel_->gameObject());
    d_.Frames(1);
  }
}

TEST_F(StrengthTipsPanelTest, AWatchedVideoRefillsOnceWritesItAndLetsTheHeroGoOn) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(panel_->mAnimator->currentStateName(), StrengthTipsPanel::kInState);
  NextVideo(true);
  ASSERT_TRUE(d_.Click(kReceive));
  EXPECT_EQ(RecordUtil::levelData()->hasShowStrengthTip, 1);
  EXPECT_EQ(prefs().GetInt(LevelData::kHasShowStrengthTipKey, 0), 1) << "written at once";
  EXPECT_EQ(prefs().GetInt(RecordUtil::kEnergyKey, -1), 12) << "with the energy it paid for";
  EXPECT_EQ(panel_->mAnimator->currentStateName(), StrengthTipsPanel::kOutState);
  // Another video stands ready, so the count of one below proves that the panel itself refuses the
  // second press.
  NextVideo(true);
  panel_->OnReceiveBtnClose();  // a second press while it goes
  panel_->OnReturnBtnClose();
  EXPECT_EQ(d_.platform().Count("ShowIncentivizedAd"), 1);
  // The two steps, 0.9 s and then 0.2 s, bracket the one second the closing takes.
  d_.Advance(0.9f);
  EXPECT_EQ(received_, 0) << "the hero goes on once the panel has played out";
  d_.Advance(0.2f);
  EXPECT_FALSE(panel_);
  EXPECT_EQ(RecordUtil::energy(), 12);
  EXPECT_EQ(prefs().GetInt(RecordUtil::kEnergyKey, -1), 12) << "granted once";
  EXPECT_EQ(received_, 1);
  d_.Advance(3);
  EXPECT_FALSE(LoadingHome());
}

// The second argument makes the video available but not watched to its end. Neither the flag nor
// the energy may change then, and the panel must not enter its closing, or the return button would
// be dead.
TEST_F(StrengthTipsPanelTest, AVideoNotWatchedLeavesTheOfferOpen) {
  ASSERT_NE(Open(), nullptr);
  NextVideo(true, false);
  ASSERT_TRUE(d_.Click(kReceive));
  d_.Advance(1.5f);
  EXPECT_TRUE(panel_);
  EXPECT_EQ(RecordUtil::levelData()->hasShowStrengthTip, 0);
  EXPECT_EQ(RecordUtil::energy(), 0);
  ASSERT_TRUE(d_.Click(kReturn)) << "the way home stays open";
  EXPECT_TRUE(WentHome());
}

TEST_F(StrengthTipsPanelTest, ReturnGoesHomeASecondAfterItsClosingState) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(d_.Click(kReturn));
  EXPECT_EQ(panel_->mAnimator->currentStateName(), StrengthTipsPanel::kOutState);
  // With a video on offer, a count of zero can only come from the return that has already begun.
  NextVideo(true);
  panel_->OnReceiveBtnClose();
  EXPECT_EQ(d_.platform().Count("ShowIncentivizedAd"), 0) << "no refill once the return began";
  d_.Advance(0.9f);
  EXPECT_FALSE(LoadingHome());
  d_.Advance(0.2f);
  EXPECT_TRUE(LoadingHome());
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(received_, 0);
}

TEST_F(StrengthTipsPanelTest, WithTheRefillUsedItGoesHomeByItselfTwoAndAHalfSecondsLater) {
  // Set before Open, because the panel picks its entry state from this flag as it opens.
  RecordUtil::levelData()->hasShowStrengthTip = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(panel_->mAnimator->currentStateName(), StrengthTipsPanel::kInAgainState);
  NextVideo(true);
  panel_->OnReceiveBtnClose();
  EXPECT_EQ(d_.platform().Count("ShowIncentivizedAd"), 0);
  d_.Advance(2.4f);
  EXPECT_FALSE(LoadingHome());
  d_.Advance(0.2f);
  EXPECT_TRUE(LoadingHome());
  EXPECT_TRUE(WentHome());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_EQ(RecordUtil::energy(), 0);
}

}  // namespace
