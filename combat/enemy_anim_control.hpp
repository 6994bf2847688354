#pragma once
// The relay on an enemy's model: besides the shared events, the attack clip's
// OnCounterCheck goes upward as OnCounterCheckStart.
#include "combat/anim_control.hpp"

class EnemyAnimControl : public AnimControl {
 protected:
  void Awake() override;
};
