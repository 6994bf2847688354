// The fight manager switching a level between walking and fighting: what the fight display,
// the top bar and the level's widgets show on each side, the facing rule, a boss's entrance,
// the energy each fight and chest costs, and the pause during a slow motion.
#include "combat/fight_manager.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "combat/enemy.hpp"
#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "framework/app/game_application.hpp"
#include "framework/ui/custom_button.hpp"
#include "level/objects/treasure.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/mini_map_panel.hpp"
#include "ui/level/suspend_panel.hpp"
#include "ui/level/top_panel.hpp"

namespace {

using namespace hero_walk_test;

constexpr GridPos kHero{2, 2};
constexpr GridPos kAbove{2, 3}, kLeft{1, 2};

// The hero stands at the top of a short road of three cells running down, and the objects passed
// in are placed around him.
nlohmann::json Line(const nlohmann::json& around) {
  return Join(Roads({kHero, {2, 1}, {2, 0}}), around);
}

// Empty directions mean that neither side is to turn.
struct FacingCase {
  GridPos hero, other;
  std::optional<FaceDir> heroFaces, otherFaces;
};

// Up is the larger y and right the larger x. The row is looked at before the column, so two
// figures on one cell have equal rows and get the sideways answer, with the hero facing right.
TEST(FightFacing, TheHeroAndItsFoeTurnToEachOtherOnlyInOneRowOrColumn) {
  const FacingCase cases[] = {
      {{2, 2}, {1, 2}, FaceDir::Left, FaceDir::Right},   // the foe to the west
      {{2, 2}, {3, 2}, FaceDir::Right, FaceDir::Left},   // to the east
      {{2, 2}, {2, 1}, FaceDir::Down, FaceDir::Up},      // below
      {{2, 2}, {2, 3}, FaceDir::Up, FaceDir::Down},      // above
      {{2, 2}, {3, 3}, std::nullopt, std::nullopt},      // a diagonal: neither turns
      {{2, 2}, {2, 2}, FaceDir::Right, FaceDir::Left},   // the same cell counts as one row
  };
  for (const FacingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other.x << "," << c.other.y);
    const std::optional<FightManager::Facing> facing = FightManager::FacingBetween(c.hero, c.other);
    ASSERT_EQ(facing.has_value(), c.heroFaces.has_value());
    if (!facing) continue;
    EXPECT_EQ(facing->hero, *c.heroFaces);
    EXPECT_EQ(facing->other, *c.otherFaces);
  }
}

// The helpers reach the widgets through the fight manager and the level manager and treat a
// missing widget as one not shown, so a test can ask at any moment.
class FightManagerTest : public HeroWalkTest {
 protected:
  // The settings instance is shared by the whole program, so a changed energy rule is put back to
  // its defaults before the next test.
  void TearDown() override { GameSetting::SetInstance(GameSetting{}); }

  FightPanel* Display() { return Fights().fightPanel.get(); }
  bool PauseShown() {
    CustomButton* pause = Fights()._suspendButton.get();
    return pause && pause->gameObject()->activeSelf();
  }
  bool KeysShown() { return manager_->keysPanel && manager_->keysPanel->gameObject()->activeSelf(); }
  bool MapShown() { return manager_->miniMapPanel && manager_->miniMapPanel->gameObject()->activeSelf(); }
  // With no top bar the answer is Home, which is neither of the styles the tests expect, so a
  // missing bar fails the comparison instead of crashing.
  TopPanelStyle BarStyle() { return TopPanel::Instance() ? TopPanel::Instance()->_mStyle : TopPanelStyle::Home; }
};

TEST_F(FightManagerTest, AFightSwitchesTheLevelToFightingAndItsEndSwitchesItBack) {
  // The enemy stands right beside the hero, so the fight starts from his look around without a
  // call from the test.
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove)})));
  Enemy* foe = ObjectAt<Enemy>(kAbove);
  ASSERT_TRUE(Fights().isInFighting);
  ASSERT_NE(Display(), nullptr);
  EXPECT_TRUE(Display()->_inFightMode);
  // Taps reach the hero only through this callback, so whether it is set tells whether they count.
  EXPECT_TRUE(static_cast<bool>(Display()->OnAttackClick));
  EXPECT_EQ(BarStyle(), TopPanelStyle::Fight);
  EXPECT_TRUE(PauseShown());
  EXPECT_FALSE(KeysShown());
  EXPECT_FALSE(MapShown());
  EXPECT_FALSE(Hero()->enableMoveHandle);
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Up);
  EXPECT_EQ(foe->curFaceDir, FaceDir::Down);
  EXPECT_TRUE(foe->_updateAI) << "the enemy attacks by itself";
  EXPECT_NE(foe->_DropPanel.get(), nullptr) << "its drop panel waits for the loot";

  // The fight is ended directly while the enemy still lives, so the switch back is tested apart
  // from a death.
  Fights().OnExitFight();
  EXPECT_FALSE(Fights().isInFighting);
  EXPECT_FALSE(Display()->_inFightMode);
  EXPECT_FALSE(static_cast<bool>(Display()->OnAttackClick));
  EXPECT_TRUE(Display()->enemyHpLineObjects().empty());
  EXPECT_EQ(BarStyle(), TopPanelStyle::Map);
  EXPECT_FALSE(PauseShown());
  EXPECT_TRUE(KeysShown());
  EXPECT_TRUE(MapShown());
}

TEST_F(FightManagerTest, AScanThatStartsAFightStartsNoChestOpening) {
  // The look finds the enemy and a closed chest beside the hero: the fight it starts ends it.
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove), ChestAt(kLeft, 0)})));
  EXPECT_TRUE(Fights().isInFighting);
  EXPECT_FALSE(Fights().isInTreasueOpen);
  EXPECT_FALSE(ObjectAt<Treasure>(kLeft)->isOpen);
}

TEST_F(FightManagerTest, ATapOnTheDisplayIsTheHerosAttack) {
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove)})));
  ASSERT_TRUE(WinFightByTaps());
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(kAbove.x, kAbove.y), nullptr) << "the beaten enemy left the level";
}

struct EnergyCase {
  const char* name;
  bool costs;
  int before;
  int after;  // after one fight and one chest
};

class FightEnergy : public FightManagerTest, public ::testing::WithParamInterface<EnergyCase> {};

// From 3, the fight leaves 2 and the chest 1. From 1, the fight leaves 0 and the chest finds
// nothing more to take, so the result stays at 0.
TEST_P(FightEnergy, EachFightAndChestCostsOneNeverBelowZero) {
  const EnergyCase& c = GetParam();
  GameSetting setting;
  setting.isCostEnergy = c.costs;
  // The rule has to be in place before Play, because the level may start its first fight while
  // loading.
  GameSetting::SetInstance(setting);
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove), ChestAt(kLeft, 0)})), kLevel,
       [&] { RecordUtil::SetCurEnergy(c.before); });
  // With no energy left the look-around offers a refill instead of a fight: start it here.
  if (!Fights().isInFighting) Fights().OnEnterFight(Hero(), ObjectAt<Enemy>(kAbove));
  ASSERT_TRUE(Fights().isInFighting);
  Fights().OnExitFight();
  Fights().OnExitFight();  // a second ending (both fell, then the return home) costs nothing
  Treasure* chest = ObjectAt<Treasure>(kLeft);
  ASSERT_NE(chest, nullptr);
  Fights().OnEnterTreasure(Hero(), chest);
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Left) << "the hero turns to the chest";
  Fights().OnExitTreasure();
  // A repeated ending is harmless for chests as well as for fights, so the cost is charged once
  // per opening.
  Fights().OnExitTreasure();
  EXPECT_EQ(RecordUtil::energy(), c.after);
  // The new amount must also reach the saved preferences; the default of -1 matches no case, so a
  // value never written fails.
  EXPECT_EQ(d_.world().prefs().GetInt(RecordUtil::kEnergyKey, -1), c.after);
}

INSTANTIATE_TEST_SUITE_P(Tuning, FightEnergy,
                         ::testing::Values(EnergyCase{"ThreeLeaveOne", true, 3, 1},
                                           EnergyCase{"OneLeavesZero", true, 1, 0},
                                           EnergyCase{"NoneStaysAtZero", true, 0, 0},
                                           EnergyCase{"SwitchedOffCostsNothing", false, 3, 3}),
                         [](const ::testing::TestParamInfo<EnergyCase>& p) { return p.param.name; });

TEST_F(FightManagerTest, ABossEntranceHoldsTheDisplayAndItsTapsForTheLengthOfItsClip) {
  Play(kHero, Line(nlohmann::json::array({Object("EnemySpawn", "2_2_BossKnight", kAbove,
                                                  {{"minLevel", 100}, {"maxLevel", 100}, {"fixLevel", 1}})})));
  Enemy* boss = ObjectAt<Enemy>(kAbove);
  ASSERT_NE(boss, nullptr);
  // The first look-around already started the fight; start a fresh one under the test's eyes.
  Fights().OnExitFight();
  boss->SetAIEnable(false);
  const float entrance = boss->GetAnimClipTime(FightManager::kBossStartState);
  // The steps below stop 0.2 seconds before the clip's end, so the clip has to be clearly longer
  // than that.
  ASSERT_GT(entrance, 0.5f);
  engine::Transform* camera = boss->transform()->Find(FightManager::kBossCamera);
  ASSERT_NE(camera, nullptr);

  Fights().OnEnterFight(Hero(), boss);
  EXPECT_TRUE(camera->gameObject()->activeSelf());
  EXPECT_FALSE(Display()->_inFightMode);
  EXPECT_FALSE(static_cast<bool>(Display()->OnAttackClick)) << "taps during the entrance do nothing";
  // The two steps bracket the end of the entrance: the display is still held 0.2 seconds before it
  // and free 0.1 seconds after.
  d_.Advance(entrance - 0.2f);
  EXPECT_FALSE(Display()->_inFightMode);
  d_.Advance(0.3f);
  EXPECT_TRUE(Display()->_inFightMode);
  EXPECT_TRUE(static_cast<bool>(Display()->OnAttackClick));
  EXPECT_FALSE(camera->gameObject()->activeSelf());
}

// The entrance turns the display on after a delay, so whatever ends the fight in the meantime must
// cancel that delayed step. Both ways out are tried in turn: leaving the fight and ending the
// level.
TEST_F(FightManagerTest, AnEndedFightOrALeftLevelCancelsAPendingEntrance) {
  Play(kHero, Line(nlohmann::json::array({Object("EnemySpawn", "2_2_BossKnight", kAbove,
                                                  {{"minLevel", 100}, {"maxLevel", 100}, {"fixLevel", 1}})})));
  Enemy* boss = ObjectAt<Enemy>(kAbove);
  ASSERT_NE(boss, nullptr);
  Fights().OnExitFight();
  Fights().OnEnterFight(Hero(), boss);
  Fights().OnExitFight();
  // The wait runs half a second past the clip, long enough for a step that was not cancelled to
  // show itself.
  d_.Advance(boss->GetAnimClipTime(FightManager::kBossStartState) + 0.5f);
  EXPECT_FALSE(Display()->_inFightMode) << "the entrance of a fight that ended never turns the display on";

  Fights().OnEnterFight(Hero(), boss);
  Fights().EndLevel();
  d_.Advance(boss->GetAnimClipTime(FightManager::kBossStartState) + 0.5f);
  EXPECT_FALSE(Display()->_inFightMode);
}

TEST_F(FightManagerTest, TheTutorialStepOfTheFirstFightPassesWhenItEnds) {
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove)})), kLevel,
       [] { RecordUtil::levelData()->curGuideState = 5; });
  ASSERT_TRUE(Fights().isInFighting);
  Fights().OnExitFight();
  // Ending the fight moves the guide from step 5 to step 6, both in the level data and in the
  // saved preferences.
  EXPECT_EQ(RecordUtil::levelData()->curGuideState, 6);
  EXPECT_EQ(d_.world().prefs().GetInt("curGuideState", -1), 6);
}

TEST_F(FightManagerTest, ThePauseButtonPausesTheLevelAndOpensThePauseMenu) {
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove)})));
  ASSERT_TRUE(PauseShown());
  ASSERT_TRUE(d_.Click("Canvas/SuspendBtn"));
  EXPECT_TRUE(manager_->isPause);
  EXPECT_EQ(d_.world().time().timeScale, 0.0f);
  EXPECT_NE(d_.world().FindObjectOfType<SuspendPanel>(), nullptr);
  ASSERT_TRUE(d_.Click("Canvas/SuspendPanel/Card/ReturnToGame"));
  // The pause is checked as lifted after one more frame, not directly after the click.
  d_.Frames(1);
  EXPECT_FALSE(manager_->isPause);
  EXPECT_EQ(d_.world().time().timeScale, 1.0f);
}

TEST_F(FightManagerTest, APauseHoldsASlowMotionWhereItStandsAndTheResumeLetsItGoOn) {
  Play(kHero, Line(nlohmann::json::array({EnemyAt(kAbove)})));
  GameApplication* app = GameApplication::Instance();
  bool over = false;
  app->BulletTime(1.0f, 0.2f, 0.2f, [&] { over = true; });
  // Time is advanced in real seconds here, since game time itself is slowed and later stopped.
  d_.AdvanceReal(0.5f);
  const float midway = d_.world().time().timeScale;
  // The scale must lie strictly between the slowest value and normal speed, or the later
  // comparison could not tell a resumed slow motion from a restarted or finished one.
  ASSERT_GT(midway, 0.2f);
  ASSERT_LT(midway, 1.0f);

  manager_->SetLevelPause(true);
  // Three real seconds would be more than enough to finish the slow motion, which needs less than
  // one more after the resume, so a callback still silent proves it was held.
  d_.AdvanceReal(3.0f);
  EXPECT_EQ(d_.world().time().timeScale, 0.0f) << "the game stands still under the pause screen";
  EXPECT_FALSE(over);

  manager_->SetLevelPause(false);
  // No time passes between the resume and this check, so the scale must be exactly the one noted
  // before the pause.
  EXPECT_FLOAT_EQ(d_.world().time().timeScale, midway) << "the slow motion goes on from where it stood";
  d_.AdvanceReal(1.0f);
  EXPECT_TRUE(over);
  EXPECT_EQ(d_.world().time().timeScale, 1.0f);
}

}  // namespace
