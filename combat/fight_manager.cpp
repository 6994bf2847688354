#include "combat/fight_manager.hpp"

void FightManager::Init() {
  isInFight = false;
  isInTreasure = false;
}

void FightManager::OnExitFight() { isInFight = false; }

void FightManager::OnExitTreasure() { isInTreasure = false; }
