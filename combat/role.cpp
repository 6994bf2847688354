/*
 * Keeps an actor's hit points in range and shows hits to the player. Hurt changes the number
 * first, then passes it to the upper overlay, the vibration and the fight display. The overlays
 * are rebuilt from anchors looked up anew each time.
 */
#include "combat/role.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/hud_panel.hpp"

// With a maximum of 500, 620 becomes 500 and -5 becomes 0. SetMaxHp does not reapply this limit.
void Role::SetHp(int value) { _hp = value < 0 ? 0 : std::min(value, _maxHp); }

void Role::Hurt(int damage, int skillType, int ralation) {
  _hp -= damage;
  const LevelManager* manager = _isPlayer ? LevelManager::Instance() : nullptr;
  // A tutorial hero with 5 points hit for 8 goes to -3, then 1; an enemy goes to 0.
  if (manager && manager->isInGuide) {
    if (_hp <= 0) _hp = 1;
  } else if (_hp < 0) {
    _hp = 0;
  }
  // The loss counts even without a game object; only the feedback is skipped.
  if (!gameObject()) return;
  if (HUDPanel* up = HUDPanelUp.get()) up->showDamagePanel(damage, skillType, ralation);
  TapticImpact(world(), TapticImpactType::Heavy);
  if (FightPanel* fight = FightPanel::Current(world())) {
    if (_isPlayer)
      fight->UpdatePlayerHp(false);
    else
      fight->UpdateEnemyHp(false);
  }
}

void Role::FindHUDAnchors() {
  engine::Transform* root = transform();
  HUD_Up_Pos = root->Find("HUDPosUp");
  HUD_Center_Pos = root->Find("HUDPosCenter");
  HUD_Down_Pos = root->Find("HUDPosDown");
}

HUDPanel* Role::MakeHUDPanel(engine::Transform* anchor) {
  if (!anchor) return nullptr;
  engine::GameObject* canvas = world().Find("Canvas");
  return PanelManager::Create<HUDPanel>(HUDPanel::kPath, canvas ? canvas->transform() : nullptr,
                                        [anchor](HUDPanel* panel) { panel->Tager = anchor->gameObject(); });
}

void Role::DestroyHUDPanel() {
  // Each handle is emptied even when its panel is already gone.
  for (engine::Handle<HUDPanel>* panel : {&HUDPanelUp, &HUDPanelCenter, &HUDPanelDown}) {
    if (HUDPanel* live = panel->get()) world().Destroy(live->gameObject());
    *panel = nullptr;
  }
}

void Role::CreateHUDPanel() {
  if (!gameObject()) return;
  // Removing the old overlays first keeps repeated calls from piling up duplicates.
  DestroyHUDPanel();
  FindHUDAnchors();
  HUDPanelUp = MakeHUDPanel(HUD_Up_Pos.get());
  HUDPanelCenter = MakeHUDPanel(HUD_Center_Pos.get());
  HUDPanelDown = MakeHUDPanel(HUD_Down_Pos.get());
}

void Role::CreateSmallHPHUDPanel(int oldHp, int newHp) {
  if (!gameObject()) return;
  if (HUDPanel* up = HUDPanelUp.get()) world().Destroy(up->gameObject());
  FindHUDAnchors();
  HUDPanelUp = MakeHUDPanel(HUD_Up_Pos.get());
  if (HUDPanel* up = HUDPanelUp.get()) up->ShowSmallHpPanel(oldHp, newHp);
}
