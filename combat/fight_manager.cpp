#include "combat/fight_manager.hpp"

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/treasure.hpp"

namespace {

constexpr const char* kStandInFightInvoke = "stand-in fight";
constexpr const char* kLookAgainInvoke = "look again";

}  // namespace

void FightManager::Init() {
  isInFighting = false;
  isInTreasure = false;
  playerInFight = {};
  enemyInFight = {};
  treasureInFight = {};
  CancelAllInvokes();
}

void FightManager::OnEnterFight(Player* player, Enemy* enemy) {
  if (isInFighting || !player || !enemy) return;
  isInFighting = true;
  playerInFight = player;
  enemyInFight = enemy;
  player->enableMoveHandle = false;
  Invoke(kStandInFightInvoke, kStandInFightSeconds, [this] { WinStandInFight(); });
}

void FightManager::WinStandInFight() {
  Enemy* enemy = enemyInFight.get();
  Player* player = playerInFight.get();
  if (enemy) {
    if (LevelManager* level = LevelManager::Instance()) level->RemoveZRObjectFromGameLayer(enemy);
    world().Destroy(enemy->gameObject());
  }
  OnExitFight();
  if (player) player->CheckAround(false);
}

void FightManager::OnExitFight() {
  isInFighting = false;
  CancelInvoke(kStandInFightInvoke);
}

void FightManager::OnEnterTreasure(Player* player, Treasure* box) {
  if (isInTreasure || !player || !box) return;
  isInTreasure = true;
  playerInFight = player;
  treasureInFight = box;
  player->enableMoveHandle = false;
  box->CreateDropPanel();
}

void FightManager::OnExitTreasure() {
  const bool wasOpening = isInTreasure;
  isInTreasure = false;
  // A reload ends no opening that never began: the new level's hero looks around by itself.
  if (!wasOpening) return;
  Invoke(kLookAgainInvoke, kLookAgainDelay, [] {
    if (LevelManager* level = LevelManager::Instance())
      if (Player* hero = level->player.get()) hero->CheckAround(false);
  });
}
