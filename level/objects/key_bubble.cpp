/*
 * Keeps the handle to a single key bubble: the panel factory makes it, and later status changes
 * and the removal go through the handle, doing nothing when it is empty.
 */
#include "level/objects/key_bubble.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/zr_base_object.hpp"
#include "ui/level/key_tips_panel.hpp"
#include "ui/level/keys_panel.hpp"

void KeyBubble::Create(ZRBaseObject& owner, const std::string& keyId, ED_Void createDoneCb) {
  if (panel_) {
    if (createDoneCb) createDoneCb();
    return;
  }
  const LevelManager* manager = LevelManager::Instance();
  KeysPanel* bar = manager ? manager->keysPanel.get() : nullptr;
  // This is the one path on which createDoneCb does not run.
  if (!bar) return;
  const engine::Handle<engine::GameObject> target(owner.gameObject());
  // The lambda borrows keyId and createDoneCb by reference, so it has to run before this function
  // returns.
  PanelManager::Create<KeyTipsPanel>(KeyTipsPanel::kPath, bar->transform(), [&](KeyTipsPanel* made) {
    panel_ = made;
    made->Tager = target;
    made->HUDFollow();
    made->InitPanel(keyId, 0);
    if (createDoneCb) createDoneCb();
  });
}

void KeyBubble::Destroy() {
  if (panel_) panel_->DirectDestroy();
  panel_ = {};
}

void KeyBubble::Show(const std::string& keyId, int status) {
  if (panel_) panel_->InitPanel(keyId, status);
}
