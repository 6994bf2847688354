/*
 * Sends four buttons through Press, where the first press locks the menu, plays the closing state
 * and schedules one private step. BackToLevel, OpenEquip and OpenSkill copy the close callback
 * before destroying the panel and then work on locals only. The callback runs at once or when the
 * opened screen closes. GoHome starts a scene load and leaves the callback alone.
 */
#include "ui/level/save_point_panel.hpp"

#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/panel_button.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/equip_panel.hpp"
#include "ui/meta/skill_panel.hpp"
#include "ui/meta/ui_from_type.hpp"

namespace {

// Null without a level manager or without a player, so callers test the result.
Player* Hero() {
  LevelManager* level = LevelManager::Instance();
  return level ? level->player.get() : nullptr;
}

engine::Transform* Canvas(engine::World& world) {
  engine::GameObject* canvas = world.Find("Canvas");
  return canvas ? canvas->transform() : nullptr;
}

}  // namespace

void SavePointPanel::SuperOnStart() {
  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::LevelSkill);
  BindPanelButton(*this, ccReturn(), &SavePointPanel::OnReturnClick, "button Return");
  BindPanelButton(*this, ccSkill(), &SavePointPanel::OnSkillClick, "button Skill");
  BindPanelButton(*this, ccequipment(), &SavePointPanel::OnEquipClick, "button equipment");
  BindPanelButton(*this, cchome(), &SavePointPanel::OnHomeClick, "button home");
}

void SavePointPanel::OnReturnClick() { Press(&SavePointPanel::BackToLevel); }
void SavePointPanel::OnEquipClick() { Press(&SavePointPanel::OpenEquip); }
void SavePointPanel::OnSkillClick() { Press(&SavePointPanel::OpenSkill); }
void SavePointPanel::OnHomeClick() { Press(&SavePointPanel::GoHome); }

bool SavePointPanel::Press(void (SavePointPanel::*action)()) {
  // One way on: a second press would open a second screen or call the level back twice.
  if (pressed_) return false;
  pressed_ = true;
  if (engine::Animator* animator = ccSavePointPanel_Animator()) animator->Play(kOutState);
  Invoke("press", kActionDelay, [this, action] { (this->*action)(); });
  return true;
}

void SavePointPanel::BackToLevel() {
  // Copied first, because the member goes away with the panel.
  const ED_Void done = onCloseCallback;
  DirectDestroy();
  if (done) done();
}

void SavePointPanel::OpenEquip() {
  const ED_Void done = onCloseCallback;
  // Taken while the panel is still there to ask; Canvas needs it after DirectDestroy.
  engine::World& w = world();
  DirectDestroy();
  // The hero is looked up when the screen closes, not now. The refresh comes before the opener's
  // callback, so the hero's look is up to date when the opener takes over.
  const ED_Void closed = [done] {
    if (Player* hero = Hero()) hero->RefreshAllEquipShow();
    if (done) done();
  };
  const bool opened = PanelManager::Create<EquipPanel>(EquipPanel::kPath, Canvas(w), [closed](EquipPanel* screen) {
    screen->fromeType = UIFromType::Level;
    AddCallback(screen->onCloseCallback, closed);
  });
  // Without the screen the level goes on rather than standing still.
  if (!opened) closed();
}

void SavePointPanel::OpenSkill() {
  const ED_Void done = onCloseCallback;
  engine::World& w = world();
  DirectDestroy();
  // Set before the screen is made; closed() switches it back, also when Create fails.
  if (CameraManager* camera = CameraManager::Instance()) camera->ChangeMode(CameraMode::LevelSkill, 0);
  const ED_Void closed = [done] {
    if (Player* hero = Hero()) {
      // Undoes the auto-attack that the end of OpenSkill switches on.
      hero->isAutoAttackMode = false;
      hero->playFightIdle();
    }
    if (CameraManager* camera = CameraManager::Instance()) camera->ChangeMode(CameraMode::Normal, 0);
    if (done) done();
  };
  const bool opened = PanelManager::Create<SkillPanel>(SkillPanel::kPath, Canvas(w), [closed](SkillPanel* screen) {
    screen->fromType = UIFromType::Level;
    AddCallback(screen->onCloseCallback, closed);
  });
  if (!opened) {
    // Restores the camera and hands control back. The return keeps the hero from starting an
    // auto-attack that no screen would end.
    closed();
    return;
  }
  if (Player* hero = Hero()) {
    hero->isAutoAttackMode = true;
    hero->PlayMainSkill();
  }
}

// No DirectDestroy here, unlike in the other three steps: the loading routine is started on this
// panel.
void SavePointPanel::GoHome() { StartRoutine(GameHelper::LoadSceneWithLoadingPanel(kHomeScene)); }
