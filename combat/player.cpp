#include "combat/player.hpp"

#include <cmath>

#include "combat/player_anim_control.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "level/manager/level_manager.hpp"

void Player::Awake() {
  _isPlayer = true;
  using Handler = void (Player::*)();
  for (const auto& [name, op] : {std::pair<const char*, Handler>{"OnPlayAttackSound", &Player::OnPlayAttackSound},
                                 {"OnCastSkill", &Player::OnCastSkill},
                                 {"OnDeriveEnter", &Player::OnDeriveEnter},
                                 {"OnDeriveExit", &Player::OnDeriveExit},
                                 {"OnInvincibleEnter", &Player::OnInvincibleEnter},
                                 {"OnInvincibleExit", &Player::OnInvincibleExit},
                                 {"OnCounterCheckEnter", &Player::OnCounterCheckEnter},
                                 {"OnCounterCheckExit", &Player::OnCounterCheckExit},
                                 {"OnReadyFightExit", &Player::OnReadyFightExit},
                                 {"OnEndFightExit", &Player::OnEndFightExit},
                                 {"OnInjureExit", &Player::OnInjureExit}})
    RegisterMessage(name, [this, op = op](const engine::MessageArg&) { (this->*op)(); });
}

PlayerAnimControl* Player::animControl() const {
  return gameObject() ? gameObject()->GetComponentInChildren<PlayerAnimControl>(true) : nullptr;
}

void Player::SetInLevelPanel() { inLevel_ = true; }

void Player::ShowEnterMapAction() {
  if (!gameObject()) return;
  if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("Player_jump02");
}

void Player::CheckAround(bool ignoreTrigger) {
  world().log().Info(std::string("Player CheckAround ignoreTrigger:") + (ignoreTrigger ? "true" : "false"));
  if (LevelManager* manager = LevelManager::Instance()) manager->CheckRebornEnemy();
}

void Player::OnPlayAttackSound() { SampleSound2D::PlayEffect("Swing"); }

void Player::OnCastSkill() {}

void Player::OnDeriveEnter() {}

void Player::OnDeriveExit() {}

void Player::OnInjureExit() {}

void Player::playFightIdle() {}

void Player::playIdle() {
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("player_Idle");
}

int Player::getCounterDamage() const {
  const PlayerSkillTemplate* counter = PlayerSkillTemplate::Tem("9999");
  if (!counter) return 0;
  const float damage = _tempAtkBuffRatio * static_cast<float>(GameHelper::CaculateProperty(Level(), counter->atk_a, counter->atk_b));
  return static_cast<int>(std::nearbyint(damage));  // the default rounding mode: halves to even
}

void Player::ForceEndFight() {
  world().log().Info("forceEndFight");
  if (PlayerAnimControl* relay = animControl()) relay->SetTrigger("endFight");
  SampleSound2D::PlayEffect("PutIn");
}
