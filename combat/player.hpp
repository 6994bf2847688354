#pragma once
// The hero: a combat actor of the game layer. The level reads its cell and facing through
// the grid object it is, and calls the operations below as it places and shows the hero.
#include "combat/role.hpp"

class Player : public Role {
 public:
  // Binds the hero to the level's panels: for now it only remembers that it stands in a level.
  void SetInLevelPanel();
  // The hero's arrival: for now it plays its jump-in state, when its model has an animator.
  void ShowEnterMapAction();
  // Looks at the cells around it and acts on what it finds (a road trigger, unless
  // ignoreTrigger): nothing yet but the log line and the respawn check the level asks for.
  void CheckAround(bool ignoreTrigger);

  bool inLevel() const { return inLevel_; }

 private:
  bool inLevel_ = false;
};
