// The road triggers the hero steps on: save points, transports, the level's exit, backdrop
// changes, random events and tutorial steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/gradient_image.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/prefs/pref_store.hpp"
#include "level/objects/road.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/event_panel.hpp"
#include "ui/level/save_point_panel.hpp"
#include "ui/level/settlement_panel.hpp"

namespace {

using namespace hero_walk_test;

constexpr GridPos kHero{2, 2};
constexpr GridPos kTrigger{1, 2};  // west of the hero, where a swipe takes it

// A road west to east through the hero's fork, with a trigger on the cell west of it.
nlohmann::json TriggerRoad(const std::string& name, const std::string& param) {
  // Five cells in a row. After stepping west onto the trigger the hero has one road ahead, (0, 2),
  // so a trigger that lets it go is followed by a step there without a swipe. The tests read that
  // step as the sign that the look-around went on. As (0, 2) is a dead end, they walk for a short
  // time only, before the hero comes back.
  return RoadField({0, 2}, {4, 2}, {{kTrigger, name, param}});
}

class RoadTriggerTest : public HeroWalkTest {
 protected:
  // Hides the fixture's Play with one that builds the trigger road. What is passed as before runs
  // with the level's objects in place, so it can change the trigger road itself before the hero
  // gets there.
  void Play(const std::string& name, const std::string& param, int levelId = kLevel,
            const std::function<void()>& before = {}) {
    HeroWalkTest::Play(kHero, TriggerRoad(name, param), levelId, before);
    ASSERT_TRUE(Waiting());
  }
  // The hero steps west onto the trigger.
  void StepOn() {
    Swipe(FaceDir::Left);
    // Ends on the very arrival, so a test sees what the trigger did at once. A transport takes the
    // hero's object away, and HeroCell must not be asked then; that is why a missing hero also
    // ends the wait.
    ASSERT_TRUE(d_.RunUntil([&] { return !Hero() || HeroCell() == kTrigger; }, 2));
  }
  Road* TriggerRoadObject() { return ObjectAt<Road>(kTrigger); }
};

TEST_F(RoadTriggerTest, ASavePointStoresTheCellAndFacingBeforeItsMenuAndIsPassedOverAfter) {
  Play("checkPoint", "");
  StepOn();
  const PlayerData& saved = *RecordUtil::playerData();
  EXPECT_EQ(saved.lastGridPos, kTrigger);
  EXPECT_EQ(saved.lastFaceDir, FaceDir::Left);
  // The fallback of -1 equals neither coordinate of the trigger, so a key that was never written
  // fails the check. Reading the store as well as the record shows that the save has been written
  // out.
  EXPECT_EQ(d_.world().prefs().GetInt(PlayerData::kLastGridPosXKey, -1), kTrigger.x);
  EXPECT_EQ(d_.world().prefs().GetInt(PlayerData::kLastGridPosYKey, -1), kTrigger.y);
  EXPECT_EQ(d_.world().prefs().GetInt(PlayerData::kLastFaceDirKey, -1), static_cast<int>(FaceDir::Left));
  EXPECT_EQ(PanelsNamed("SavePointPanel"), 1);
  Walk(1);
  EXPECT_EQ(HeroCell(), kTrigger) << "held while the menu is open";

  ASSERT_TRUE(d_.Click("Canvas/SavePointPanel/Return"));
  // The menu acts on the click after its own delay, and the hero's delay counts from there. The
  // walk below stops 0.1 s short of it, and the next 0.6 s cover that rest and the step to (0, 2).
  d_.Advance(SavePointPanel::kActionDelay);
  EXPECT_EQ(Walk(Player::kSavePointLookDelay - 0.1f), (std::vector<GridPos>{kTrigger}));
  EXPECT_EQ(Walk(0.6f), (std::vector<GridPos>{kTrigger, {0, 2}})) << "then it walks on";
  EXPECT_EQ(PanelsNamed("SavePointPanel"), 0) << "the menu did not open again";
}

TEST_F(RoadTriggerTest, ATransportOutOfAMainLevelRemembersTheWayBackAndLoadsItsLevel) {
  constexpr int kMain = 10002;
  Play("transport", "100_9001", kMain);
  // The target comes from the second number of the parameter. The next test has 0 as the first
  // number and gets no target.
  ASSERT_EQ(TriggerRoadObject()->transportLevel, 9001);
  // Read before the step, since the hero is gone by the time the manager's copy is compared.
  const int hp = Hero()->Hp();
  StepOn();
  EXPECT_EQ(Played("Audio/Map/Delivery"), 1);
  d_.Frames(1);
  EXPECT_EQ(Hero(), nullptr) << "the hero's object leaves";
  EXPECT_EQ(manager_->lastLevelHp, hp);
  EXPECT_TRUE(manager_->hasTransportEnterPos);
  EXPECT_EQ(manager_->curTransportEnterPos, kTrigger);
  EXPECT_EQ(manager_->curTransportMainLevelId, kMain);
  // Departure and loading are apart: the way back is stored while the main level is still the
  // current one, and the id changes when the new level comes up.
  EXPECT_EQ(manager_->currentLevelId, kMain);
  ASSERT_TRUE(d_.RunUntil([&] { return manager_->currentLevelId == 9001 && Hero(); }, 5));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(RoadTriggerTest, ATransportThatCarriesNowhereIsAPlainRoad) {
  Play("transport", "0_9001");
  // Same level number as above, but with 0 in front the road ends up without a positive target.
  // The step takes that as nothing to do: no sound, no departure.
  ASSERT_LE(TriggerRoadObject()->transportLevel, 0);
  StepOn();
  EXPECT_EQ(Walk(0.7f), (std::vector<GridPos>{kTrigger, {0, 2}}));
  EXPECT_EQ(Played("Audio/Map/Delivery"), 0);
  EXPECT_EQ(manager_->currentLevelId, kLevel);
}

struct ExitCase {
  std::string name;
  const char* button;
  int loads;  // the level loaded afterwards
};

// Both cases start on level 10002 with an exit to 10003. Continue follows the exit's target, while
// Again loads 10002 once more.
class LevelExit : public RoadTriggerTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LevelExit, TheSettlementOffersTheNextFloorOrThisOneAgain) {
  constexpr int kMain = 10002;
  const ExitCase& c = GetParam();
  Play("passLevel", "10003", kMain);
  // Gives the reset something to clear: without keys the check for 0 below would pass whether or
  // not progress was reset.
  RecordUtil::levelData()->treasureKeyNum = 2;
  StepOn();
  EXPECT_EQ(Played("Audio/Map/clearance"), 1);
  EXPECT_FALSE(manager_->updateLevelTime) << "the level's clock stops";
  EXPECT_EQ(PanelsNamed("SettlementPanel"), 1);
  // Unlike a transport, the exit leaves the hero in place until a button is chosen.
  EXPECT_NE(Hero(), nullptr);

  ASSERT_TRUE(d_.Click(std::string("Canvas/SettlementPanel/") + c.button));
  d_.Advance(SettlementPanel::kCloseDelay + 0.1f);
  EXPECT_EQ(RecordUtil::levelData()->treasureKeyNum, 0) << "the level's progress is reset";
  // For Again the id is 10002 before and after, so the id alone would say nothing; a hero that
  // reports itself in the level is waited for too.
  ASSERT_TRUE(d_.RunUntil([&] { return manager_->currentLevelId == c.loads && Hero() && Hero()->inLevel(); }, 5));
  EXPECT_EQ(Played("Audio/Map/Delivery"), 0) << "the departure from the settlement is silent";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelExit,
                         ::testing::Values(ExitCase{"Next", "Continue", 10003}, ExitCase{"Retry", "Again", 10002}),
                         [](const ::testing::TestParamInfo<ExitCase>& p) { return p.param.name; });

TEST_F(RoadTriggerTest, TheTutorialsExitLeavesAtOnceForTheFirstFloor) {
  constexpr int kTutorial = 10000;
  Play("passLevel", "10001", kTutorial);
  StepOn();
  EXPECT_EQ(Played("Audio/Map/Delivery"), 1);
  EXPECT_EQ(PanelsNamed("SettlementPanel"), 0);
  d_.Frames(1);
  EXPECT_EQ(Hero(), nullptr);
  // Stops 0.1 s before the delay ends: the hero's object is gone by now, yet the tutorial must
  // still be the current level.
  Walk(Player::kGuideLeaveDelay - 0.1f);
  EXPECT_EQ(manager_->currentLevelId, kTutorial);
  ASSERT_TRUE(d_.RunUntil([&] { return manager_->currentLevelId == 10001 && Hero(); }, 5));
}

TEST_F(RoadTriggerTest, AnExitToALevelOffTheMainLineIsRefusedAndTheHeroWalksOn) {
  // The road is built with a main-line target and redirected to 9001 before the hero walks, so it
  // is the step onto the exit that has to refuse it.
  Play("passLevel", "10003", kLevel, [&] { TriggerRoadObject()->transportLevel = 9001; });
  StepOn();
  // Matched by its text, so this string has to change together with the logged message.
  EXPECT_TRUE(Logged("过关点必须跳转主线关卡"));
  EXPECT_EQ(Walk(0.7f), (std::vector<GridPos>{kTrigger, {0, 2}}));
  EXPECT_EQ(PanelsNamed("SettlementPanel"), 0);
}

struct BackdropCase {
  std::string name;
  std::string param;  // as the road carries it
  int normal, fight;  // the saved indexes afterwards
  bool warned;
};

class BackdropChange : public RoadTriggerTest, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(BackdropChange, IsReadWithChecksAndKeptToTheBackdropsPresets) {
  const BackdropCase& c = GetParam();
  // The level tool refuses a malformed parameter; a damaged file is met here.
  Play("changeBg", "1_1", kLevel, [&] { TriggerRoadObject()->triggerParam = c.param; });
  // The starting pair 1 and 2 is what a rejected parameter must leave behind.
  RecordUtil::normalBgColorIndex() = 1;
  RecordUtil::fightBgColorIndex() = 2;
  ASSERT_NE(manager_->_gameBg.get(), nullptr);
  // Six presets make 5 the highest index, which the case of 9 below depends on.
  ASSERT_EQ(manager_->_gameBg->GradientArray.size(), 6u);
  // Drops what loading the level has logged, so that a warning found below comes from the step.
  log_.Clear();
  StepOn();
  EXPECT_EQ(RecordUtil::normalBgColorIndex(), c.normal);
  EXPECT_EQ(RecordUtil::fightBgColorIndex(), c.fight);
  EXPECT_EQ(Logged("changeBg"), c.warned);
  EXPECT_EQ(Walk(0.7f), (std::vector<GridPos>{kTrigger, {0, 2}})) << "the look-around goes on";
}

// Each number is kept to 0 to 5 by itself: in 2_9 the 2 stands and 9 becomes 5, in -1_0 the -1
// becomes 0. Text that does not give two numbers changes neither index, so 1 and 2 remain. Both
// kinds are warned about, and in none of the cases is the hero held up.
INSTANTIATE_TEST_SUITE_P(Params, BackdropChange,
                         ::testing::Values(BackdropCase{"TwoPresets", "3_4", 3, 4, false},
                                           BackdropCase{"PastTheLastPreset", "2_9", 2, 5, true},
                                           BackdropCase{"BelowTheFirstPreset", "-1_0", 0, 0, true},
                                           BackdropCase{"NotTwoNumbers", "3-4", 1, 2, true},
                                           BackdropCase{"Empty", "", 1, 2, true}),
                         [](const ::testing::TestParamInfo<BackdropCase>& p) { return p.param.name; });

class RandomEvent : public RoadTriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RandomEvent, OpensItsPanelAndTheHeroGoesOnWhenItCloses) {
  const bool levelUp = GetParam();
  // No trigger name and no parameter: the road is plain but for the event added here, so the panel
  // can come from the event alone.
  Play("", "", kLevel, [&] { TriggerRoadObject()->AddEvent(); });
  manager_->hasLevelUpEvent = levelUp;
  StepOn();
  EXPECT_EQ(Played("Audio/Map/Event"), 1);
  EXPECT_FALSE(TriggerRoadObject()->isEventTrigger) << "the event is taken";
  EXPECT_EQ(PanelsNamed("EventPanel"), 1);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{kTrigger}));
  // The first choice, then the answer its outcome shows; the panel goes a second later.
  ASSERT_TRUE(d_.Click("Canvas/EventPanel/no"));
  const auto* panel = d_.world().Find("Canvas/EventPanel")->GetComponent<EventPanel>();
  // Whether the outcome is good or bad is not fixed by the test, so the panel is asked which of
  // the two answer buttons applies.
  ASSERT_TRUE(d_.Click(panel->badOutcome() ? "Canvas/EventPanel/on" : "Canvas/EventPanel/Thank"));
  d_.Advance(EventPanel::kCloseDelay + 0.1f);
  // False in both cases: a pending level-up is used up when the event panel closes, and so cannot
  // be granted twice.
  EXPECT_FALSE(manager_->hasLevelUpEvent);
  EXPECT_EQ(Hero()->transform()->Find("LevelUp") != nullptr, levelUp) << "the level-up burst plays on the hero";
  EXPECT_EQ(PanelsNamed("LevelUpPanel"), levelUp ? 1 : 0);
  if (levelUp) {
    EXPECT_EQ(Walk(1), (std::vector<GridPos>{kTrigger})) << "held until the level-up panel closes";
    ASSERT_TRUE(d_.Click("Canvas/LevelUpPanel/Continue"));
    // Waits for the panel to be gone, since the hero's walk is measured from its closing.
    ASSERT_TRUE(d_.RunUntil([&] { return PanelsNamed("LevelUpPanel") == 0; }, 3));
  }
  EXPECT_EQ(Walk(0.7f), (std::vector<GridPos>{kTrigger, {0, 2}}));
}

INSTANTIATE_TEST_SUITE_P(LevelUps, RandomEvent, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "WithALevelUp" : "Plain"; });

struct MarkCase {
  std::string name;
  GridPos mark;  // the road carrying the random-event mark
  bool moves;    // the hero's step takes it beyond the mark's range
};

class EventMarkRange : public RoadTriggerTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(EventMarkRange, AMarkLeftBehindOutOfRangeIsPlacedAgain) {
  constexpr int kMain = 10002;  // a main level: marks are placed there
  const MarkCase& c = GetParam();
  // The base Play is called by name because this test needs an open field in place of the trigger
  // road.
  HeroWalkTest::Play(kHero, RoadField({0, 0}, {4, 6}), kMain);
  Road* marked = ObjectAt<Road>(c.mark);
  ASSERT_NE(marked, nullptr);
  // Road, manager and range are set together by hand, replacing whatever mark the level start may
  // have placed, so the distance to the mark is known.
  marked->AddEvent();
  manager_->lastEventRoad = marked;
  manager_->lastEventRange = 1;
  Swipe(FaceDir::Down);
  ASSERT_TRUE(d_.RunUntil([&] { return HeroCell() == GridPos{2, 1}; }, 2));
  EXPECT_EQ(manager_->lastEventRoad.get() != marked, c.moves);
  EXPECT_EQ(marked->isEventTrigger, !c.moves);
  EXPECT_EQ(manager_->lastEventRange, c.moves ? 3 : 1) << "a new mark comes with a smaller range, 3 at the least";
}

// Measured from (2, 1), where the step ends, with range 1 on each axis. (2, 3) is two rows away
// and is given up. (3, 2) and (1, 0) are one column and one row away: diagonal neighbours still
// count as in range.
INSTANTIATE_TEST_SUITE_P(Marks, EventMarkRange,
                         ::testing::Values(MarkCase{"AboveTheRange", {2, 3}, true}, MarkCase{"WithinReach", {3, 2}, false},
                                           MarkCase{"OnTheRangesEdge", {1, 0}, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& p) { return p.param.name; });

struct GuideCase {
  int guideState;
  bool asks;
};

class GuideStep : public RoadTriggerTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideStep, ATutorialRoadAsksForTheNextStepOnlyAtItsStates) {
  Play("checkGuide", "");
  RecordUtil::levelData()->curGuideState = GetParam().guideState;
  // An earlier request in the log would count as this step's, so the log is emptied just before
  // it.
  log_.Clear();
  StepOn();
  EXPECT_EQ(Logged("CheckLevelGuide"), GetParam().asks);
  // Asking for a tutorial step does not hold the hero: it walks on in all four states.
  EXPECT_EQ(Walk(0.7f), (std::vector<GridPos>{kTrigger, {0, 2}}));
}

// States 0 and 2 ask, 1 and 3 do not. No name function is given, so the cases appear under their
// index, which here equals the state.
INSTANTIATE_TEST_SUITE_P(States, GuideStep,
                         ::testing::Values(GuideCase{0, true}, GuideCase{1, false}, GuideCase{2, true},
                                           GuideCase{3, false}));

}  // namespace
