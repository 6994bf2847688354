/*
 * Checks what PanelManager::Create does from template to running panel: the order of its steps,
 * the scene parts it hands to the panel, the entry transition it starts, and its results when a
 * template or the canvas is absent. Most checks compare the journal that the fixture's panel
 * writes from its hooks, the log, or the panel's state before and after a run of frames.
 * PanelWorld supplies the templates from memory, so each test starts from a fresh scene.
 */
#include "framework/ui/panel_manager.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "tests/framework/ui/panel_fixture.hpp"

namespace {

using panel_test::JournalPanel;
using panel_test::kPanelPath;
using panel_test::PanelWorld;
using ::testing::ElementsAre;
using CloseType = PanelManager::CloseType;

// The cast cuts off fractions, so a y of 1279.9 would read 1279, and "(0, 0)" accepts anything
// less than one unit from the origin.
std::string Where(JournalPanel* p) {
  const engine::Vec3 at = p->transform()->localPosition();
  return "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

TEST(PanelManagerCreate, BuildsTheTemplateThenAddsThePanelThenCallsBackThenEntersThenStarts) {
  PanelWorld s;
  // The entry callback adds the result of a pointer comparison, so this reaches 1 only if it runs
  // once with the same panel the creation callback got.
  int entered = 0;
  JournalPanel* seenByCallback = nullptr;
  JournalPanel* panel = PanelManager::Create<JournalPanel>(
      kPanelPath, s.canvasTransform(),
      [&](JournalPanel* p) {
        seenByCallback = p;
        s.journal().push_back("callback sees " + Where(p) + (p->mCanvasGroup->blocksRaycasts ? " blocking" : " open"));
      },
      CloseType::MoveInForUp, 0.9f, engine::Ease::InOutSine, [&](JournalPanel* p) { entered += p == seenByCallback; });

  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(seenByCallback, panel);
  EXPECT_EQ(panel->gameObject()->name(), "TestPanel");
  EXPECT_EQ(panel->transform()->parent(), s.canvasTransform());
  // The entry transition started after the callback: one screen up, input blocked.
  EXPECT_EQ(Where(panel), "(0, 1280)");
  EXPECT_FALSE(panel->mCanvasGroup->blocksRaycasts);
  EXPECT_THAT(s.journal(), ElementsAre("SuperOnAwake with widgets", "callback sees (0, 0) blocking"));

  // SuperOnStart is absent from the journal until here: Create runs the awake hook itself, and the
  // start hook waits for the first frame.
  s.world.Frame();
  EXPECT_THAT(s.journal(), ElementsAre("SuperOnAwake with widgets", "callback sees (0, 0) blocking",
                                       "SuperOnStart at frame 1"));
  // Together with the frame above this makes 61 frames; the 0.9 s entry needs 54.
  s.Run(1.0f);
  EXPECT_EQ(Where(panel), "(0, 0)");
  EXPECT_TRUE(panel->mCanvasGroup->blocksRaycasts);
  EXPECT_EQ(entered, 1);
}

TEST(PanelManagerCreate, TheCreationStepFindsTheSceneParts) {
  PanelWorld s;
  JournalPanel* panel = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform());
  ASSERT_NE(panel, nullptr);
  // Despite its name, mCanvasScaler refers to the transform of the "Canvas" object.
  EXPECT_EQ(panel->mCanvasScaler.get(), s.canvas->transform());
  EXPECT_EQ(panel->mCutScreen.get(), s.overlay());
  // The template has no canvas group: the panel gets one.
  EXPECT_EQ(panel->mCanvasGroup.get(), panel->gameObject()->GetComponent<engine::CanvasGroup>());
  EXPECT_EQ(panel->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST(PanelManagerCreate, AMissingTemplateIsLoggedAndMakesNothing) {
  PanelWorld s;
  // The capture has to exist before Create runs, or the message would not be counted.
  engine::LogCapture log(s.world.log());
  bool called = false;
  JournalPanel* panel = PanelManager::Create<JournalPanel>("UI/Prefabs/NoSuchPanel", s.canvasTransform(),
                                                           [&](JournalPanel*) { called = true; });
  EXPECT_EQ(panel, nullptr);
  EXPECT_FALSE(called);
  EXPECT_EQ(s.canvasTransform()->childCount(), 1);  // only the overlay
  EXPECT_EQ(log.Count("PanelManager.Create: no panel template at \"UI/Prefabs/NoSuchPanel\""), 1);
  // A panel left behind half made would write its start line to the journal in this frame.
  s.world.Frame();
  EXPECT_TRUE(s.journal().empty());
}

// The last argument asks for a delay of 0, yet the overlay stays opaque for 0.6 s, or 36 frames.
// The checks at 35 and 40 frames lie on either side of that point.
TEST(PanelManagerCreate, CutScreenWaitsSixTenthsOfASecondWhateverTheDelay) {
  PanelWorld s;
  int entered = 0;
  JournalPanel* panel = PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform(), {}, CloseType::CutScreen,
                                                           0.9f, engine::Ease::InOutSine,
                                                           [&](JournalPanel*) { ++entered; }, 0.0f);
  ASSERT_NE(panel, nullptr);
  // The pointer stays usable to the end because the overlay is switched off, not destroyed.
  engine::CanvasGroup* overlay = s.overlay();
  EXPECT_EQ(overlay->alpha, 1.0f);
  EXPECT_FALSE(panel->mCanvasGroup->blocksRaycasts);

  s.world.RunFrames(35);  // 0.58 s
  EXPECT_EQ(overlay->alpha, 1.0f);
  s.world.RunFrames(5);  // 0.67 s
  EXPECT_LT(overlay->alpha, 1.0f);
  EXPECT_TRUE(s.cutScreen()->activeSelf());

  // This brings the total to 100 frames, about 1.67 s, against the 1.5 s of wait and fade.
  s.Run(1.0f);  // past 0.6 + 0.9 s
  EXPECT_EQ(overlay->alpha, 0.0f);
  EXPECT_FALSE(s.cutScreen()->activeSelf());
  EXPECT_TRUE(panel->mCanvasGroup->blocksRaycasts);
  EXPECT_EQ(entered, 1);
}

// An exit type given as the entry type must neither move nor destroy the new panel. The empty
// tween list covers tweens on other objects too, and the handle shows that the panel outlived two
// seconds of frames.
TEST(PanelManagerCreate, AnExitTypeAsEntryTypeRunsNoTransition) {
  PanelWorld s;
  engine::Handle<JournalPanel> panel =
      PanelManager::Create<JournalPanel>(kPanelPath, s.canvasTransform(), {}, CloseType::MoveOutToUpAndDestroy);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(s.world.Get<engine::TweenManager>().IsTweening(panel->transform()));
  s.Run(2.0f);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(panel->mCanvasGroup->blocksRaycasts);
  EXPECT_EQ(s.world.Get<engine::TweenManager>().activeCount(), 0);
}

TEST(PanelManagerCreate, WithoutACanvasThePanelIsStillMadeAndTheProblemLogged) {
  // Without the canvas the fixture's canvas pointer is null, so its canvasTransform helper must
  // not be called in this test. The panel template can still be loaded.
  PanelWorld s(/*withCanvas=*/false);
  engine::LogCapture log(s.world.log());
  JournalPanel* panel = PanelManager::Create<JournalPanel>(kPanelPath, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->mCanvasScaler);
  EXPECT_FALSE(panel->mCutScreen);
  EXPECT_TRUE(log.Contains("no \"Canvas\" in the scene"));
  // Only the overlay transitions need the overlay; they refuse with a log line.
  panel->BlankCutScreenIn<JournalPanel>();
  EXPECT_TRUE(log.Contains("no \"CutScreen\" overlay"));
}

}  // namespace
