// The loading overlay's timed exit on scaled game time: 1.0 s of hold, then "loading_out" and
// the load-out callback, 0.8 s later gone with the completion callback.
#include "framework/ui/loading_panel.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator_recorder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/ui/panel_manager.hpp"

namespace {

// Events can fall only on frames, so the timing checks below allow one and a half of these.
constexpr double kFrame = 1.0 / 60.0;

class LoadingPanelTest : public ::testing::Test {
 protected:
  // The panel's parent comes from the loaded scene, so the scene load and one frame go before the
  // lookup of "Canvas", whose result is used without a null check.
  LoadingPanelTest() {
    world().Get<engine::SceneManager>().LoadScene("HomeScene");
    d_.Frames(1);
    panel_ = PanelManager::Create<LoadingPanel>(LoadingPanel::kPath, d_.Find("Canvas")->transform());
  }
  engine::World& world() { return d_.world(); }
  double real() { return world().time().realtimeSinceStartup; }

  engine::testing::Driver d_;
  LoadingPanel* panel_ = nullptr;
};

// Five frames pass before Disappear, and the hold is measured from that call, not from creation.
// The panel destroys itself during the run, so later checks go through the handle and never
// through panel_.
TEST_F(LoadingPanelTest, HoldsOneSecondThenPlaysOutAndIsGoneAfterAnother0_8) {
  ASSERT_NE(panel_, nullptr);
  ASSERT_NE(panel_->mAnimator.get(), nullptr) << "the template's animator";
  EXPECT_EQ(d_.Find("Canvas/loading"), panel_->gameObject());
  engine::Handle<LoadingPanel> handle(panel_);
  std::vector<std::pair<std::string, double>> events;
  panel_->onLoadOutCb = [&] { events.push_back({"out", real()}); };
  panel_->AddLoadOutHandler([&] { events.push_back({"out 2", real()}); });
  panel_->AddLoadCompleteHandler([&] { events.push_back({"complete", real()}); });

  d_.Frames(5);
  const double start = real();
  panel_->Disappear();
  float alphaBeforeEnd = 1;
  // The condition also samples the alpha while the panel lives, so the last value kept comes from
  // shortly before its destruction. Three events end the run; the 5 s limit stops it if one never
  // comes.
  d_.RunUntil([&] {
    if (handle) alphaBeforeEnd = handle->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
    return events.size() == 3;
  }, 5.0f);

  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].first, "out");
  EXPECT_EQ(events[1].first, "out 2") << "handlers run in the order they were added";
  EXPECT_EQ(events[2].first, "complete");
  EXPECT_NEAR(events[0].second - start, 1.0, 1.5 * kFrame);
  EXPECT_NEAR(events[2].second - events[0].second, 0.8, 1.5 * kFrame);
  EXPECT_TRUE(d_.animator().HasEntered("loading", "loading_out"));
  EXPECT_LT(alphaBeforeEnd, 0.1f) << "the out-animation faded it";
  EXPECT_FALSE(handle) << "destroyed";
  EXPECT_EQ(d_.Find("Canvas/loading"), nullptr);
}

// Five seconds is well over the 1.8 s of a full exit, so a panel that left by itself would be
// gone.
TEST_F(LoadingPanelTest, WithoutDisappearItStaysOnScreen) {
  engine::Handle<LoadingPanel> handle(panel_);
  d_.AdvanceReal(5.0f);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->phase(), 0);
  EXPECT_FALSE(d_.animator().HasEntered("loading", "loading_out"));
}

// Real time passes but game time does not, so the hold makes no progress. Back at scale 1, 1.1 s
// is enough for the 1.0 s hold but not for the further 0.8 s, so the panel is seen in phase 1 and
// still alive.
TEST_F(LoadingPanelTest, AtTimeScaleZeroItNeverLeavesTheHold) {
  engine::Handle<LoadingPanel> handle(panel_);
  int outs = 0;
  panel_->onLoadOutCb = [&] { ++outs; };
  world().SetTimeScale(0);
  panel_->Disappear();
  d_.AdvanceReal(5.0f);
  EXPECT_EQ(outs, 0);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->phase(), 0);
  world().SetTimeScale(1);
  d_.AdvanceReal(1.1f);
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(handle->phase(), 1);
}

}  // namespace
