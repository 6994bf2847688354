/*
 * Turns each press on the panel's own object into a flip of the open flag, then plays the state
 * that matches the flag's old value.
 */
#include "ui/level/mini_map_panel.hpp"

#include "engine/core/game_object.hpp"
#include "framework/ui/custom_button.hpp"

void MiniMapPanel::Start() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  gameObject()->AddComponent<CustomButton>()->onClick += [self = engine::Handle<MiniMapPanel>(this)] {
    if (self) self->Toggle();
  };
}

void MiniMapPanel::Toggle() {
  const bool wasOpen = _isOpen;
  _isOpen = !_isOpen;
  if (mAnimator) mAnimator->Play(wasOpen ? "MiniMappannel_out" : "MiniMappannel_in");
}
