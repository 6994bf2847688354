#pragma once
// The fight manager: runs the duels and the chest openings of a level. The hero's look-around
// starts them; a second fight or opening while one is under way is ignored.
//
// For now a stand-in: a fight is won at once (a second later the enemy leaves the level, the
// fight ends and the hero looks around again), and an opening only keeps its chest until the
// chest reports its loot shown.
#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"

class Enemy;
class Player;
class Treasure;

class FightManager : public Singleton<FightManager> {
 public:
  static constexpr const char* kTypeName = "FightManager";
  static constexpr float kStandInFightSeconds = 1.0f;
  static constexpr float kLookAgainDelay = 0.5f;  // after an opening

  bool isInFighting = false;
  bool isInTreasure = false;
  engine::Handle<Player> playerInFight;
  engine::Handle<Enemy> enemyInFight;
  engine::Handle<Treasure> treasureInFight;

  // Once per level scene start: no fight, no opening, nothing pending.
  void Init();
  void OnEnterFight(Player* player, Enemy* enemy);
  // Ends a running fight: for now it clears the flag.
  void OnExitFight();
  void OnEnterTreasure(Player* player, Treasure* box);
  // Ends a running opening; the hero looks around again half a second later.
  void OnExitTreasure();

 private:
  // The stand-in's outcome: the enemy leaves the level, the hero goes on.
  void WinStandInFight();
};
