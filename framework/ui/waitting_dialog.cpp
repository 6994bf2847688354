/*
 * Manages the waiting overlay through a handle kept in the active world's state. Show reuses the
 * registered dialog or instantiates the template, and the new component registers itself and fades
 * in from Awake. All fades pass through Fade, which first stops the running one, so the latest
 * request wins.
 */
#include "framework/ui/waitting_dialog.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace {
struct WaittingDialogState {
  engine::Handle<WaittingDialog> instance;
};
}  // namespace

WaittingDialog* WaittingDialog::instance() {
  engine::World* world = engine::World::Active();
  return world ? world->Get<WaittingDialogState>().instance.get() : nullptr;
}

void WaittingDialog::Show() {
  engine::World* world = engine::World::Active();
  if (!world) return;
  if (WaittingDialog* dialog = instance()) {
    dialog->FadeIn();
    return;
  }
  engine::GameObject* object = engine::Instantiate(*world, kTemplatePath);
  if (!object) {
    world->log().Error(std::string("WaittingDialog: no template \"") + kTemplatePath + "\"");
    return;
  }
  object->AddComponent<WaittingDialog>();
}

void WaittingDialog::Hide() {
  if (WaittingDialog* dialog = instance()) dialog->FadeOut();
}

void WaittingDialog::Awake() {
  world().Get<WaittingDialogState>().instance = this;
  mCanvasGroup = GetComponent<engine::CanvasGroup>();
  if (!mCanvasGroup) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  // Starting from 0 lets the first fade run from invisible.
  mCanvasGroup->alpha = 0;
  FadeIn();
}

void WaittingDialog::FadeIn() { Fade(1, false); }
void WaittingDialog::FadeOut() { Fade(0, true); }

void WaittingDialog::Fade(float alpha, bool destroyAfter) {
  engine::CanvasGroup* group = mCanvasGroup.get();
  if (!group) return;
  // A pending fade-out must go first, or its completion would destroy a dialog that was just shown
  // again.
  world().Get<engine::TweenManager>().Kill(group);
  // The callback holds a handle, not this, because the dialog may be gone when the tween ends.
  engine::Handle<WaittingDialog> self(this);
  auto tween = engine::TweenFade(group, alpha, kFadeSeconds).SetUnscaled();
  if (destroyAfter)
    tween.OnComplete([self] {
      if (WaittingDialog* dialog = self.get()) dialog->world().Destroy(dialog->gameObject());
    });
}

void WaittingDialog::Destroy() {
  WaittingDialogState& state = world().Get<WaittingDialogState>();
  // Clears the record only if it is still this dialog's, so a newer one stays registered.
  if (state.instance.get() == this) state.instance.reset();
  if (engine::CanvasGroup* group = mCanvasGroup.get()) world().Get<engine::TweenManager>().Kill(group);
}
