// The hero in a duel on its real model and clips: the chain and its follow-ups, the cooldown,
// defence and counter, the damage it deals and takes, its reactions, its fall and revive.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "combat/anim_control.hpp"
#include "combat/damage_ratio.hpp"
#include "combat/player_anim_control.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/config/game_setting.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "tests/combat/duel_fixture.hpp"
#include "ui/level/fail_panel.hpp"

namespace {

using namespace duel_test;

// Drives a real hero and enemy through a duel. Each test calls StartDuel first, since hero_, foe_
// and the canvas the helpers look into are used without a null check. Tests then either tap
// through OnClickInput and let frames run, or write the hero's fields and call its clip handlers
// directly to reach one rule without playing up to it. Results are read back from health, the
// animator's record, the platform's calls and the panels under the canvas.
class PlayerCombatTest : public DuelTest {
 protected:
  // Every UseSkillSlot index the hero raises from now on.
  void RecordUsedSlots() {
    // The slot index is the event's second argument and must be held as an int, because any_cast
    // throws on another type.
    ListenerManager::Instance()->Register(ListenerType::UseSkillSlot, EventMgr([this](const EventParams& params) {
                                            usedSlots_.push_back(std::any_cast<int>(params.at(1)));
                                          }));
  }
  // Only living direct children of the canvas count, so a panel that is closed but still attached
  // is left out. The canvas must exist before the call.
  int FailPanels() {
    int count = 0;
    for (engine::Transform* child : d_.world().Find("Canvas")->transform()->children())
      if (child->gameObject()->name() == "FailPanel" && child->gameObject()->alive()) ++count;
    return count;
  }
  // Null when no panel of that name stands under the canvas, so callers assert on the result
  // before using it.
  FailPanel* OpenFailPanel() {
    engine::Transform* found = d_.world().Find("Canvas")->transform()->Find("FailPanel");
    return found ? found->gameObject()->GetComponent<FailPanel>() : nullptr;
  }
  // Writes the stance straight into the hero, with no clip and no input involved. An unknown id
  // fails the test but returns only from this helper: the combo state stays as it was and the
  // caller runs on.
  void SetStance(const char* skillId, SkillState state = SkillState::None) {
    hero_->curSkillTem = PlayerSkillTemplate::Tem(skillId);
    ASSERT_NE(hero_->curSkillTem, nullptr) << skillId;
    hero_->_curSkillState = state;
  }
  // A blow the hero takes, and what it cost.
  int Take(SkillType type, int damage, bool critical = false) {
    // The cost is a difference in health, so it equals the full damage only while the hero has
    // more health than the blow takes. Tests with big blows raise the health first.
    const int before = hero_->Hp();
    hero_->OnBeHit(type, damage, critical);
    return before - hero_->Hp();
  }
  // A fatal blow, then the slow motion and the reaction clip played out.
  void Fall() {
    // With 10 health left, 1000 damage kills even in the defence stance, which lets a fifth
    // through (200). The wait is in real seconds because slow motion stretches game time.
    hero_->SetHp(10);
    hero_->OnBeHit(SkillType::Cut, 1000, false);
    d_.AdvanceReal(4);
  }
  // The "PlayerDead" events sent, and whether the last one named `enemyId`.
  int DeathEvents(const std::string& enemyId, bool& named) {
    // Counts over all platform calls since the record began. `named` is reset at each matching
    // event, so it speaks for the last one; with no event it keeps the caller's value, which is
    // why callers start it at false.
    int n = 0;
    for (const auto& call : d_.platform().calls()) {
      if (call.name != "AnalyticsCustom" || call.args.empty() || call.args[0] != "PlayerDead") continue;
      ++n;
      named = false;
      // A substring match over all arguments, so the id may be embedded in a longer text.
      for (const std::string& arg : call.args) named = named || arg.find(enemyId) != std::string::npos;
    }
    return n;
  }
  // The next rewarded video is ready and watched to its end: the failure screen's revive.
  void WatchVideoToTheEnd() {
    // Scripts the answers in advance, so it has to run before the click on the revive button that
    // asks for the video.
    StandaloneScript& script = d_.world().Get<StandaloneScript>();
    script.incentivizedAvailable.next = {true};
    script.incentivizedCompleted.next = {true};
  }
  // How often the sound's clip has been played so far; tests compare two readings. A key the table
  // lacks gives -1 both times, so an expected rise by one then fails instead of passing unnoticed.
  int Music(const std::string& soundKey) {
    const SoundTemplate* sound = SoundTemplate::Tem(soundKey);
    return sound ? d_.audio().Count(sound->ClipPath) : -1;
  }

  // Stays empty until RecordUsedSlots is called, and then grows in the order the events arrive.
  std::vector<int> usedSlots_;
};

// One tap is given early in each of the first three skills, so each queues its successor. The
// fourth gets none, and its end leads into the cooldown.
TEST_F(PlayerCombatTest, EarlyTapsChainTheFourMainSkillsThenTheCooldownHoldsInput) {
  StartDuel();
  RecordUsedSlots();
  const int foeHp = foe_->Hp();
  hero_->OnClickInput();
  ASSERT_TRUE(RunUntilState("attack01"));
  hero_->OnClickInput();  // before the window: chains the next main skill there
  for (const char* next : {"attack02", "attack03"}) {
    ASSERT_TRUE(RunUntilState(next)) << next;
    hero_->OnClickInput();
  }
  ASSERT_TRUE(RunUntilState("attack04"));
  // Long enough for attack04 to land and finish, yet short enough that the cooldown is still on
  // when the input flag is read below.
  d_.Advance(0.9f);
  EXPECT_EQ(SkillsPlayed(), (std::vector<std::string>{"attack01", "attack02", "attack03", "attack04"}));
  EXPECT_EQ(usedSlots_, (std::vector<int>{0, 1, 2, 3})) << "each blow lights its slot";
  EXPECT_LT(foe_->Hp(), foeHp) << "the blows landed";
  EXPECT_EQ(hero_->GetCurMainSkillIndex(), 0) << "the chain starts over";
  EXPECT_FALSE(hero_->_enableInput) << "the cooldown holds the input";
  hero_->OnClickInput();
  d_.Frames(2);
  EXPECT_EQ(SkillsPlayed().size(), 4u) << "a tap in the cooldown plays nothing";
  // A full cooldown from here is certain to outlast what is left of it, since part has already
  // passed.
  d_.Advance(GameSetting::Instance().combatCD);
  EXPECT_TRUE(hero_->_enableInput);
  hero_->OnClickInput();
  // The short limit shows that the tap itself starts the chain, with no leftover wait.
  ASSERT_TRUE(RunUntilState("attack01", 0.1f));
}

// The state Derive marks the open follow-up window. A tap there takes the follow-up list, whereas
// a tap before it continues the main chain as in the test above.
TEST_F(PlayerCombatTest, ATapInsideTheWindowPlaysTheFollowUpAndWithoutTapsTheChainEnds) {
  StartDuel();
  // Two follow-ups but a single tap: the second must stay unplayed, and the index must stop at 1,
  // pointing to it.
  hero_->_deriveASkillList = {"1031", "1032"};
  hero_->OnClickInput();
  ASSERT_TRUE(d_.RunUntil([&] { return hero_->getCurSkillState() == SkillState::Derive; }, 2));
  hero_->OnClickInput();
  ASSERT_TRUE(RunUntilState("derive01"));
  EXPECT_EQ(hero_->_curDeriveSkillIndex, 1);
  EXPECT_EQ(hero_->curSkillTem, PlayerSkillTemplate::Tem("1031"));
  d_.Advance(0.6f);  // derive01's window passes untouched
  EXPECT_EQ(SkillsPlayed(), (std::vector<std::string>{"attack01", "derive01"}));
  EXPECT_EQ(hero_->getCurSkillState(), SkillState::None);
  EXPECT_FALSE(hero_->_enableInput);
}

TEST_F(PlayerCombatTest, ASecondTapInOneSkillIsIgnored) {
  StartDuel();
  hero_->OnClickInput();
  ASSERT_TRUE(RunUntilState("attack01"));
  hero_->OnClickInput();
  hero_->OnClickInput();
  d_.Advance(1.0f);
  EXPECT_EQ(SkillsPlayed(), (std::vector<std::string>{"attack01", "attack02"}));
}

// The follow-up index is shared between the lists, so it can point past the end of a shorter one.
// Here index 1 misses the one-entry list, and main index 2, counted from 0, gives attack03.
TEST_F(PlayerCombatTest, AFollowUpListShorterThanTheSharedIndexContinuesTheMainChain) {
  StartDuel();
  hero_->_deriveBSkillList = {"1032"};
  hero_->_curMainSkillIndex = 2;
  hero_->_curDeriveSkillIndex = 1;
  hero_->_curSkillState = SkillState::Derive;
  hero_->PlayDeriveSkill();
  d_.Frames(1);
  EXPECT_EQ(SkillsPlayed(), (std::vector<std::string>{"attack03"}));
}

// `chain` replaces the main skill list, `stance` is the id the hero stands in, and `logged` is the
// message the case must leave.
struct BadChainCase {
  std::string name;
  std::vector<std::string> chain;
  std::string stance;
  const char* logged;
};

class PlayerBadChain : public PlayerCombatTest, public ::testing::WithParamInterface<BadChainCase> {};

TEST_P(PlayerBadChain, ASkillTheTablesLackPlaysNothingAndSaysSo) {
  const BadChainCase& c = GetParam();
  StartDuel();
  // Both lists are replaced before playFightIdle, which takes up the new stance; the tap after it
  // then tries the chain.
  hero_->_mainSkillList = c.chain;
  hero_->_releaseSkillId = c.stance;
  hero_->playFightIdle();
  hero_->OnClickInput();
  d_.Advance(1);
  EXPECT_TRUE(SkillsPlayed().empty());
  EXPECT_TRUE(Logged(c.logged));
  EXPECT_EQ(hero_->GetCurMainSkillIndex(), 0) << "the chain waits at its start";
  // The same cost holds for all three cases: stance 1011 is neutral as well, as PlainStance in the
  // table of PlayerHitTaken shows (100 stays 100).
  EXPECT_EQ(Take(SkillType::Cut, 10), 10) << "without a stance a blow counts as it comes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerBadChain,
    ::testing::Values(BadChainCase{"EmptyChain", {}, "1011", "no main skill at 0"},
                      BadChainCase{"UnknownSkill", {"no_such_skill"}, "1011", "skill no_such_skill is not in the skill table"},
                      BadChainCase{"UnknownStance", {}, "no_such_stance", "skill no_such_stance is not in the skill table"}),
    [](const auto& p) { return p.param.name; });

// The roll is scripted as a fraction and compared with the chance in percent: with a chance of 50,
// 0.6 counts as 60 and is plain, 0.4 counts as 40 and is critical.
TEST_F(PlayerCombatTest, ABlowIsCriticalBelowTheHerosChanceAndStopsTheModelBriefly) {
  StartDuel();
  hero_->SetCri(50);
  SetStance("1001", SkillState::Normal);
  const auto blow = [&](float roll) {
    d_.world().random().Script({roll});
    const int before = foe_->Hp();
    // Called directly, so the blow lands at once and the health difference belongs to this blow
    // alone.
    hero_->OnCastSkill();
    return before - foe_->Hp();
  };
  const int plain = blow(0.6f);  // 60 of 100: above the chance
  EXPECT_TRUE(hero_->animControl()->isStopped()) << "the hit-stop of a landed blow";
  const int critical = blow(0.4f);
  // Without this guard a blow that does nothing would satisfy the ratio check below, as zero
  // scaled is still zero.
  ASSERT_GT(plain, 0);
  EXPECT_EQ(critical, ApplyDamageRatio(plain, GameSetting::Instance().criDamageRatio));
}

// The flag is switched by hand, so the same two calls are seen first refused and then obeyed.
// Skill 1005 is the defence and 9999 the counter.
TEST_F(PlayerCombatTest, DefenceAndCounterOnlyWhileAFightIsOn) {
  StartDuel();
  FightManager::Instance()->isInFighting = false;
  hero_->playDefenceSkill();
  hero_->playCounterSkill();
  EXPECT_NE(hero_->curSkillTem, PlayerSkillTemplate::Tem("1005"));
  EXPECT_FALSE(hero_->GetIsInCounter());
  FightManager::Instance()->isInFighting = true;
  hero_->playDefenceSkill();
  EXPECT_EQ(hero_->curSkillTem, PlayerSkillTemplate::Tem("1005"));
  hero_->playCounterSkill();
  EXPECT_EQ(hero_->curSkillTem, PlayerSkillTemplate::Tem("9999"));
  EXPECT_TRUE(hero_->GetIsInCounter());
}

TEST_F(PlayerCombatTest, EachCounterRaisesItsFlagWithAFreshAge) {
  StartDuel();
  hero_->playCounterSkill();
  ASSERT_TRUE(RunUntilState("counter"));
  d_.Advance(0.7f);  // its clip dropped the flag half-way through the second
  ASSERT_FALSE(hero_->GetIsInCounter());
  ASSERT_FALSE(hero_->isInInvincible());
  // No frame runs between this call and the checks, so the age must be exactly 0; time kept from
  // the first counter would show here.
  hero_->playCounterSkill();
  EXPECT_TRUE(hero_->GetIsInCounter());
  EXPECT_FLOAT_EQ(hero_->inCounterTime(), 0);
}

// `ratio` is what is asked for and `kept` what the hero stores after the floor; `shown` is whether
// the effect object is active.
struct BuffCase {
  std::string name;
  float ratio;
  float kept;
  bool shown;
  int atk;
  int damage;  // of skill 1001 at level 1 (its own attack 4)
};

class PlayerBuff : public PlayerCombatTest, public ::testing::WithParamInterface<BuffCase> {};

// The base damage is the hero's attack plus the skill's own 4, times the kept factor, rounded to
// the nearest whole number with exact halves going to the even one.
TEST_P(PlayerBuff, TheFactorHasAFloorShowsItsEffectAboveOneAndScalesTheBlow) {
  const BuffCase& c = GetParam();
  StartDuel();
  hero_->SetTempAtkBuffRatio(c.ratio);
  EXPECT_FLOAT_EQ(hero_->_tempAtkBuffRatio, c.kept);
  ASSERT_TRUE(hero_->_tempAtkBuffEffectGo);
  EXPECT_EQ(hero_->_tempAtkBuffEffectGo->activeSelf(), c.shown);
  hero_->SetAtk(c.atk);
  SetStance("1001");
  EXPECT_EQ(hero_->getBaseDamage(), c.damage);
}

// Worked through: (16 + 4) * 0.1 = 2; (10 + 4) * 1.5 = 21; (10 + 4) * 1 = 14; (1 + 4) * 0.5 = 2.5,
// which goes down to the even 2; (3 + 4) * 0.5 = 3.5, which goes up to the even 4. A factor of
// exactly 1 keeps the effect hidden.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerBuff,
                         ::testing::Values(BuffCase{"ZeroKeepsATenth", 0, 0.1f, false, 16, 2},
                                           BuffCase{"OneAndAHalfShows", 1.5f, 1.5f, true, 10, 21},
                                           BuffCase{"OneHides", 1, 1, false, 10, 14},
                                           BuffCase{"HalfRoundsHalvesToEven", 0.5f, 0.5f, false, 1, 2},
                                           BuffCase{"HalfRoundsUpPastAHalf", 0.5f, 0.5f, false, 3, 4}),
                         [](const auto& p) { return p.param.name; });

// `stance` and `combo` describe the hero at the moment of the blow, `taken` the health it must
// cost.
struct HitCase {
  std::string name;
  const char* stance;
  SkillState combo;
  SkillType blow;
  int damage;
  bool critical;
  int taken;
};

class PlayerHitTaken : public PlayerCombatTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PlayerHitTaken, RatiosByTheStanceRoundedUp) {
  const HitCase& c = GetParam();
  StartDuel();
  hero_->SetMaxHp(100000);
  // No case costs more than 200, so the health never runs out and the measured loss is the whole
  // damage.
  hero_->SetHp(100000);
  SetStance(c.stance, c.combo);
  EXPECT_EQ(Take(c.blow, c.damage, c.critical), c.taken);
}

// A critical blow costs half as much again on top of the stance's ratio: defence takes 20 of 100,
// or 30 when critical. In the follow-up window the relation between skill and blow no longer
// counts: Stab drops from 200 to 100, and a critical Beat costs the plain 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerHitTaken,
    ::testing::Values(HitCase{"Defence", "1005", SkillState::None, SkillType::Cut, 100, false, 20},
                      HitCase{"DefenceCritical", "1005", SkillState::None, SkillType::Cut, 100, true, 30},
                      HitCase{"PlainStance", "1011", SkillState::None, SkillType::Stab, 100, false, 100},
                      HitCase{"SkillBeatsTheBlow", "1001", SkillState::Normal, SkillType::Beat, 100, false, 31},
                      HitCase{"BlowBeatsTheSkill", "1001", SkillState::Normal, SkillType::Stab, 100, false, 200},
                      HitCase{"FollowUpWindowUnchanged", "1001", SkillState::Derive, SkillType::Stab, 100, false, 100},
                      HitCase{"FollowUpWindowCritical", "1001", SkillState::Derive, SkillType::Beat, 100, true, 150}),
    [](const auto& p) { return p.param.name; });

TEST_F(PlayerCombatTest, InvincibleOrAgainstAFallenEnemyNothingIsTaken) {
  StartDuel();
  hero_->OnInvincibleEnter();
  EXPECT_EQ(Take(SkillType::Cut, 100), 0);
  // Invincibility ends before the enemy is marked dead, so the second zero can only come from the
  // fallen enemy.
  hero_->OnInvincibleExit();
  foe_->isDead = true;
  EXPECT_EQ(Take(SkillType::Cut, 100), 0);
}

// `trigger` names the one animator trigger the blow may set; an empty one means the hero carries
// on as if not hit.
struct ReactionCase {
  std::string name;
  const char* stance;
  SkillType blow;
  const char* trigger;  // "" for none
  PlayerState state;
  bool inputAfterHit;
  bool stars;
};

class PlayerReaction : public PlayerCombatTest, public ::testing::WithParamInterface<ReactionCase> {};

// The relation between stance and blow picks the reaction: a winning skill shrugs the blow off, an
// even one gives beHit, a losing one the injure stun with stars. The first checks run before any
// frame, the later ones after the clip has ended.
TEST_P(PlayerReaction, ByTheRelationAndOverAtTheClipsEnd) {
  const ReactionCase& c = GetParam();
  StartDuel();
  hero_->SetMaxHp(100000);
  hero_->SetHp(100000);
  SetStance(c.stance, SkillState::Normal);
  // Switched on beforehand so the check below can tell the cases apart: a reaction clears the
  // mode, a blow without one leaves it on.
  hero_->isAutoAttackMode = true;
  hero_->OnBeHit(c.blow, 10, false);
  // Both triggers are checked in each case, so a wrong reaction fails as well as an absent one.
  for (const char* reaction : {"injure", "beHit"})
    EXPECT_EQ(d_.animator().HasTrigger("Swordsman", reaction), std::string(c.trigger) == reaction) << reaction;
  EXPECT_EQ(hero_->getCurState(), c.state);
  EXPECT_EQ(hero_->_enableInput, c.inputAfterHit);
  EXPECT_EQ(static_cast<bool>(hero_->_injureEffGo), c.stars);
  EXPECT_EQ(hero_->isAutoAttackMode, std::string(c.trigger).empty());
  if (std::string(c.trigger).empty()) return;
  d_.Advance(1.5f);
  EXPECT_EQ(hero_->getCurState(), PlayerState::Normal);
  EXPECT_TRUE(hero_->_enableInput);
  EXPECT_FALSE(hero_->_injureEffGo);
  EXPECT_EQ(hero_->getCurSkillState(), SkillState::None) << "back in the stance";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerReaction,
    ::testing::Values(ReactionCase{"SkillBeatsTheBlow", "1001", SkillType::Beat, "", PlayerState::Normal, true, false},
                      ReactionCase{"BlowBeatsTheSkill", "1001", SkillType::Stab, "injure", PlayerState::Injure, false, true},
                      ReactionCase{"Even", "1001", SkillType::Cut, "beHit", PlayerState::Normal, false, false}),
    [](const auto& p) { return p.param.name; });

struct FallCase {
  std::string name;
  bool stunnedFirst;  // the fatal blow lands during a stun
};

class PlayerFall : public PlayerCombatTest, public ::testing::WithParamInterface<FallCase> {};

// The fall must win over whatever else reaches the hero meanwhile: a stun in progress, a return to
// the stance, a tap, or a late clip event. Any of them getting through would show as a hero back
// in Normal or as a second panel.
TEST_P(PlayerFall, OneFailureScreenAndTheHeroNeverStandsUpByItself) {
  StartDuel();
  if (GetParam().stunnedFirst) {
    SetStance("1001", SkillState::Normal);
    hero_->OnBeHit(SkillType::Stab, 1, false);
    ASSERT_EQ(hero_->getCurState(), PlayerState::Injure);
  }
  // Set after the optional stun, whose blow also costs health, so both cases meet the fatal blow
  // with the same 10.
  hero_->SetHp(10);
  hero_->OnBeHit(SkillType::Cut, 1000, false);
  EXPECT_TRUE(hero_->isDying());
  hero_->playFightIdle();  // a release on the fight display during the fall
  hero_->OnClickInput();
  EXPECT_NE(hero_->getCurState(), PlayerState::Normal);
  d_.AdvanceReal(4);
  EXPECT_EQ(hero_->getCurState(), PlayerState::Dead);
  EXPECT_EQ(FailPanels(), 1);
  bool named = false;
  EXPECT_EQ(DeathEvents(foe_->enemyTem->key, named), 1);
  EXPECT_TRUE(named) << "the event names the enemy";
  EXPECT_EQ(d_.world().prefs().GetInt("Analysis_playerDeadTimes", 0), 1);
  EXPECT_FALSE(foe_->_updateAI) << "the enemy stops with the hero";
  hero_->OnInjureExit();  // a late end of the reaction clip changes nothing
  EXPECT_EQ(FailPanels(), 1);
  EXPECT_EQ(hero_->getCurState(), PlayerState::Dead);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerFall,
                         ::testing::Values(FallCase{"FromTheStance", false}, FallCase{"DuringAStun", true}),
                         [](const auto& p) { return p.param.name; });

struct RebornCase {
  std::string name;
  bool enemyAlive;
};

// Runs the whole way back from death: fall, failure screen, rewarded video, click on revive. The
// two cases differ in whether the enemy still stands, which decides the music and whether its AI
// resumes.
class PlayerReborn : public PlayerCombatTest, public ::testing::WithParamInterface<RebornCase> {};

TEST_P(PlayerReborn, FullHealthTheStanceNoHitStopAndTheMusicOfWhatStands) {
  StartDuel();
  // Changing a copy keeps the boss music out of the template the enemy was created with.
  EnemyTemplate boss = *foe_->enemyTem;
  boss.bgmId = "bossBgm";
  foe_->enemyTem = &boss;
  manager_->curLevelTem = LevelInfoTemplate::Tem("10001");
  ASSERT_NE(manager_->curLevelTem, nullptr);
  const std::string levelMusic = manager_->curLevelTem->bgmId;
  Fall();
  ASSERT_EQ(FailPanels(), 1);
  // Marked dead only after the fall, because a blow against a fallen enemy costs the hero nothing
  // and would not kill him.
  if (!GetParam().enemyAlive) foe_->isDead = true;
  hero_->animControl()->BeHitLags();  // a hit-stop still pending at the revive
  // Read just before the click, so only music started by the revive makes a difference: one more
  // play of the boss track with a living enemy, one more of the level's own track otherwise.
  const int bossMusic = Music("bossBgm");
  const int ownMusic = Music(levelMusic);
  WatchVideoToTheEnd();
  ASSERT_TRUE(d_.Click("Canvas/FailPanel/Card/RebornBtn"));
  EXPECT_EQ(FailPanels(), 0);
  EXPECT_EQ(hero_->Hp(), hero_->MaxHp());
  EXPECT_EQ(hero_->getCurState(), PlayerState::Normal);
  EXPECT_FALSE(hero_->isDying());
  EXPECT_TRUE(hero_->_enableInput);
  EXPECT_FALSE(hero_->animControl()->isStopped());
  EXPECT_TRUE(manager_->hasReborn);
  EXPECT_EQ(foe_->_updateAI, GetParam().enemyAlive);
  EXPECT_EQ(Music("bossBgm"), bossMusic + (GetParam().enemyAlive ? 1 : 0));
  EXPECT_EQ(Music(levelMusic), ownMusic + (GetParam().enemyAlive ? 0 : 1));
  hero_->OnClickInput();
  EXPECT_TRUE(RunUntilState("attack01", 0.2f)) << "the revived hero fights again";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerReborn,
                         ::testing::Values(RebornCase{"EnemyAlive", true}, RebornCase{"EnemyDead", false}),
                         [](const auto& p) { return p.param.name; });

TEST_F(PlayerCombatTest, ResetStateEndsAPendingHitStop) {
  StartDuel();
  hero_->animControl()->HitLags();
  ASSERT_TRUE(hero_->animControl()->isStopped());
  hero_->ResetState();
  EXPECT_FALSE(hero_->animControl()->isStopped());
}

// The hero's blow comes first, since it would cost nothing once the enemy is dead. Both deaths
// then lead to the failure screen, and the single panel has to carry the enemy's callback, through
// which the revive also closes the won fight.
TEST_F(PlayerCombatTest, BothFallingOpenOneFailureScreenWithTheEnemysRevive) {
  StartDuel();
  hero_->SetHp(10);
  hero_->OnBeHit(SkillType::Cut, 1000, false);
  foe_->SetHp(0);
  foe_->EnemyDead();
  d_.AdvanceReal(4);
  ASSERT_EQ(FailPanels(), 1);
  ASSERT_NE(OpenFailPanel(), nullptr);
  EXPECT_TRUE(static_cast<bool>(OpenFailPanel()->onRebornClickCb)) << "the enemy's revive callback is kept";
  WatchVideoToTheEnd();
  ASSERT_TRUE(d_.Click("Canvas/FailPanel/Card/RebornBtn"));
  EXPECT_EQ(hero_->getCurState(), PlayerState::Normal);
  EXPECT_FALSE(FightManager::Instance()->isInFighting) << "the revive ends the won fight";
  d_.Advance(1);
  EXPECT_EQ(ObjectAt<Enemy>(kFoe), nullptr) << "the fallen enemy leaves with its loot";
}

// `equip` and `levelUp` are the two waiting events; `levelUpPanels` is how many panels they must
// open together.
struct DropDoneCase {
  std::string name;
  bool equip, levelUp;
  int levelUpPanels;
};

class PlayerDropDone : public PlayerCombatTest, public ::testing::WithParamInterface<DropDoneCase> {};

// A single event opens nothing but is still cleared, so it cannot pair up with one from a later
// drop.
TEST_P(PlayerDropDone, TheLevelUpPanelOnlyWhenBothEventsWaitAndBothAreSpent) {
  const DropDoneCase& c = GetParam();
  StartDuel();
  manager_->hasDropEquipEvent = c.equip;
  manager_->hasLevelUpEvent = c.levelUp;
  hero_->OnEnemyDropDone();
  int panels = 0;
  for (engine::Transform* child : d_.world().Find("Canvas")->transform()->children())
    if (child->gameObject()->name() == "LevelUpPanel" && child->gameObject()->alive()) ++panels;
  EXPECT_EQ(panels, c.levelUpPanels);
  EXPECT_FALSE(manager_->hasDropEquipEvent);
  EXPECT_FALSE(manager_->hasLevelUpEvent);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerDropDone,
                         ::testing::Values(DropDoneCase{"Both", true, true, 1}, DropDoneCase{"EquipOnly", true, false, 0},
                                           DropDoneCase{"LevelUpOnly", false, true, 0}),
                         [](const auto& p) { return p.param.name; });

// `worn` maps each slot to an item id, and `itemLevels` gives levels by slot.
struct StatsCase {
  std::string name;
  int level;
  std::vector<std::pair<EquipType, std::string>> worn;
  // A slot listed here must be in `worn` too: the test looks up the worn id by slot and
  // dereferences the result.
  std::vector<std::pair<EquipType, int>> itemLevels;  // of the worn items
  int maxHp, atk, cri;
};

class PlayerStats : public PlayerCombatTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(PlayerStats, FromTheRecordsLevelAndTheWornItemsAtTheirLevels) {
  const StatsCase& c = GetParam();
  StartDuel();
  PlayerData& data = *RecordUtil::playerData();
  data.level = c.level;
  // Emptied first, so only the items of the case count and nothing the record already wore adds to
  // the sums.
  data.equipSetDict = {};
  for (const auto& [type, id] : c.worn) data.equipSetDict.Set(static_cast<int>(type), id);
  for (const auto& [type, level] : c.itemLevels)
    data.OwnEquipLevelDict(type)->Set(*data.equipSetDict.Find(static_cast<int>(type)), level);
  // With 1 health left, the full heal done by the recomputation becomes visible.
  hero_->SetHp(1);
  hero_->CaculatePlayerProperty();
  EXPECT_EQ(hero_->MaxHp(), c.maxHp);
  EXPECT_EQ(hero_->Atk(), c.atk);
  EXPECT_EQ(hero_->Cri(), c.cri);
  EXPECT_EQ(hero_->Hp(), c.maxHp) << "every recomputation heals fully";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStats,
    ::testing::Values(
        StatsCase{"StarterItems", 1, {{EquipType::Arms, "1001"}, {EquipType::Helmet, "1001"}, {EquipType::Armor, "1001"}}, {}, 150, 15, 6},
        StatsCase{"LevelledItemsAndAnUnknownOne",
                  5,
                  {{EquipType::Arms, "1002"}, {EquipType::Helmet, "1002"}, {EquipType::Armor, "no_such_item"}},
                  {{EquipType::Arms, 3}},
                  200, 38, 9},
        StatsCase{"NothingWornHalvesToEven", 2, {}, {}, 115, 13, 6}),
    [](const auto& p) { return p.param.name; });

// Each sword is a child object of the model, and exactly the one matching the worn item may be
// active. The unknown armour must not switch the current one off, or the body would lose its look.
TEST_F(PlayerCombatTest, TheWornItemsShowOnTheModel) {
  StartDuel();
  hero_->RefreshEquipShow(EquipType::Arms, "1002");
  hero_->RefreshEquipShow(EquipType::Armor, "no_such_item");
  engine::Transform* model = hero_->_modelTrans.get();
  for (engine::Transform* sword : model->Find("sword")->children())
    EXPECT_EQ(sword->gameObject()->activeSelf(), sword->gameObject()->name() == "Sword02");
  EXPECT_TRUE(model->Find("body/Armor/Armor01")->gameObject()->activeSelf()) << "an unknown item keeps the look";
}

TEST_F(PlayerCombatTest, AChangeOfWornItemReachesTheLevelsHero) {
  StartDuel();
  RecordUtil::SetCurEquip(EquipType::Arms, "1003");
  // Read after the record has changed but before the level is told, so the gain below must come
  // from OnPlayerEquipChanged.
  const int atk = hero_->Atk();
  GameHelperLinks::Level().OnPlayerEquipChanged();
  EXPECT_TRUE(hero_->_modelTrans->Find("sword/Sword03")->gameObject()->activeSelf());
  EXPECT_GT(hero_->Atk(), atk);
}

// With no enemy set, the chain must run on its own, harm nobody and start over after the cooldown.
// No taps are given; the mode alone keeps it going.
TEST_F(PlayerCombatTest, TheDisplayHeroLoopsItsChainUntilTheModeIsCleared) {
  StartDuel();
  FightManager::Instance()->enemyInFight = nullptr;  // a display screen: nothing to hit
  RecordUsedSlots();
  const int foeHp = foe_->Hp();
  hero_->isAutoAttackMode = true;
  hero_->PlayMainSkill();
  ASSERT_TRUE(RunUntilState("attack04", 3));
  // Forgets the plays so far, so the attack01 awaited next is a new one and not the first of the
  // chain.
  d_.animator().Clear();
  ASSERT_TRUE(RunUntilState("attack01", 3)) << "after the cooldown the chain starts again";
  // The second attack01 has only just begun, and its slot is not in the list yet: the event goes
  // with the blow, not with the start of the skill.
  EXPECT_EQ(usedSlots_, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(foe_->Hp(), foeHp);
  hero_->isAutoAttackMode = false;
  // Lets the skill under way finish before the record is cleared. The 3 seconds after that are as
  // long as the limit within which the chain restarted above, so an empty record means it has
  // stopped.
  d_.Advance(1);
  d_.animator().Clear();
  d_.Advance(3);
  EXPECT_TRUE(SkillsPlayed().empty());
}

}  // namespace
