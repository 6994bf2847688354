// The tutorial overlay: its gesture classifier on real time and frame counts while the game
// stands still, the deaf frames after each arming, and the two scripted lesson endings.
#include "ui/level/level_guide_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/ui/level/level_screen_fixture.hpp"

namespace {

// Opens a lesson overlay with every gesture callback recording its name in `seen_`, then stops
// game time. Tests move on by frames or real seconds, and have to call `Listen` first if they want
// a touch to be heard.
class LevelGuidePanelTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    LoadRecords();
    level_ = LevelManager::Instance();
    Open("Course04");
    // The tutorial waits with the game stopped: nothing here may lean on game time.
    world().SetTimeScale(0);
  }

  void Open(const char* name) {
    panel_ = PanelManager::Create<LevelGuidePanel>(std::string("UI/Prefabs/") + name, canvas());
    ASSERT_NE(panel_, nullptr);
    level_->guidePanel = panel_;
    // The callbacks keep only the character pointer, which is fine for string literals, as they
    // live as long as the program.
    const auto note = [this](const char* what) { return [this, what] { seen_.emplace_back(what); }; };
    panel_->onClickCallback = note("tap");
    panel_->onSlideUpCallback = note("up");
    panel_->onSlideDownCallback = note("down");
    panel_->onSlideLeftCallback = note("left");
    panel_->onSlideRightCallback = note("right");
    panel_->onLongPressCallback = note("long");
    panel_->onLongPressSlideCallback = note("long-slide");
    panel_->onLongPressReleaseCallback = note("release");
  }

  // Past the deaf frames of the last arming.
  void Listen() { d_.Frames(LevelGuidePanel::kDeafFrames + 2); }

  static engine::Vec2 Centre() { return {360, 640}; }
  // Pushes the event and runs the frame that handles it. That frame also counts towards the deaf
  // frames.
  void Press(engine::Vec2 at) {
    d_.input().PushPointerDown(at);
    d_.Frames(1);
  }
  void Release(engine::Vec2 at) {
    d_.input().PushPointerUp(at);
    d_.Frames(1);
  }

  LevelManager* level_ = nullptr;
  LevelGuidePanel* panel_ = nullptr;
  std::vector<std::string> seen_;
};

TEST_F(LevelGuidePanelTest, TheOverlayHoldsTheTutorialWhileItLives) {
  // The fixture never sets this flag, so opening the overlay must have done it.
  EXPECT_TRUE(level_->isInGuide);
  EXPECT_NE(panel_->_tipsGo.get(), nullptr) << "Course04 has its release tip";
}

// The cases fix the limits. A quick swipe of 50 pixels is still a tap and 100 is a slide. After a
// hold, 25 pixels up or down is a slide, 15 is not, and sideways movement does not count.
struct Gesture {
  const char* name;
  float holdSeconds;  // before moving; 0 for a quick swipe
  engine::Vec2 move;  // screen pixels, y up
  std::vector<std::string> callbacks;
};

class GuideGestures : public LevelGuidePanelTest, public ::testing::WithParamInterface<Gesture> {};

// A held touch reports "long" while the finger is still down, "long-slide" when it moves, and
// "release" at the end. A quick one reports a single name on release. For a quick diagonal the
// vertical part wins even when it is smaller: {120, 100} is "up".
TEST_P(GuideGestures, EachTouchIsClassifiedOnRealTime) {
  const Gesture& g = GetParam();
  Listen();
  if (g.holdSeconds > 0) {
    Press(Centre());
    d_.AdvanceReal(g.holdSeconds);
    d_.input().PushPointerMove(Centre() + g.move);
    // The move gets a frame of its own, so that the slide is seen before the release arrives.
    d_.Frames(1);
    Release(Centre() + g.move);
  } else {
    d_.Slide(Centre(), Centre() + g.move, 0.1f);
  }
  EXPECT_EQ(seen_, g.callbacks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuideGestures,
    ::testing::Values(
        Gesture{"Tap", 0, {0, 0}, {"tap"}},
        Gesture{"FiftyPixelsIsATap", 0, {50, -50}, {"tap"}},
        Gesture{"SlideUp", 0, {0, 100}, {"up"}},
        Gesture{"SlideDown", 0, {0, -100}, {"down"}},
        Gesture{"SlideLeft", 0, {-100, 0}, {"left"}},
        Gesture{"SlideRight", 0, {100, 0}, {"right"}},
        Gesture{"ADiagonalIsVertical", 0, {120, 100}, {"up"}},
        Gesture{"HoldThenLetGo", 0.3f, {0, 0}, {"long", "release"}},
        Gesture{"HoldThenSlide25Up", 0.3f, {0, 25}, {"long", "long-slide", "release"}},
        Gesture{"HoldThenSlide25Down", 0.3f, {0, -25}, {"long", "long-slide", "release"}},
        Gesture{"HoldThenMove15", 0.3f, {0, 15}, {"long", "release"}},
        Gesture{"HoldThenSideways", 0.3f, {100, 0}, {"long", "release"}}),
    [](const ::testing::TestParamInfo<Gesture>& p) { return p.param.name; });

TEST_F(LevelGuidePanelTest, TheLongPressComesAtAFifthOfARealSecondWithTheGameStopped) {
  Listen();
  Press(Centre());
  // 0.15 s stays under the 0.2 s limit and the next 0.1 s crosses it. With the time scale at 0, a
  // timer on game time would never fire.
  d_.AdvanceReal(0.15f);
  EXPECT_TRUE(seen_.empty());
  EXPECT_TRUE(panel_->isFirstPress);
  d_.AdvanceReal(0.1f);
  EXPECT_EQ(seen_, std::vector<std::string>{"long"});
  EXPECT_FALSE(panel_->isFirstPress);
}

TEST_F(LevelGuidePanelTest, TouchesInTheThirtyFramesAfterArmingAreIgnored) {
  d_.Frames(1);
  // Starts the deaf period again. It is counted in frames, so it also runs out while the game is
  // stopped.
  panel_->SetDelayRespond();
  d_.Frames(LevelGuidePanel::kDeafFrames - 1);
  d_.Tap(Centre());  // the tap's own two frames end at the thirtieth
  EXPECT_TRUE(seen_.empty());
  d_.Tap(Centre());
  EXPECT_EQ(seen_, std::vector<std::string>{"tap"});
}

TEST_F(LevelGuidePanelTest, AReleaseWhosePressCameWhileDeafIsIgnored) {
  Listen();
  d_.Tap(Centre());  // a press the overlay takes, with its position and time
  // Drops the "tap" of the setup touch, so that whatever is recorded later comes from the release
  // alone.
  seen_.clear();
  panel_->SetDelayRespond();
  Press(Centre() + engine::Vec2{0, -300});  // deaf: not taken
  d_.Frames(LevelGuidePanel::kDeafFrames + 2);
  // Measured from the older press at the centre, this release would be 300 pixels down and look
  // like a gesture. The press that belongs to it was never taken, so nothing may be reported.
  Release(Centre() + engine::Vec2{0, -300});
  EXPECT_TRUE(seen_.empty()) << "not judged against the older press";
}

TEST_F(LevelGuidePanelTest, TheTwoAttackLessonsPlayTheirStatesAndTheSecondEndsTheLesson) {
  panel_->DirectDestroy();
  Open("Course03");
  RecordUtil::levelData()->curGuideState = 4;
  // Paused beforehand, so the test can see that the first step keeps the pause and the second
  // lifts it.
  level_->SetLevelPause(true);
  // Forgets the states entered while opening, so the checks below see only those played by the two
  // calls.
  d_.animator().Clear();

  panel_->ShowMainAttackGuide();
  d_.Frames(1);
  EXPECT_TRUE(d_.animator().HasEntered("Course03", "Course03_in02"));
  EXPECT_TRUE(static_cast<bool>(panel_->onClickCallback)) << "the first lesson waits for its tap";
  EXPECT_TRUE(level_->isPause);

  // The same method again: the panel itself remembers which step comes next. This second step
  // drops the tap callback and resumes the level at once, while the overlay stays for its last
  // animation.
  panel_->ShowMainAttackGuide();
  d_.Frames(1);
  EXPECT_TRUE(d_.animator().HasEntered("Course03", "Course03_in03"));
  EXPECT_FALSE(static_cast<bool>(panel_->onClickCallback));
  EXPECT_FALSE(level_->isInGuide);
  EXPECT_FALSE(level_->isPause);
  EXPECT_EQ(world().time().timeScale, 1.0f);
  const engine::Handle<LevelGuidePanel> overlay(panel_);
  // Game time runs again here, so Advance moves the 0.6 s removal delay: the overlay is there at
  // 0.5 s and gone at 0.7 s.
  d_.Advance(0.5f);
  EXPECT_TRUE(overlay);
  d_.Advance(0.2f);
  EXPECT_FALSE(overlay) << "gone 0.6 s later";
  EXPECT_EQ(RecordUtil::levelData()->curGuideState, 5);
  // The state rose from 4 to 5 in the record only. Reading -1, the default passed in, shows that
  // the key was not stored.
  EXPECT_EQ(prefs().GetInt(LevelData::kCurGuideStateKey, -1), -1) << "not written here";
}

TEST_F(LevelGuidePanelTest, TheCounterSuccessStopsTheGameUntilItsAnimationEndsTheLesson) {
  RecordUtil::levelData()->curGuideState = 11;
  // Set back to 1 so that the 0 read after the call must come from the call itself.
  world().SetTimeScale(1);
  panel_->GuideCounterSuccess();
  EXPECT_TRUE(level_->isPause);
  EXPECT_EQ(world().time().timeScale, 0.0f);
  const engine::Handle<LevelGuidePanel> overlay(panel_);
  // The animation runs on real time and raises its end event.
  d_.AdvanceReal(1.7f);
  EXPECT_FALSE(overlay);
  EXPECT_FALSE(level_->isPause);
  EXPECT_FALSE(level_->isInGuide);
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_EQ(RecordUtil::levelData()->curGuideState, 12);
  // Unlike the attack lesson, this ending also stores the new state in the preferences, besides
  // raising it from 11 to 12 in the record.
  EXPECT_EQ(prefs().GetInt(LevelData::kCurGuideStateKey, -1), 12);
}

}  // namespace
