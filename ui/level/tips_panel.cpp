/*
 * Creates a text pop-up under the canvas and removes it when its animation reports its event. Open
 * passes on the close callback while the panel is being created and sets the text afterwards;
 * UseForTips registers Open as the opener for tips.
 */
#include "ui/level/tips_panel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/panel_manager.hpp"

void TipsPanel::SuperOnAwake() {
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>()) {
    // The animation event is the one thing here that removes the pop-up, so a template without
    // this component would stay on screen. The handle turns an event that arrives after the panel
    // is gone into a no-op.
    relay->onAnimationEventCallback += [self = engine::Handle<TipsPanel>(this)] {
      if (!self) return;
      // The callback is copied out and run last, so the pop-up has already been told to go when
      // the opener's code runs, and that code may open another.
      ED_Void closed = self->onCloseCallback;
      self->DirectDestroy();
      if (closed) closed();
    };
  }
  // In front of the other panels.
  transform()->SetLocalPosition({0, 0, -1000});
}

void TipsPanel::InitUI(const std::string& tipStr) {
  if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = tipStr;
}

engine::GameObject* TipsPanel::Open(const std::string& tipStr, ED_Void onClosed) {
  engine::World* world = engine::World::Active();
  engine::GameObject* canvas = world ? world->Find("Canvas") : nullptr;
  // Without a canvas nothing is created and `onClosed` is not run, so a caller that waits for it
  // has to check for null.
  if (!canvas) return nullptr;
  TipsPanel* panel = PanelManager::Create<TipsPanel>(
      kPath, canvas->transform(), [&](TipsPanel* made) { made->onCloseCallback = std::move(onClosed); });
  if (!panel) return nullptr;
  panel->InitUI(tipStr);
  return panel->gameObject();
}

void TipsPanel::UseForTips() { GameHelperLinks::SetTipsOpener(&TipsPanel::Open); }
