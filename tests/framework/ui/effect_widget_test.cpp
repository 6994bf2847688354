/*
 * Plays the panel transitions of EffectWidget in a small simulated phone world and checks how each
 * starts, what it blocks and where it ends. The parameterized suite starts one transition per
 * table row, checks the panel right after the call, then runs a second of frames. The end position
 * and alpha are read inside the transition's own callback, because an exit destroys its panel
 * before the test could look. Separate tests cover the clock a transition runs on, the replacement
 * of a running one, and the calls that act at once.
 */
#include "framework/ui/effect_widget.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/framework/ui/panel_fixture.hpp"

namespace {

using panel_test::JournalPanel;
using panel_test::kPanelPath;
using panel_test::PanelWorld;

// Filled by Note from inside the callback. The test expects exactly one call, so a callback that
// is skipped or runs twice fails.
struct Seen {
  int calls = 0;
  float y = 0;      // the panel's local y when the callback ran
  float alpha = 0;  // its canvas group's alpha then
};

struct TransitionCase {
  const char* name;
  // False just for BlankCutScreenDestroy, whose row expects the overlay to be on at the end;
  // starting with it off makes that change visible.
  bool overlayOnBefore;
  float yRightAfter;       // the local y just after the call
  float alphaRightAfter;   // the panel's alpha just after the call
  // Entry callbacks receive the panel and exit callbacks receive nothing; kEntry and kExit wrap
  // both kinds into this one signature.
  std::function<void(JournalPanel&, Seen&)> start;
  // End state, about one second later.
  bool destroyed;
  float endY;             // the local y the callback saw
  float endAlpha;         // the panel's alpha the callback saw
  bool overlayOn;
  float overlayAlpha;
};

void Note(JournalPanel* p, Seen& seen) {
  ++seen.calls;
  seen.y = p->transform()->localPosition().y;
  seen.alpha = p->mCanvasGroup->alpha;
}

class EffectWidgetTransition : public ::testing::TestWithParam<TransitionCase> {};

// No frame runs between the start and the first three checks, so the starting pose and the input
// block must be set by the call itself and not by the first tween step.
TEST_P(EffectWidgetTransition, EndsWhereItShould) {
  const TransitionCase& c = GetParam();
  PanelWorld s;
  JournalPanel* panel = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  ASSERT_NE(panel, nullptr);
  s.cutScreen()->SetActive(c.overlayOnBefore);
  // The raw pointer must not be used once an exit has destroyed the panel. The handle turns false
  // then, which is how the test tells the two outcomes apart.
  engine::Handle<JournalPanel> handle(panel);
  Seen seen;
  c.start(*panel, seen);
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, c.yRightAfter);
  EXPECT_FLOAT_EQ(panel->mCanvasGroup->alpha, c.alphaRightAfter);
  EXPECT_FALSE(panel->mCanvasGroup->blocksRaycasts) << "input is blocked while it runs";

  // This is 60 frames; an entry of 0.3 s needs about 18 of them, so the callback has long run by
  // the checks below.
  s.Run(1.0f);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_FLOAT_EQ(seen.y, c.endY);
  EXPECT_FLOAT_EQ(seen.alpha, c.endAlpha);
  EXPECT_EQ(!handle, c.destroyed);
  if (handle) {
    EXPECT_TRUE(handle->mCanvasGroup->blocksRaycasts);
  }
  // The overlay has to be found while inactive too, as at the end of BlankCutScreenIn.
  EXPECT_EQ(s.cutScreen()->activeSelf(), c.overlayOn);
  EXPECT_FLOAT_EQ(s.overlay()->alpha, c.overlayAlpha);
}

// The callback keeps a reference to seen, so seen has to live until the frames have run.
const auto kEntry = [](auto call) {
  return [call](JournalPanel& p, Seen& seen) { call(p, [&seen](JournalPanel* q) { Note(q, seen); }); };
};
// An exit callback gets no panel, so it carries a handle of its own. A failed ASSERT_TRUE leaves
// just this lambda; calls then stays 0 and the test body reports that as well.
const auto kExit = [](auto call) {
  return [call](JournalPanel& p, Seen& seen) {
    engine::Handle<JournalPanel> h(&p);
    call(p, [h, &seen] {
      ASSERT_TRUE(h) << "the callback runs before the panel goes";
      Note(h.get(), seen);
    });
  };
};

// 1280 is the canvas height, one full screen. MoveInForUp, for example, puts the panel at y 1280
// at once and ends at 0, while MoveOutToUpAndDestroy starts at 0 and its callback sees 1280.
INSTANTIATE_TEST_SUITE_P(
    EffectWidget, EffectWidgetTransition,
    ::testing::Values(
        TransitionCase{"MoveInForUp", true, 1280, 1,
                       kEntry([](JournalPanel& p, auto cb) { p.MoveInForUp<JournalPanel>(0.3f, engine::Ease::InOutSine, cb); }),
                       false, 0, 1, true, 1},
        TransitionCase{"MoveInForDown", true, -1280, 1,
                       kEntry([](JournalPanel& p, auto cb) { p.MoveInForDown<JournalPanel>(0.3f, engine::Ease::InOutSine, cb); }),
                       false, 0, 1, true, 1},
        TransitionCase{"FadeIn", true, 0, 0,
                       kEntry([](JournalPanel& p, auto cb) {
                         // The shared check after the start expects blocksRaycasts to be false, so
                         // this row clears it first.
                         p.SetBlocksRaycasts(false);  // FadeIn itself leaves blocking alone until its end
                         p.FadeIn<JournalPanel>(0.3f, engine::Ease::InOutSine, cb);
                       }),
                       false, 0, 1, true, 1},
        TransitionCase{"BlankCutScreenIn", true, 0, 1,
                       kEntry([](JournalPanel& p, auto cb) { p.BlankCutScreenIn<JournalPanel>(0.3f, engine::Ease::InOutSine, cb); }),
                       false, 0, 1, false, 0},
        TransitionCase{"MoveOutToUpAndDestroy", true, 0, 1,
                       kExit([](JournalPanel& p, auto cb) { p.MoveOutToUpAndDestroy(cb); }), true, 1280, 1, true, 1},
        TransitionCase{"MoveOutToDownAndDestroy", true, 0, 1,
                       kExit([](JournalPanel& p, auto cb) { p.MoveOutToDownAndDestroy(cb); }), true, -1280, 1, true, 1},
        TransitionCase{"FadeOutAndDestroy", true, 0, 1,
                       kExit([](JournalPanel& p, auto cb) { p.FadeOutAndDestroy(cb); }), true, 0, 0, true, 1},
        TransitionCase{"BlankCutScreenDestroy", false, 0, 1,
                       kExit([](JournalPanel& p, auto cb) { p.BlankCutScreenDestroy(cb); }), true, 0, 1, true, 1}),
    [](const ::testing::TestParamInfo<TransitionCase>& param) { return std::string(param.param.name); });

// With the time scale at 0 the fade still reaches alpha 1, while the slide stays at its starting
// height of 1280.
TEST(EffectWidget, FadeInRunsOnRealTimeAndTheSlidesOnGameTime) {
  PanelWorld s;
  JournalPanel* fading = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  JournalPanel* sliding = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  s.world.SetTimeScale(0);
  fading->FadeIn<JournalPanel>();
  sliding->MoveInForUp<JournalPanel>();
  s.Run(1.0f);
  EXPECT_FLOAT_EQ(fading->mCanvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(sliding->transform()->localPosition().y, 1280);
}

// Six frames are 0.1 s of the 0.3 s slide, so the first one is cut off midway. Both slides end at
// y 0, so the position alone proves little; the count of 0 shows that a killed transition does not
// run its callback.
TEST(EffectWidget, ANewTransitionKillsTheRunningOneOfItsFamily) {
  PanelWorld s;
  JournalPanel* panel = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  int firstEnded = 0;
  panel->MoveInForUp<JournalPanel>(0.3f, engine::Ease::InOutSine, [&](JournalPanel*) { ++firstEnded; });
  s.world.RunFrames(6);
  panel->MoveInForDown<JournalPanel>();
  s.Run(1.0f);
  EXPECT_EQ(firstEnded, 0);
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 0);
}

// The sign picks the side, and the distance is one canvas height. No frame runs here, so both the
// placing and the destruction must take effect within the call.
TEST(EffectWidget, PlaceToSideAndDirectDestroy) {
  PanelWorld s;
  engine::Handle<JournalPanel> panel = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  panel->PlaceToSide(-1);
  EXPECT_EQ(panel->transform()->localPosition(), (engine::Vec3{0, -1280, 0}));
  panel->PlaceToSide(1);
  EXPECT_EQ(panel->transform()->localPosition(), (engine::Vec3{0, 1280, 0}));
  panel->DirectDestroy();
  EXPECT_FALSE(panel);
}

}  // namespace
