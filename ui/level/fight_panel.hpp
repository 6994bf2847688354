#pragma once
// The fight display of the level scene. The level calls the hero's health block below; for
// now they only keep what the display would show.
#include "engine/core/component.hpp"

namespace engine {
class World;
}

class FightPanel : public engine::Component {
 public:
  // The scene's fight display, when there is one.
  static FightPanel* Current(engine::World& world);

  bool playerHpShown = false;

  // Shows the hero's health block: for now it only marks it shown.
  void ShowPlayerHp() { playerHpShown = true; }
  // Redraws the hero's bar (at once when immediately): nothing to draw yet.
  void UpdatePlayerHp(bool /*immediately*/) {}
  // Redraws the enemy's bar of the fight: nothing to draw yet.
  void UpdateEnemyHp(bool /*immediately*/) {}
  // Redraws the separator lines of the bar: nothing to draw yet.
  void RefreshPlayerHpLines() {}
};
