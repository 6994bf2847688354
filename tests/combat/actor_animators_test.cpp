// The shipped animator controllers of the hero and of every enemy model, against what the
// actors' code reads from them: the states and triggers it sets or plays, the clip events that
// time a fight (in the order the fight needs them, inside their clips), and the relay each
// model carries. The clips are then played through the real templates, and the relayed
// messages must reach the actor on the root in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/enemy_anim_control.hpp"
#include "combat/player_anim_control.hpp"
#include "data/config/enemy_skill_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/log.hpp"
#include "level/file/map_object_class.hpp"
#include "tests/combat/actor_test_world.hpp"
#include "tests/level/level_test_support.hpp"
#include "tests/level/map_object_test_world.hpp"

namespace {

using actor_test::Probe;
using actor_test::UpwardMessages;
using map_object_test::TemplateWorld;

const char* kDefenceSkill = "1005";
const char* kCounterSkill = "9999";

std::vector<std::string> SplitKeys(const std::string& list) {
  std::vector<std::string> keys;
  std::stringstream in(list);
  for (std::string key; std::getline(in, key, ',');)
    if (!key.empty()) keys.push_back(key);
  return keys;
}

const engine::AnimationClip* ClipOf(const engine::Animator& animator, const std::string& state) {
  const engine::AnimatorController* c = animator.controller();
  return c ? c->ClipOf(c->FindState(state)) : nullptr;
}

bool IsTrigger(const engine::Animator& animator, const std::string& name) {
  const engine::AnimatorController* c = animator.controller();
  const int p = c ? c->FindParameter(name) : -1;
  return p >= 0 && c->parameters[p].type == engine::AnimatorParameterType::Trigger;
}

// A state the code names: it exists and plays the clip of its own name (the code measures
// clips by the state's name), each of `events` is in that clip, inside its length, and they
// come in the order listed.
void ExpectStateWithEvents(const engine::Animator& animator, const std::string& state,
                           const std::vector<std::string>& events) {
  SCOPED_TRACE("state " + state);
  ASSERT_TRUE(animator.HasState(state));
  const engine::AnimationClip* clip = ClipOf(animator, state);
  ASSERT_NE(clip, nullptr) << "the state has no clip";
  EXPECT_EQ(clip->name, state);
  EXPECT_GT(clip->length, 0.0f);
  float previous = -1;
  for (const std::string& function : events) {
    const engine::AnimationEvent* e = clip->FindEvent(function);
    ASSERT_NE(e, nullptr) << "no event " << function;
    EXPECT_GE(e->time, 0.0f) << function;
    EXPECT_LE(e->time, clip->length) << function;
    EXPECT_GT(e->time, previous) << function << " comes too early";
    previous = e->time;
  }
}

// ---------------------------------------------------------------- the hero

class HeroAnimator : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogCapture log(w_.world().log());
    hero_ = w_.Build("1_1_Player");
    ASSERT_NE(hero_, nullptr);
    for (const engine::LogLine& line : log.lines())
      EXPECT_EQ(line.level, engine::LogLevel::Info) << "while building: " << line.text;
    engine::Transform* model = hero_->transform()->Find("Swordsman");
    ASSERT_NE(model, nullptr);
    relay_ = model->gameObject()->GetComponent<PlayerAnimControl>();
    animator_ = model->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(relay_, nullptr);
    ASSERT_NE(animator_, nullptr);
    ASSERT_NE(animator_->controller(), nullptr) << animator_->controllerPath();
    probe_ = hero_->AddComponent<Probe>();
    probe_->ListenTo(UpwardMessages());
    w_.driver.Frames(1);
  }

  TemplateWorld w_;
  engine::GameObject* hero_ = nullptr;
  PlayerAnimControl* relay_ = nullptr;
  engine::Animator* animator_ = nullptr;
  Probe* probe_ = nullptr;
};

TEST_F(HeroAnimator, TheStatesAndEventsTheHerosCodeNames) {
  EXPECT_EQ(relay_->animator(), animator_) << "the relay drives the model's own animator";
  struct Named {
    std::string state;
    std::vector<std::string> events;
  };
  const std::vector<Named> named{
      {"Player_idle", {}},
      {"Player_jump01", {}},
      {"Player_jump02", {}},
      {"Player_Fail", {}},
      {"readyFight", {"OnReadyFightEnd"}},
      {"endFight", {"OnEndFightEnd"}},
      {"beHit", {"OnInjureEnd"}},
      {"injure", {"OnInjureEnd"}},
      {"defence", {}},
      {"counter", {"OnCounterCheckStart", "OnCounterCheckEnd"}},
      {"counter", {"OnInvincibleStart", "OnInvincibleEnd"}},
  };
  for (const Named& n : named) ExpectStateWithEvents(*animator_, n.state, n.events);
  for (const char* trigger : {"player_Idle", "readyFight", "endFight", "injure", "beHit"})
    EXPECT_TRUE(IsTrigger(*animator_, trigger)) << trigger;
  const engine::AnimatorController& c = *animator_->controller();
  const int run = c.FindParameter(PlayerAnimControl::kRunParameter);
  ASSERT_GE(run, 0);
  EXPECT_EQ(c.parameters[run].type, engine::AnimatorParameterType::Bool);
}

// Every skill the hero can play: its trigger and its state. A chain skill lands its blow before
// its follow-up window opens (a skill chained at the window's start leaves the clip there, so a
// later blow would never land), and the window's two events name the skill.
TEST_F(HeroAnimator, EverySkillOfTheTableHasItsTriggerStateAndTimings) {
  ASSERT_FALSE(PlayerSkillTemplate::Dic().empty());
  for (const PlayerSkillTemplate& row : PlayerSkillTemplate::Dic()) {
    SCOPED_TRACE("skill " + row.key + " " + row.animTrigger);
    EXPECT_TRUE(IsTrigger(*animator_, row.animTrigger));
    const bool stance = row.slot == 0;
    const bool chain = !stance && row.key != kDefenceSkill && row.key != kCounterSkill;
    ExpectStateWithEvents(*animator_, row.animTrigger,
                          chain ? std::vector<std::string>{"OnAttackSound", "OnHit", "OnDeriveStart", "OnDeriveEnd"}
                                : std::vector<std::string>{});
    const engine::AnimationClip* clip = ClipOf(*animator_, row.animTrigger);
    if (!clip) continue;
    if (stance) {
      EXPECT_TRUE(clip->loops()) << "a stance holds until the next skill";
    }
    if (!chain) continue;
    EXPECT_FLOAT_EQ(clip->length, row.duration) << "the chain display fills over the skill's duration";
    for (const char* window : {"OnDeriveStart", "OnDeriveEnd"}) {
      const engine::AnimationEvent* e = clip->FindEvent(window);
      if (e) {
        EXPECT_EQ(engine::MessageString(e->argument), row.key) << window;
      }
    }
  }
}

// Each skill clip played through to its end: the hero hears the swing, the blow and both ends of
// the window, in order, and the model falls back to the basic stance.
TEST_F(HeroAnimator, AChainSkillPlayedThroughReachesTheHeroInOrder) {
  const std::vector<std::string> expected{"OnPlayAttackSound", "OnCastSkill", "OnDeriveEnter", "OnDeriveExit"};
  engine::LogCapture quiet(w_.world().log());  // the swing's sound has no clip in this world
  for (const PlayerSkillTemplate& row : PlayerSkillTemplate::Dic()) {
    if (row.slot == 0 || row.key == kDefenceSkill || row.key == kCounterSkill) continue;
    SCOPED_TRACE(row.animTrigger);
    animator_->Play("fightIdle");
    w_.driver.Frames(1);
    probe_->heard.clear();
    relay_->SetTrigger(row.animTrigger);
    w_.driver.Frames(1);
    EXPECT_TRUE(animator_->IsInState(row.animTrigger)) << animator_->currentStateName();
    std::vector<std::string> heard;
    w_.driver.RunUntil([&] { return !animator_->IsInState(row.animTrigger); }, 5.0f);
    for (const std::string& m : probe_->heard)
      if (m != "OnInvincibleEnter" && m != "OnInvincibleExit") heard.push_back(m);
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(animator_->IsInState("fightIdle")) << animator_->currentStateName();
  }
}

TEST_F(HeroAnimator, TheCounterIsInvincibleAndEndsItsCheckOnce) {
  engine::LogCapture quiet(w_.world().log());
  animator_->Play("fightIdle");
  w_.driver.Frames(1);
  relay_->SetTrigger("counter");
  w_.driver.Advance(2.0f);
  EXPECT_EQ(probe_->heard, (std::vector<std::string>{"OnInvincibleEnter", "OnCounterCheckEnter", "OnPlayAttackSound",
                                                     "OnCounterCheckExit", "OnInvincibleExit"}));
  EXPECT_TRUE(animator_->IsInState("fightIdle"));
}

// Walking, the fight's start and end and the reactions, as the hero's code drives them.
TEST_F(HeroAnimator, WalkDrawSheatheAndReactions) {
  relay_->PlayMove();
  w_.driver.Frames(1);
  EXPECT_TRUE(animator_->IsInState("Player_run"));
  relay_->StopMove();
  w_.driver.Frames(1);
  EXPECT_TRUE(animator_->IsInState("Player_idle"));

  struct Step {
    const char* trigger;
    const char* heard;      // the message its clip sends the hero
    const char* settlesIn;  // the state the model holds afterwards
  };
  const Step steps[] = {
      {"readyFight", "OnReadyFightExit", "fightIdle"},
      {"beHit", "OnInjureExit", "fightIdle"},
      {"injure", "OnInjureExit", "fightIdle"},
      {"endFight", "OnEndFightExit", "Player_idle"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.trigger);
    probe_->heard.clear();
    relay_->SetTrigger(s.trigger);
    w_.driver.Frames(1);
    EXPECT_TRUE(animator_->IsInState(s.trigger)) << animator_->currentStateName();
    w_.driver.Advance(3.0f);
    EXPECT_EQ(probe_->heard, std::vector<std::string>{s.heard});
    EXPECT_TRUE(animator_->IsInState(s.settlesIn)) << animator_->currentStateName();
  }
}

// The defeat holds: a reaction set just before it does not pull the model up again; the
// revive's stance does.
TEST_F(HeroAnimator, TheDefeatHoldsUntilTheReviveStance) {
  animator_->Play("fightIdle");
  w_.driver.Frames(1);
  relay_->SetTrigger("beHit");
  animator_->Play("Player_Fail");
  w_.driver.Advance(2.0f);
  EXPECT_TRUE(animator_->IsInState("Player_Fail")) << animator_->currentStateName();
  relay_->SetTrigger("fightIdle");
  w_.driver.Frames(1);
  EXPECT_TRUE(animator_->IsInState("fightIdle"));
}

// ---------------------------------------------------------------- the enemies

struct EnemyModel {
  std::string templateId;
  std::string model;
  bool boss = false;  // the template frames an entrance ("camera01")
};

// Every model under "Model" of every enemy template of the manifest.
std::vector<EnemyModel> ShippedEnemyModels(TemplateWorld& w) {
  std::vector<EnemyModel> models;
  for (const auto& [id, info] : level_test::ShippedManifest().templates()) {
    if (info.objectClass != MapObjectClass::Enemy) continue;
    engine::GameObject* root = w.Build(id);
    engine::Transform* holder = root ? root->transform()->Find("Model") : nullptr;
    if (!holder) {
      ADD_FAILURE() << id << " has no Model";
      continue;
    }
    for (engine::Transform* child : holder->children())
      if (child->gameObject()->name() != "Effect_Pos")
        models.push_back({id, child->gameObject()->name(), root->transform()->Find("camera01") != nullptr});
    w.world().Destroy(root);
  }
  return models;
}

// The enemy's attack skills by model, from the enemy rows.
std::map<std::string, std::set<std::string>> AttackTriggersByModel() {
  std::map<std::string, std::set<std::string>> byModel;
  for (const EnemyTemplate& row : EnemyTemplate::Dic())
    for (const std::string* list : {&row.skillA, &row.skillB, &row.skillC})
      for (const std::string& key : SplitKeys(*list)) {
        const EnemySkillTemplate* skill = EnemySkillTemplate::Tem(key);
        if (skill) {
          byModel[row.model].insert(skill->animTrigger);
        } else {
          ADD_FAILURE() << "enemy " << row.key << " names skill " << key;
        }
      }
  return byModel;
}

class EnemyAnimators : public ::testing::Test {
 protected:
  // The model shown, with its relay awake and a probe on the enemy's root.
  struct Shown {
    engine::GameObject* root = nullptr;
    engine::Animator* animator = nullptr;
    EnemyAnimControl* relay = nullptr;
    Probe* probe = nullptr;
  };

  Shown Show(const EnemyModel& m) {
    Shown s;
    engine::LogCapture log(w_.world().log());
    s.root = w_.Build(m.templateId);
    if (!s.root) return s;
    for (const engine::LogLine& line : log.lines())
      EXPECT_EQ(line.level, engine::LogLevel::Info) << "while building: " << line.text;
    engine::Transform* model = s.root->transform()->Find("Model/" + m.model);
    if (!model) return s;
    model->gameObject()->SetActive(true);
    s.animator = model->gameObject()->GetComponent<engine::Animator>();
    s.relay = model->gameObject()->GetComponent<EnemyAnimControl>();
    s.probe = s.root->AddComponent<Probe>();
    s.probe->ListenTo(UpwardMessages());
    w_.driver.Frames(1);
    return s;
  }

  TemplateWorld w_;
};

TEST_F(EnemyAnimators, EveryModelCarriesItsAnimatorAndRelay) {
  const std::vector<EnemyModel> models = ShippedEnemyModels(w_);
  ASSERT_FALSE(models.empty());
  for (const EnemyModel& m : models) {
    SCOPED_TRACE(m.templateId + "/" + m.model);
    Shown s = Show(m);
    ASSERT_NE(s.animator, nullptr);
    ASSERT_NE(s.relay, nullptr);
    EXPECT_EQ(s.relay->animator(), s.animator);
    ASSERT_NE(s.animator->controller(), nullptr) << s.animator->controllerPath();
  }
}

// Per model: the reactions the enemy's code sets and measures, and each attack of its skill rows
// with its counter window opening before the blow. The charge tip marks one and a half times
// that window ending at the blow, so the window is at most a third of the wind-up; the attack
// lasts past its blow.
TEST_F(EnemyAnimators, EveryModelHasTheStatesTheEnemysCodeNamesAndItsAttacks) {
  const std::map<std::string, std::set<std::string>> attacks = AttackTriggersByModel();
  std::set<std::string> covered;
  for (const EnemyModel& m : ShippedEnemyModels(w_)) {
    SCOPED_TRACE(m.templateId + "/" + m.model);
    Shown s = Show(m);
    ASSERT_NE(s.animator, nullptr);
    ASSERT_NE(s.animator->controller(), nullptr);
    for (const char* reaction : {"beHit", "injure", "beCounter", "death"}) {
      EXPECT_TRUE(IsTrigger(*s.animator, reaction)) << reaction;
      ExpectStateWithEvents(*s.animator, reaction, {});
    }
    EXPECT_TRUE(s.animator->HasState("idle"));
    // A stun of three favourable hits lasts 3 s; the reeling must not stop before it.
    EXPECT_GE(s.relay->GetClipTime("injure"), 3.0f);
    if (m.boss) ExpectStateWithEvents(*s.animator, "BossStart", {});

    auto it = attacks.find(m.model);
    if (it == attacks.end()) continue;
    covered.insert(m.model);
    for (const std::string& attack : it->second) {
      SCOPED_TRACE("attack " + attack);
      EXPECT_TRUE(IsTrigger(*s.animator, attack));
      ExpectStateWithEvents(*s.animator, attack, {"OnCounterCheck", "OnHit"});
      const float counter = s.relay->GetClipEventTime(attack, "OnCounterCheck");
      const float hit = s.relay->GetClipEventTime(attack, "OnHit");
      EXPECT_LE((hit - counter) * 1.5f, hit) << "the marked counter zone would start before the wind-up";
      EXPECT_GT(s.relay->GetClipTime(attack), hit);
    }
  }
  for (const auto& [model, triggers] : attacks) EXPECT_TRUE(covered.count(model)) << "no template holds " << model;
}

// Each attack played through: the counter window opens, then the blow lands, on the enemy; the
// model then stands idle again. Death holds whatever reaction was pending.
TEST_F(EnemyAnimators, AttacksPlayedThroughReachTheEnemyAndDeathHolds) {
  const std::map<std::string, std::set<std::string>> attacks = AttackTriggersByModel();
  for (const EnemyModel& m : ShippedEnemyModels(w_)) {
    auto it = attacks.find(m.model);
    if (it == attacks.end()) continue;
    SCOPED_TRACE(m.templateId + "/" + m.model);
    Shown s = Show(m);
    ASSERT_NE(s.relay, nullptr);
    for (const std::string& attack : it->second) {
      SCOPED_TRACE(attack);
      s.probe->heard.clear();
      s.relay->SetTrigger(attack);
      w_.driver.Frames(1);
      EXPECT_TRUE(s.animator->IsInState(attack)) << s.animator->currentStateName();
      w_.driver.RunUntil([&] { return s.animator->IsInState("idle"); }, 5.0f);
      EXPECT_EQ(s.probe->heard, (std::vector<std::string>{"OnCounterCheckStart", "OnCastSkill", "OnAnimStateExit"}));
    }
    s.relay->SetTrigger("beHit");
    s.animator->Play("death");
    w_.driver.Advance(2.0f);
    EXPECT_TRUE(s.animator->IsInState("death")) << s.animator->currentStateName();
  }
}

}  // namespace
