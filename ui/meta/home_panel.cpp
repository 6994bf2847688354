/*
 * Relays a tap on the home panel to the event bus as HideSetting and plays the panel's in and out
 * states, which do nothing without an Animator.
 */
#include "ui/meta/home_panel.hpp"

#include "engine/core/game_object.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"

void HomePanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  UIEvent* relay = gameObject()->GetComponent<UIEvent>();
  // A relay already on the object is reused, so it does not carry two.
  if (!relay) relay = gameObject()->AddComponent<UIEvent>();
  _uiEvent = relay;
  relay->onPointerClick += [self = engine::Handle<HomePanel>(this)](const engine::PointerEventData& e) {
    if (self) self->OnPointerClick(e);
  };
}

void HomePanel::ShowInAnim() {
  if (mAnimator) mAnimator->Play(kInState);
}

void HomePanel::ShowOutAnim() {
  if (mAnimator) mAnimator->Play(kOutState);
}

void HomePanel::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::HideSetting);
}
