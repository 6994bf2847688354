#pragma once
// A headless world with one actor: a root object carrying the actor component and a probe that
// records the messages arriving there, and a child "Model" with an animator playing a small
// controller and the actor's relay.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/enemy.hpp"
#include "combat/enemy_anim_control.hpp"
#include "combat/player.hpp"
#include "combat/player_anim_control.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/driver.hpp"

namespace actor_test {

// Every message a relay sends upward, hero's and enemies' alike.
inline const std::vector<std::string>& UpwardMessages() {
  static const std::vector<std::string> names{
      "OnPlayAttackSound", "OnCastSkill",        "OnDeriveEnter",     "OnDeriveExit",        "OnInvincibleEnter",
      "OnInvincibleExit",  "OnReadyFightExit",   "OnEndFightExit",    "OnInjureExit",        "OnCounterCheckEnter",
      "OnCounterCheckExit", "OnCounterCheckStart", "OnAnimStateExit"};
  return names;
}

class Probe : public engine::Component {
 public:
  void ListenTo(const std::vector<std::string>& names) {
    for (const std::string& name : names)
      RegisterMessage(name, [this, name](const engine::MessageArg&) { heard.push_back(name); });
  }
  std::vector<std::string> heard;
};

// Triggers "A", "B", "player_Idle"; clip "attack" (1.25 s: OnCounterCheck at 0.5, OnHit at 0.75
// and 1.0, OnInvincibleStart at 0.25); "Attack" is left for "Idle" once it ends, resetting "B"
// and sending the state-exit message.
inline const char* kController = R"({
  "parameters": [{"name": "A", "type": "trigger"}, {"name": "B", "type": "trigger"},
                 {"name": "player_Idle", "type": "trigger"}, {"name": "isRun", "type": "bool"}],
  "clips": [{"name": "idle", "length": 1, "loop": true},
            {"name": "attack", "length": 1.25, "events": [{"time": 0.75, "function": "OnHit"},
                                                          {"time": 0.25, "function": "OnInvincibleStart"},
                                                          {"time": 0.5, "function": "OnCounterCheck"},
                                                          {"time": 1.0, "function": "OnHit"}]}],
  "states": [{"name": "Idle", "clip": "idle"},
             {"name": "Attack", "clip": "attack", "clearTriggersOnExit": ["B"], "exitMessage": "OnFSMStateExit"}],
  "transitions": [{"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
  "defaultState": "Idle"})";

struct ActorWorld {
  // The hero (Player + PlayerAnimControl) or an enemy (Enemy + EnemyAnimControl); with or
  // without an animator on the model.
  explicit ActorWorld(bool hero, bool withAnimator = true) {
    engine::World& w = world();
    root = w.CreateGameObject(hero ? "Hero" : "Foe");
    probe = root->AddComponent<Probe>();
    probe->ListenTo(UpwardMessages());
    role = hero ? static_cast<Role*>(root->AddComponent<Player>()) : static_cast<Role*>(root->AddComponent<Enemy>());
    model = w.CreateGameObject("Model");
    model->transform()->SetParent(root->transform(), false);
    if (withAnimator) {
      w.Get<engine::AnimatorControllerLibrary>().Add("Animators/actor", nlohmann::json::parse(kController));
      animator = model->AddComponent<engine::Animator>();
      animator->SetController("Animators/actor");
    }
    relay = hero ? static_cast<AnimControl*>(model->AddComponent<PlayerAnimControl>())
                 : static_cast<AnimControl*>(model->AddComponent<EnemyAnimControl>());
  }

  engine::World& world() { return driver.world(); }
  float now() { return world().time().time; }

  engine::testing::Driver driver;
  engine::GameObject* root = nullptr;
  engine::GameObject* model = nullptr;
  Probe* probe = nullptr;
  Role* role = nullptr;
  engine::Animator* animator = nullptr;
  AnimControl* relay = nullptr;
};

}  // namespace actor_test
