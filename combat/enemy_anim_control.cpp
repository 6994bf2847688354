/*
 * Extends the shared relay with the one event particular to an enemy's attack clip.
 */
#include "combat/enemy_anim_control.hpp"

void EnemyAnimControl::Awake() {
  AnimControl::Awake();
  Relay("OnCounterCheck", "OnCounterCheckStart");
}
