#include "ui/level/jump_panel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/panel_manager.hpp"
#include "ui/meta/draw_panel.hpp"

void JumpPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  const engine::Handle<JumpPanel> self(this);
  if (engine::Transform* ok = transform()->Find("ok"))
    ok->gameObject()->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->Confirm();
    };
  if (engine::Transform* cancel = transform()->Find("cancel"))
    cancel->gameObject()->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->Cancel();
    };
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>())
    relay->onAnimationEventCallback += [self] {
      if (self) self->DirectDestroy();
    };
  transform()->SetLocalPosition({0, 0, -1000});
}

void JumpPanel::Confirm() {
  engine::World& w = world();
  DirectDestroy();
  // The screen that asked closes first, so what its closing brings back (the top bar's
  // style, the home panel) lies under the gacha, not over it.
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::JumpToDrawPanel);
  if (engine::GameObject* canvas = w.Find("Canvas")) PanelManager::Create<DrawPanel>(DrawPanel::kPath, canvas->transform());
}

void JumpPanel::Cancel() {
  // Once, as the closing animation would start again on every press.
  if (closing_) return;
  closing_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
}
