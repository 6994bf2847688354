#include "combat/player.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "level/manager/level_manager.hpp"

void Player::SetInLevelPanel() { inLevel_ = true; }

void Player::ShowEnterMapAction() {
  if (!gameObject()) return;
  if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("Player_jump02");
}

void Player::CheckAround(bool ignoreTrigger) {
  world().log().Info(std::string("Player CheckAround ignoreTrigger:") + (ignoreTrigger ? "true" : "false"));
  if (LevelManager* manager = LevelManager::Instance()) manager->CheckRebornEnemy();
}
