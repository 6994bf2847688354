#include "combat/role.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "framework/platform/haptics.hpp"
#include "level/manager/level_manager.hpp"

void Role::SetHp(int value) { _hp = value < 0 ? 0 : std::min(value, _maxHp); }

void Role::Hurt(int damage, int /*skillType*/, int /*ralation*/) {
  _hp -= damage;
  const LevelManager* manager = _isPlayer ? LevelManager::Instance() : nullptr;
  if (manager && manager->isInGuide) {
    if (_hp <= 0) _hp = 1;
  } else if (_hp < 0) {
    _hp = 0;
  }
  // The floating damage number and the fight display's health bars come with the fight
  // display; the vibration is felt now.
  if (gameObject()) TapticImpact(world(), TapticImpactType::Heavy);
}
