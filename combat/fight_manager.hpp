#pragma once
// The fight manager: runs the duels and the chest openings of a level. The level calls the
// operations below; for now they only keep the flags a fight and an opening would clear.
#include "framework/core/singleton.hpp"

class FightManager : public Singleton<FightManager> {
 public:
  static constexpr const char* kTypeName = "FightManager";

  bool isInFight = false;
  bool isInTreasure = false;

  // Once per level scene start: no fight, no opening.
  void Init();
  // Ends a running fight: for now it clears the flag.
  void OnExitFight();
  // Ends a running chest opening: for now it clears the flag.
  void OnExitTreasure();
};
