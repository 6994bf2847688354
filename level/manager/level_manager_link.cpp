/*
 * Passes calls from the game helpers on to the hero, the fight panel and the key bar of one
 * LevelManager. The manager is held by reference, so it must outlive this object. A call whose
 * target is absent does nothing.
 */
#include "level/manager/level_manager_link.hpp"

#include "combat/player.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/keys_panel.hpp"

void LevelManagerLink::OnPlayerLevelUp() {
  Player* hero = manager_.player.get();
  if (!hero) return;
  // Comes before the panel calls, so that they run on the new stats.
  hero->CaculatePlayerProperty();
  if (FightPanel* fight = FightPanel::Current(manager_.world())) {
    fight->UpdatePlayerHp(true);
    fight->RefreshPlayerHpLines();
  }
}

void LevelManagerLink::OnPlayerEquipChanged() {
  Player* hero = manager_.player.get();
  if (!hero) return;
  hero->RefreshAllEquipShow();  // the worn items on the model, then the stats
  if (FightPanel* fight = FightPanel::Current(manager_.world())) fight->UpdatePlayerHp(false);
}

void LevelManagerLink::HealPlayer(int hp) {
  if (Player* hero = manager_.player.get()) hero->SetHp(hero->Hp() + hp);
}

void LevelManagerLink::SetHasLevelUpEvent() { manager_.hasLevelUpEvent = true; }

void LevelManagerLink::RefreshKeys() {
  if (KeysPanel* keys = manager_.keysPanel.get()) keys->RefreshShow();
}
