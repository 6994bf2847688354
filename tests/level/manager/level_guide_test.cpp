// The tutorial script: each step's entry, what ends it, what it saves, and the resume cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "combat/enemy.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/level_guide_state.hpp"
#include "data/records/record_util.hpp"
#include "level/objects/door.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/level_guide_panel.hpp"

namespace {

using namespace hero_walk_test;

constexpr int kGuideLevel = 10000;  // the tuning's first level
// The cell the placement test looks in, and the cell the shipped level must keep as a free road.
constexpr GridPos kGuideEnemy{-2, 5};

// Drives the tutorial by writing a step number into the level record and then calling
// CheckLevelGuide, so a test can begin at a chosen step without playing the earlier ones.
class LevelGuideTest : public HeroWalkTest {
 protected:
  // Changes the record alone. Nothing of the step happens until CheckLevelGuide runs or a game
  // event reaches the guide.
  static void SetStep(LevelGuideState step) { RecordUtil::levelData()->curGuideState = static_cast<int>(step); }
  static int Step() { return RecordUtil::levelData()->curGuideState; }
  // Reads the stored preference instead of the live record, so it shows whether a step was really
  // saved. It gives -1 when the key was never written.
  int SavedStep() { return d_.world().prefs().GetInt(LevelData::kCurGuideStateKey, -1); }
  LevelGuidePanel* Overlay() { return manager_->guidePanel.get(); }
  // False when no overlay is open, so callers need no null check first.
  bool OverlayNamed(const char* name) { return Overlay() && Overlay()->gameObject()->name() == name; }
  // Past the overlay's deaf frames.
  void Listen() { d_.Frames(LevelGuidePanel::kDeafFrames + 2); }
  static engine::Vec2 Centre() { return {360, 640}; }
};

TEST_F(LevelGuideTest, StepZeroWaitsForASlideRightThenWalksTheHeroAndSaves) {
  Play({2, 2}, Roads({{2, 2}, {3, 2}, {4, 2}, {1, 2}}), kGuideLevel);
  // MoveSlide is step 0. It is set after Play, so the guide starts from the explicit
  // CheckLevelGuide call below.
  SetStep(LevelGuideState::MoveSlide);
  manager_->CheckLevelGuide();
  ASSERT_TRUE(OverlayNamed("Course01"));
  // Free movement is off during the lesson, so the walk at the end can come only from the lesson's
  // own slide.
  EXPECT_FALSE(Hero()->enableMoveHandle);
  EXPECT_TRUE(manager_->isInGuide);

  // Without this wait the overlay would ignore the slide, and the check on the left slide would
  // pass for the wrong reason.
  Listen();
  // 120 units to the left in 0.1 s, the mirror image of the slide that is accepted next.
  d_.Slide(Centre(), Centre() + engine::Vec2{-120, 0}, 0.1f);
  EXPECT_EQ(Step(), 0) << "a slide left is not the lesson's gesture";
  d_.Slide(Centre(), Centre() + engine::Vec2{120, 0}, 0.1f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(manager_->isInGuide);
  EXPECT_EQ(Step(), 1);
  // The live record and the stored value must agree, or a restart would bring the lesson back.
  EXPECT_EQ(SavedStep(), 1);
  const std::vector<GridPos> path = Walk(1.0f);
  // Stops here if the hero never moved, since path[1] is read next.
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path[1], (GridPos{3, 2})) << "one cell right, then on along the road";
}

// The shipped tutorial keeps the geometry its script leans on.
TEST_F(LevelGuideTest, TheTutorialLevelHasItsGuideRoadsAndAFreeCellForItsSlime) {
  // Loads the level without giving it a source of its own, unlike the other tests here, which lay
  // out their own roads.
  StartScene(kGuideLevel);
  RunUntilShown();
  const auto road = [&](GridPos cell) { return dynamic_cast<Road*>(manager_->GetZRObjectFromGroundLayer(cell.x, cell.y)); };
  ASSERT_NE(road({0, 5}), nullptr);
  // The road's trigger name is matched as text, so renaming it in the level data breaks this test.
  EXPECT_EQ(road({0, 5})->triggerName, "checkGuide");
  ASSERT_NE(road(kGuideEnemy), nullptr) << "the slime stands on a road";
  // A road lies in the ground layer. The enemy needs the game layer's cell, which must still be
  // empty.
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(kGuideEnemy.x, kGuideEnemy.y), nullptr);
  // The guide road's x is 0 and the enemy's is -2, so they are 2 apart. A distance of 1 would put
  // the hero beside the enemy's cell and the placement would be refused.
  EXPECT_GT(std::abs(0 - kGuideEnemy.x), 1) << "the guide road lies outside the square that refuses the slime";
}

// CheckDoor is step 1. With no door in this level one check moves on to step 2 and opens no
// overlay.
TEST_F(LevelGuideTest, StepOneAdvancesAtOnce) {
  Play({2, 2}, Roads({{2, 2}, {2, 1}}), kGuideLevel);
  SetStep(LevelGuideState::CheckDoor);
  manager_->CheckLevelGuide();
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(Overlay(), nullptr);
}

struct PlacementCase {
  const char* name;
  GridPos hero;
  // True when the enemy must appear and the lesson run. False when the step must hold.
  bool placed;
};

class GuideEnemyPlacement : public LevelGuideTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(GuideEnemyPlacement, TheTutorialEnemyComesOnlyWhereTheHeroIsNotBesideItsCell) {
  const PlacementCase& c = GetParam();
  // The roads run from (-3, 5) to (0, 5), so both hero cells and the enemy's cell (-2, 5) have
  // ground.
  Play(c.hero, Roads({{-3, 5}, {-2, 5}, {-1, 5}, {0, 5}, {0, 4}}), kGuideLevel);
  SetStep(LevelGuideState::ShowMonster);
  manager_->CheckLevelGuide();
  ZRBaseObject* there = manager_->GetZRObjectFromGameLayer(kGuideEnemy.x, kGuideEnemy.y);
  if (!c.placed) {
    // Refused: the step holds instead of going on to a fight that never comes.
    EXPECT_EQ(there, nullptr);
    EXPECT_EQ(Overlay(), nullptr);
    // The step number stays at 2, so a later check can try the placement again.
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(Logged("the tutorial enemy could not be placed"));
    return;
  }
  auto* enemy = dynamic_cast<Enemy*>(there);
  ASSERT_NE(enemy, nullptr);
  // These three values come from the guide, as the level laid out above contains no enemy record.
  EXPECT_EQ(enemy->minLevel, 1001);
  EXPECT_EQ(enemy->fixLevel, 1);
  EXPECT_EQ(enemy->rebornTime, 0);
  ASSERT_TRUE(OverlayNamed("Course02"));
  Listen();
  // This lesson is closed by a plain tap, where step 0 wanted a slide.
  d_.Tap(Centre());
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(manager_->isInGuide);
  EXPECT_EQ(Step(), 3);
  // The placed enemy is met like any other: a step next to it starts the fight.
  Hero()->enableMoveHandle = true;
  // The hero goes from (0, 5) to (-1, 5), which is next to the enemy at (-2, 5).
  Swipe(FaceDir::Left);
  ASSERT_TRUE(d_.RunUntil([&] { return Fights().isInFighting; }, 3));
  // The fight must be with the very object the guide placed, not with another enemy.
  EXPECT_EQ(Fights().enemyInFight.get(), enemy);
}

// From (0, 5) the enemy's cell is 2 away and the placement goes through. From (-1, 5) it is 1 away
// and is refused.
INSTANTIATE_TEST_SUITE_P(Hero, GuideEnemyPlacement,
                         ::testing::Values(PlacementCase{"TwoCellsAway", {0, 5}, true},
                                           PlacementCase{"OneCellAway", {-1, 5}, false}),
                         [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

TEST_F(LevelGuideTest, TheFirstFightStopsTheGameForTheAttackLessonHalfASecondIn) {
  // The enemy at (2, 3) is beside the hero at (2, 2), so the fight is already on when Play
  // returns.
  Play({2, 2}, Join(Roads({{2, 2}, {2, 1}}), nlohmann::json::array({EnemyAt({2, 3})})), kGuideLevel);
  ASSERT_TRUE(Fights().isInFighting);
  // As the fight manager does when a fight starts at this step.
  SetStep(LevelGuideState::AttackGuide);
  manager_->CheckLevelGuide();
  EXPECT_TRUE(manager_->isInGuide);
  // The check does not pause by itself. The pause comes from a delayed step.
  EXPECT_FALSE(manager_->isPause);
  // Just past the half second, with a little room for the frame steps.
  d_.Advance(0.55f);
  EXPECT_TRUE(manager_->isPause);
  ASSERT_TRUE(OverlayNamed("Course03"));
  EXPECT_FALSE(Fights().enemyInFight->_updateAI) << "the slime waits for the lesson";
  // The tap lets the game go on and starts the chain.
  Listen();
  d_.Tap(Centre());
  EXPECT_FALSE(manager_->isPause);
  // Both are checked because the pause flag and the engine's time scale have to change together.
  EXPECT_EQ(d_.world().time().timeScale, 1.0f);
  EXPECT_NE(Hero()->curSkillTem, nullptr) << "the hero attacks";
}

TEST_F(LevelGuideTest, TheEnemysFirstAttackOpensTheDefenceLessonAndATapMovesToTheHold) {
  // The callback sets the step before the fight begins, so the enemy's first attack already finds
  // the guide at MonsterAttack.
  Play({2, 2}, Join(Roads({{2, 2}, {2, 1}}), nlohmann::json::array({EnemyAt({2, 3})})), kGuideLevel,
       [] { SetStep(LevelGuideState::MonsterAttack); });
  ASSERT_TRUE(Fights().isInFighting);
  // Called directly so that the test need not wait for the enemy's own timing.
  Fights().enemyInFight->PlayAttack();
  EXPECT_TRUE(manager_->isPause);
  ASSERT_TRUE(OverlayNamed("Course04"));
  Listen();
  d_.Tap(Centre());
  EXPECT_EQ(Step(), 7);
  EXPECT_TRUE(manager_->isPause) << "step 7 waits for the hold";
  // With the click callback gone a further tap cannot skip the hold lesson.
  EXPECT_FALSE(static_cast<bool>(Overlay()->onClickCallback));
  EXPECT_TRUE(d_.animator().HasEntered("Course04", "defence"));

  // Holding lets the game go on with the hero defending; letting go stops it with the tip.
  d_.input().PushPointerDown(Centre());
  // Real time is advanced because the game is paused here and game time stands still.
  d_.AdvanceReal(0.3f);
  EXPECT_FALSE(manager_->isPause);
  ASSERT_NE(Hero()->curSkillTem, nullptr);
  // Skill templates are looked up by a text key, so the comparison is with a string.
  EXPECT_EQ(Hero()->curSkillTem->key, "1005") << "the hero defends";
  d_.input().PushPointerUp(Centre());
  d_.Frames(1);
  EXPECT_TRUE(manager_->isPause);
  EXPECT_TRUE(Overlay()->_tipsGo->activeSelf());
}

// Runs the steps that normally touch enemyInFight while it is null. Each must still move the
// script on, or the tutorial would stop for good.
TEST_F(LevelGuideTest, TheStepsThatReachForTheEnemyGoOnWithoutOne) {
  Play({2, 2}, Roads({{2, 2}, {2, 1}}), kGuideLevel);
  ASSERT_EQ(Fights().enemyInFight.get(), nullptr);
  SetStep(LevelGuideState::AttackGuide);
  manager_->CheckLevelGuide();
  d_.Advance(0.6f);
  EXPECT_TRUE(OverlayNamed("Course03")) << "the attack lesson shows with nothing to stop";
  // The overlay and the pause of the attack lesson are cleared by hand, so the next step starts
  // from a running game.
  Overlay()->DirectDestroy();
  manager_->SetLevelPause(false);

  SetStep(LevelGuideState::DefenceSuccess1);
  manager_->CheckLevelGuide();
  EXPECT_EQ(Step(), 9);
  // Lets the delayed part of the step before run out first, so it cannot mix with step 9.
  d_.Advance(1.6f);
  manager_->CheckLevelGuide();  // step 9
  d_.Advance(0.6f);
  EXPECT_EQ(Step(), 10) << "step 9 runs on to step 10";
  d_.Advance(6.2f);
  EXPECT_EQ(Step(), 11) << "the counter's preparation ends at step 11 even without an enemy";
  // The missing enemy is reported in the log and does not hold the step back.
  EXPECT_TRUE(Logged("no enemy in the fight to attack"));
}

TEST_F(LevelGuideTest, AtTheCounterStepOnlyASlideUpCounters) {
  Play({2, 2}, Join(Roads({{2, 2}, {2, 1}}), nlohmann::json::array({EnemyAt({2, 3})})), kGuideLevel,
       [] { SetStep(LevelGuideState::MonsterAttack); });
  ASSERT_TRUE(Fights().isInFighting);
  // The counter step plays its animation on Course04, so that overlay has to be open before the
  // step is set.
  Fights().enemyInFight->PlayAttack();  // opens Course04
  ASSERT_TRUE(OverlayNamed("Course04"));
  // Jumps over the defence steps in between. The overlay opened by the attack is reused.
  SetStep(LevelGuideState::CounterMonster);
  manager_->CheckLevelGuide();
  EXPECT_TRUE(manager_->isPause);
  EXPECT_TRUE(d_.animator().HasEntered("Course04", "counter"));
  Listen();
  // The pause and the counter state are both checked after the tap, so neither half of the
  // reaction can start early.
  d_.Tap(Centre());
  EXPECT_TRUE(manager_->isPause) << "a tap does nothing";
  EXPECT_FALSE(Hero()->GetIsInCounter());
  // A slide up has a positive y, so up is +y in these pointer coordinates.
  d_.Slide(Centre(), Centre() + engine::Vec2{0, 120}, 0.1f);
  EXPECT_FALSE(manager_->isPause);
  EXPECT_TRUE(Hero()->GetIsInCounter());
}

// A saved game that stops at the door step, with the door either opened already or still shut.
struct ResumeCase {
  const char* name;
  bool doorOpen;
  int stepAfter;
};

class GuideResume : public LevelGuideTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(GuideResume, AResumeAtTheDoorStepWithTheDoorOpenGoesOn) {
  const ResumeCase& c = GetParam();
  // The door lies beyond its key's carrier, away from the hero's first look.
  Play({2, 2}, Join(Roads({{2, 2}, {2, 1}, {2, 0}}), nlohmann::json::array({DoorAt({2, -1}, "02"), EnemyAt({2, 0}, 2)})),
       kGuideLevel, [&] {
    SetStep(LevelGuideState::CheckDoor);
    // The door is recorded as open under its own id together with the key "02", the same key it
    // was built with.
    if (c.doorOpen) RecordUtil::levelData()->OpenDoor(ObjectAt<Door>({2, -1})->getDoorId(), "02");
    // The level starts again with this progress, as after a restart of the game.
    manager_->LevelRestart();
  });
  // Gives the restarted level time to run its entry, which is where the guide looks at the saved
  // step.
  d_.Advance(2.0f);
  EXPECT_EQ(Step(), c.stepAfter);
}

// An open door lets step 1 move on to 2. A shut one keeps the guide at 1 until the hero deals with
// it.
INSTANTIATE_TEST_SUITE_P(Door, GuideResume,
                         ::testing::Values(ResumeCase{"Open", true, 2}, ResumeCase{"Shut", false, 1}),
                         [](const ::testing::TestParamInfo<ResumeCase>& p) { return p.param.name; });

}  // namespace
