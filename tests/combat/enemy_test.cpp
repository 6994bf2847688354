// An enemy of a loaded level: the kind and stats it rolls, its health phases and skill sets, the
// damage it takes by the fight's ratios, its stuns, the counter window, its key and its death.
#include "combat/enemy.hpp"

#include <gtest/gtest.h>

#include <string>

#include "combat/enemy_anim_control.hpp"
#include "combat/player.hpp"
#include "data/config/enemy_prop_template.hpp"
#include "data/config/enemy_skill_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "framework/helpers/game_helper.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "ui/level/drop_panel.hpp"
#include "ui/level/hud_panel.hpp"

namespace {

using namespace level_scene_test;

constexpr int kLevel = 10002;
constexpr GridPos kFoe{4, 4};  // off the hero's neighbours: no fight starts by itself

// Start loads a small level with one enemy and keeps it in foe_. UseKind then swaps the rolled
// kind for a plain one with known numbers, and Blow measures what a hit costs. Many tests set the
// enemy's state directly, so they need not wait for a real fight to reach it.
class EnemyTest : public LevelSceneTest {
 protected:
  void Start(nlohmann::json tail = {{"minLevel", 1}, {"maxLevel", 1}}) {
    nlohmann::json objects = RoadField({0, 0}, {4, 4}, {}, {});
    // The tail holds the spawn's own settings, such as the level range, a fixed level, a door key
    // or a respawn time, so a test varies the enemy through this one argument.
    objects.push_back({{"kind", "EnemySpawn"}, {"template", "1_1_Enemy"}, {"cell", {kFoe.x, kFoe.y}}, {"tail", tail}});
    UseSource(kLevel, LevelSource({2, 2}, objects));
    StartScene(kLevel);
    RunUntilShown();
    foe_ = ObjectAt<Enemy>(kFoe);
    ASSERT_NE(foe_, nullptr);
  }
  // A hand-made kind: one phase per entry, skill sets as given, no stat growth.
  void UseKind(const std::string& skillA, const std::string& skillB, const std::string& skillC,
               const std::string& intervals = "3", const std::string& hits = "4", const std::string& hpLevels = "0") {
    // The kind is a fixture member rather than a local, because enemyTem is a pointer to a
    // template and the enemy goes on using the kind after this helper has returned.
    kind_.key = "test_kind";
    kind_.level = 1;
    kind_.model = "SlimGreen";
    kind_.skillA = skillA;
    kind_.skillB = skillB;
    kind_.skillC = skillC;
    kind_.atkInterval = intervals;
    kind_.beHits = hits;
    kind_.Hplevels = hpLevels;
    kind_.idleType = static_cast<int>(SkillType::Cut);
    kind_.beHitSound = "Slime";
    // Without a stat template nothing computes health from the level, which is why the maximum is
    // set by hand below.
    kind_.propTem = nullptr;
    // A maximum of 100 lets the health levels be read as plain points: "70" is passed at 69. Tests
    // that need more health must raise it after UseKind, or this line would set it back.
    foe_->SetMaxHp(100);
    foe_->ApplyTemplate(kind_);
  }
  // Takes one blow and tells how much it cost.
  int Blow(SkillType type, int damage, bool critical = false) {
    const int before = foe_->Hp();
    foe_->OnBeHit(type, damage, critical);
    return before - foe_->Hp();
  }

  Enemy* foe_ = nullptr;
  EnemyTemplate kind_;
  // It stays in the fixture because curSkillTem is given its address.
  EnemySkillTemplate cutAttack_{};
};

TEST_F(EnemyTest, TheDrawnLevelChoosesTheKindAndTheFixedLevelItsStats) {
  Start({{"minLevel", 3}, {"maxLevel", 5}, {"fixLevel", 10}});
  ASSERT_NE(foe_->enemyTem, nullptr);
  // The kind's level is drawn from the range, so the test accepts whatever lies between 3 and 5,
  // while the enemy's own level is exactly the fixed 10.
  EXPECT_GE(foe_->enemyTem->level, 3);
  EXPECT_LE(foe_->enemyTem->level, 5);
  EXPECT_EQ(foe_->Level(), 10);
  const EnemyPropTemplate* prop = foe_->enemyTem->propTem;
  ASSERT_NE(prop, nullptr);
  // Stats follow the fixed level, not the drawn one: the expected value puts 10 into the growth
  // formula together with the drawn kind's coefficients.
  EXPECT_EQ(foe_->MaxHp(), GameHelper::CaculateProperty(10, prop->hp_a, prop->hp_b));
  EXPECT_EQ(foe_->Atk(), GameHelper::CaculateProperty(10, prop->atk_a, prop->atk_b));
  EXPECT_EQ(foe_->Hp(), foe_->MaxHp());
  // The root holds the models side by side, and only the one named by the kind may be active.
  // Effect_Pos sits among them without being a model, so it is passed over.
  for (engine::Transform* model : foe_->_modelRootTran->children()) {
    const std::string& name = model->gameObject()->name();
    if (name == "Effect_Pos") continue;
    EXPECT_EQ(model->gameObject()->activeSelf(), name == foe_->enemyTem->model) << name;
  }
  ASSERT_TRUE(foe_->_enemyAnimControl);
  EXPECT_EQ(foe_->_enemyAnimControl->gameObject()->name(), foe_->enemyTem->model);
}

TEST_F(EnemyTest, AMissingModelIsNamedInTheLog) {
  Start();
  // No model has this name. The interval and hit count are still filled in, since this kind does
  // not go through UseKind.
  kind_.model = "Dragon";
  kind_.atkInterval = "3";
  kind_.beHits = "4";
  foe_->ApplyTemplate(kind_);
  EXPECT_TRUE(Logged("enemy model:Dragon not exist!"));
}

TEST_F(EnemyTest, HealthPhasesShortenTheIntervalAndTheHitCountAndMoveToTheNextSkillSet) {
  Start();
  // Two health levels make three phases, so the interval and hit lists need three entries: one for
  // the start and one after each level passed.
  UseKind("1101", "1201", "1301", "3,2,1", "4,3,2", "70,30");
  foe_->SetAIEnable(true);
  EXPECT_FLOAT_EQ(foe_->_curAttackInterval, 3);
  EXPECT_EQ(foe_->_curCheckHit, 4);
  // Health is compared in the frame update, so the phase changes only after a frame has run. 69 is
  // below 70, which selects the second entries: interval 2, count 3 and skill set index 1.
  foe_->SetHp(69);
  d_.Frames(1);
  EXPECT_EQ(foe_->_AIIndex, 1);
  EXPECT_FLOAT_EQ(foe_->_curAttackInterval, 2);
  EXPECT_EQ(foe_->_curCheckHit, 3);
  EXPECT_EQ(foe_->_curSkillIndex, 1);
  foe_->SetHp(10);
  d_.Frames(1);
  EXPECT_EQ(foe_->_AIIndex, 2) << "one phase a frame";
  d_.Frames(1);
  EXPECT_EQ(foe_->_AIIndex, 2) << "no phase past the last health level";
  EXPECT_FLOAT_EQ(foe_->_curAttackInterval, 1);
  EXPECT_EQ(foe_->_curCheckHit, 2);
  EXPECT_EQ(foe_->_curSkillIndex, 2);
}

TEST_F(EnemyTest, AttacksAfterItsIntervalOrAfterItsHitCountWithItsChargeTip) {
  Start();
  UseKind("1101", "", "", "3", "4");
  // The enemy stands apart from the hero and no fight has begun, so the panel that carries the tip
  // is created here.
  foe_->CreateHUDPanel();
  foe_->SetAIEnable(true);
  // The two steps bracket the interval of 3 seconds: nothing at 2.9, an attack by 3.1.
  d_.Advance(2.9f);
  EXPECT_FALSE(foe_->isInCharge);
  d_.Advance(0.2f);
  ASSERT_TRUE(foe_->isInCharge) << "the interval has passed";
  EXPECT_LT(foe_->_updateAttackTime, 0.15f) << "its clock restarts with the attack";
  ASSERT_TRUE(foe_->HUDPanelUp);
  EXPECT_TRUE(foe_->HUDPanelUp->_chargeTipGo) << "the wind-up shows its tip";

  // The attack runs its clip: the blow lands at its "OnHit", the attack ends with the clip.
  const float blowAt = foe_->_enemyAnimControl->GetClipEventTime(foe_->curSkillTem->animTrigger, "OnHit");
  // This guards the time steps below, which are meaningless if the clip has no "OnHit" event.
  ASSERT_GT(blowAt, 0);
  d_.Advance(blowAt + 0.05f);
  // The wind-up and the attack end at different moments: isInCharge drops with the blow, while
  // curSkillTem stays set until the clip is over.
  EXPECT_FALSE(foe_->isInCharge) << "the blow has landed";
  EXPECT_NE(foe_->curSkillTem, nullptr) << "the attack runs on to the end of its clip";
  // Together with the step above this comes to the whole clip plus 0.05 seconds, just past the end
  // of the attack.
  d_.Advance(foe_->_curSkillTotalTime - blowAt);
  ASSERT_EQ(foe_->curSkillTem, nullptr);
  // The kind's hit count is 4, and blows of 1 are far too weak to bring it down before the count
  // is reached.
  for (int i = 0; i < 4; ++i) Blow(SkillType::Cut, 1);
  d_.Frames(1);
  EXPECT_TRUE(foe_->isInCharge) << "four hits provoke the next attack at once";
}

// The index is the set the phase asks for, and loweredTo is the index that remains after the
// choice, since falling back also changes the enemy's stored index.
struct SkillSetCase {
  std::string name;
  std::string a, b, c;
  int index;
  std::string chosen;
  int loweredTo;
};

class EnemySkillSets : public EnemyTest, public ::testing::WithParamInterface<SkillSetCase> {};

// With sets A and B filled and C empty, index 2 gives "1201" and leaves index 1. Set A is needed
// for any choice here: without it the result is empty and the index stays where it was, even
// though B is filled. Index 3 has no set and also yields nothing.
TEST_P(EnemySkillSets, AnEmptySetFallsBackToTheOneBelow) {
  const SkillSetCase& c = GetParam();
  Start();
  UseKind(c.a, c.b, c.c);
  foe_->_curSkillIndex = c.index;
  EXPECT_EQ(foe_->ChooseSkillId(), c.chosen);
  EXPECT_EQ(foe_->_curSkillIndex, c.loweredTo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemySkillSets,
    ::testing::Values(SkillSetCase{"SetCAsIs", "1101", "1201", "1301", 2, "1301", 2},
                      SkillSetCase{"EmptyCUsesB", "1101", "1201", "", 2, "1201", 1},
                      SkillSetCase{"EmptyCAndBUseA", "1101", "", "", 2, "1101", 0},
                      SkillSetCase{"EmptyBUsesA", "1101", "", "1301", 1, "1101", 0},
                      SkillSetCase{"PhaseThreeChoosesNothing", "1101", "1201", "1301", 3, "", 3},
                      SkillSetCase{"NoSetANeverAttacks", "", "1201", "1301", 1, "", 1}),
    [](const auto& p) { return p.param.name; });

struct DamageCase {
  std::string name;
  int stance;  // the attack under way (its type), 0 for none: the kind's stance (Cut) then
  bool charging;
  bool stunned;
  SkillType blow;
  int damage;
  bool critical;
  int taken;
};

class EnemyDamage : public EnemyTest, public ::testing::WithParamInterface<DamageCase> {};

// Fractions go up to the next whole point. A critical blow of 10 costs 15, and on a stunned enemy
// the factor of 1.5 comes in a second time: 22.5, taken as 23.
TEST_P(EnemyDamage, RatiosAreFloatProductsRoundedUp) {
  const DamageCase& c = GetParam();
  Start();
  UseKind("1101", "", "");
  // Some cases cost 100 or 200 points, which the 100 health given by UseKind could not survive, so
  // it is raised afterwards.
  foe_->SetMaxHp(1000);
  foe_->SetHp(1000);
  cutAttack_.type = c.stance;
  // With no attack under way the kind's idle type, Cut, decides how the blow is weighed; otherwise
  // the type of the attack does.
  foe_->curSkillTem = c.stance ? &cutAttack_ : nullptr;
  // The flags are written directly and no frame runs before the blow, so the enemy's own update
  // cannot change them in between.
  foe_->isInCharge = c.charging;
  foe_->_isInjure = c.stunned;
  EXPECT_EQ(Blow(c.blow, c.damage, c.critical), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyDamage,
    ::testing::Values(DamageCase{"EvenExchange", 0, false, false, SkillType::Cut, 100, false, 100},
                      DamageCase{"ResistedIdle", 0, false, false, SkillType::Beat, 100, false, 31},
                      DamageCase{"FearedIdle", 0, false, false, SkillType::Stab, 100, false, 200},
                      DamageCase{"ResistedInWindUp", 1, true, false, SkillType::Beat, 100, false, 7},
                      DamageCase{"FearedInWindUp", 1, true, false, SkillType::Stab, 100, false, 40},
                      DamageCase{"DefendingStance", 5, false, false, SkillType::Stab, 100, false, 20},
                      DamageCase{"StunnedCriticalTwice", 0, false, true, SkillType::Cut, 10, true, 23},
                      DamageCase{"CriticalEven", 0, false, false, SkillType::Cut, 10, true, 15}),
    [](const auto& p) { return p.param.name; });

TEST_F(EnemyTest, TheTutorialDummyTakesNothingUntilStunned) {
  Start();
  UseKind("1801", "", "");
  // UseKind sets level 1, so the dummy's level is put in afterwards and the kind applied again.
  kind_.level = 9001;
  foe_->ApplyTemplate(kind_);
  // The same stab costs an ordinary enemy in a Cut stance 200, so the 0 comes from the dummy's
  // level and not from a resisted blow.
  EXPECT_EQ(Blow(SkillType::Stab, 100), 0);
  foe_->_isInjure = true;
  EXPECT_EQ(Blow(SkillType::Stab, 10), 15);
}

TEST_F(EnemyTest, ThreeFearedHitsDuringWindUpsStunForThreeSecondsAndTheCountRestartsAfter) {
  Start();
  UseKind("1101", "", "");  // a beat; stabs are feared by its cut stance only between attacks
  // The large health keeps the hits from killing the enemy, which would hide the stun.
  foe_->SetMaxHp(10000);
  foe_->SetHp(10000);
  // The AI is switched on first so that the stun can be seen to stop it and the recovery to start
  // it again.
  foe_->SetAIEnable(true);
  foe_->PlayAttack();
  ASSERT_TRUE(foe_->isInCharge);
  const int beat = foe_->curSkillTem->type;
  // The count rises only on feared hits, and Cut is feared by a Beat attack but merely even
  // against the idle Cut stance, so the attack's type is confirmed before hitting.
  ASSERT_EQ(beat, static_cast<int>(SkillType::Beat));
  Blow(SkillType::Cut, 10);  // Cut beats Beat: feared
  Blow(SkillType::Cut, 10);
  EXPECT_FALSE(foe_->_isInjure);
  foe_->OnCounterCheckStart();  // its window opens before the third hit
  Blow(SkillType::Cut, 10);
  EXPECT_TRUE(foe_->_isInjure);
  EXPECT_FALSE(foe_->isInCharge);
  EXPECT_FALSE(foe_->isCanBeCounter) << "a stun closes the counter window";
  EXPECT_FALSE(foe_->_updateAI);

  const int heroHp = Hero()->Hp();
  foe_->OnCastSkill();  // the interrupted attack's blow, should its clip still fire it
  EXPECT_EQ(Hero()->Hp(), heroHp) << "a stunned enemy lands nothing";

  // The stun is bracketed like the attack interval: still on after 2.9 seconds, over by 3.1.
  d_.Advance(2.9f);
  EXPECT_TRUE(foe_->_isInjure);
  d_.Advance(0.2f);
  EXPECT_FALSE(foe_->_isInjure);
  EXPECT_TRUE(foe_->_updateAI);
  EXPECT_EQ(foe_->_injureBeHitTimes, 0);
}

TEST_F(EnemyTest, ACounterInTheWindowStunsAndTheAttacksBlowDoesNoDamage) {
  Start();
  UseKind("1101", "", "");
  foe_->SetMaxHp(1000);
  foe_->SetHp(1000);
  foe_->SetAIEnable(true);
  Player* hero = Hero();
  const int heroHp = hero->Hp();

  // The attack is started by hand, so the test need not wait out the interval.
  foe_->PlayAttack();
  hero->SetIsInCounter(true);
  // A counter raised too early is left standing rather than spent, so it can still work once the
  // window opens.
  d_.Frames(1);
  EXPECT_FALSE(foe_->isBeCounting) << "too early: the window is not open";
  EXPECT_TRUE(hero->GetIsInCounter());

  foe_->OnCounterCheckStart();
  // The enemy notices the hero's counter in its own update, so opening the window takes effect
  // only with the next frame.
  d_.Frames(1);
  EXPECT_TRUE(foe_->isBeCounting);
  EXPECT_TRUE(foe_->_isInjure);
  EXPECT_FALSE(hero->GetIsInCounter()) << "the hero's counter is spent";
  // The counter's damage is taken off whole, without the stance ratios that an ordinary blow goes
  // through.
  EXPECT_EQ(foe_->Hp(), 1000 - hero->getCounterDamage());
  EXPECT_TRUE(Logged("injureDownTime:"));

  foe_->OnCastSkill();
  EXPECT_EQ(hero->Hp(), heroHp);
}

// The first attack opens its window and never reaches its blow, so the window would still be open
// when the second begins. Starting an attack must close it, or the hero could counter from the
// first moment of the wind-up.
TEST_F(EnemyTest, TheNextAttacksWindUpIsNotCounterableBeforeItsOwnWindow) {
  Start();
  UseKind("1101", "", "");
  foe_->SetAIEnable(true);
  foe_->PlayAttack();
  foe_->OnCounterCheckStart();
  // The clip is cut before its blow (say by a hit reaction); the attack runs out with its clip.
  foe_->isInCharge = false;
  foe_->curSkillTem = nullptr;
  foe_->PlayAttack();
  ASSERT_TRUE(foe_->isInCharge);
  Hero()->SetIsInCounter(true);
  d_.Frames(1);
  EXPECT_FALSE(foe_->isBeCounting);
  EXPECT_FALSE(foe_->_isInjure);
}

// The id is the number set on the enemy, and carried is the two-digit key string expected back,
// empty when it carries none.
struct KeyCase {
  int id;
  bool alreadyDropped;
  std::string carried;
};

class EnemyDoorKey : public EnemyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EnemyDoorKey, CarriesKeysTwoToFiveOnceALevel) {
  Start();
  foe_->dropDoorKeyId = static_cast<std::int16_t>(GetParam().id);  // the level tool refuses 1 and 6
  // Recording the key as already obtained in the level data is what makes the enemy stop offering
  // it; the record uses the same "0" prefix as the returned id.
  if (GetParam().alreadyDropped) RecordUtil::levelData()->GetDoorKey("0" + std::to_string(GetParam().id));
  EXPECT_EQ(foe_->GetDropDoorKeyId(), GetParam().carried);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDoorKey,
                         ::testing::Values(KeyCase{1, false, ""}, KeyCase{2, false, "02"}, KeyCase{5, false, "05"},
                                           KeyCase{6, false, ""}, KeyCase{3, true, ""}),
                         [](const auto& p) { return "Key" + std::to_string(p.param.id) + (p.param.alreadyDropped ? "Dropped" : ""); });

TEST_F(EnemyTest, AKeyCarrierShowsItsMark) {
  Start({{"minLevel", 1}, {"maxLevel", 1}, {"dropDoorKeyId", 3}});
  EXPECT_TRUE(foe_->transform()->Find("MiniKey")->gameObject()->activeSelf());
  EXPECT_TRUE(foe_->_keyOwnerEffectGo);
}

struct DeathCase {
  int rebornTime;
  bool leavesRecord;
};

class EnemyDeath : public EnemyTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyDeath, FallsHandsOverItsLootAndItsKeyAndLeavesARespawnRecordWhenItComesBack) {
  Start({{"minLevel", 1}, {"maxLevel", 1}, {"dropDoorKeyId", 2}, {"rebornTime", GetParam().rebornTime}});
  // The loot is handed over through this panel, and without a running fight the test has to create
  // it.
  foe_->CreateDropPanel();
  engine::Handle<DropPanel> drops = foe_->_DropPanel;
  ASSERT_TRUE(drops);
  // The kind is remembered now, because foe_ must not be read once the enemy has been destroyed.
  const EnemyTemplate* kind = foe_->enemyTem;
  // Unlike the raw foe_ pointer, a handle turns false when its object is destroyed, so it can
  // still be asked afterwards.
  engine::Handle<Enemy> handle(foe_);
  const std::size_t records = manager_->needRebornEnemyList.size();

  foe_->OnBeHit(SkillType::Cut, 100000, false);
  EXPECT_TRUE(foe_->isDead);
  // The cell is freed in the same call as the killing blow, while the object itself lives on until
  // its death has played out.
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(kFoe.x, kFoe.y), nullptr) << "it leaves the game layer at once";
  ASSERT_TRUE(d_.Advance(3));
  EXPECT_FALSE(handle) << "gone after the slow motion and half a second";
  EXPECT_TRUE(RecordUtil::levelData()->HasDropedDoorKey("02")) << "the carried key is granted with the loot";
  EXPECT_TRUE(Logged("dieEffPrefabPath:Entities/Prefabs/effect/death/" + kind->model));
  // A respawn time of 0 means no return and adds no record; 30 adds exactly one, which keeps the
  // cell, the template name and the time needed to place the enemy again.
  ASSERT_EQ(manager_->needRebornEnemyList.size(), records + (GetParam().leavesRecord ? 1 : 0));
  if (GetParam().leavesRecord) {
    const RebornEnemyInfo& info = manager_->needRebornEnemyList.back();
    EXPECT_EQ(info.x, kFoe.x);
    EXPECT_EQ(info.y, kFoe.y);
    EXPECT_EQ(info.templateName, "1_1_Enemy");
    EXPECT_EQ(info.rebornTime, GetParam().rebornTime);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(EnemyTest, ABlowOnAFallenEnemyIsIgnored) {
  Start();
  foe_->OnBeHit(SkillType::Cut, 100000, false);
  ASSERT_TRUE(foe_->isDead);
  const int before = foe_->_checkBeHitTimes;
  // Health is put back above zero so that a blow that still counted would show as a loss; the hit
  // counter must stay put as well.
  foe_->SetHp(10);
  foe_->OnBeHit(SkillType::Cut, 5, false);
  EXPECT_EQ(foe_->Hp(), 10);
  EXPECT_EQ(foe_->_checkBeHitTimes, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDeath, ::testing::Values(DeathCase{0, false}, DeathCase{30, true}),
                         [](const auto& p) { return "Reborn" + std::to_string(p.param.rebornTime); });

}  // namespace
