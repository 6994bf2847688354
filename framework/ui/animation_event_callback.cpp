/*
 * Binds four message names to the methods of the same names on construction, so a clip can notify
 * listeners or act on its own object without further wiring.
 */
#include "framework/ui/animation_event_callback.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

AnimationEventCallback::AnimationEventCallback() {
  // The string must match the clip's event name letter for letter, so correcting the spelling here
  // alone would leave the listeners uncalled.
  RegisterMessage("AminationEventCallback", [this](const engine::MessageArg&) { AminationEventCallback(); });
  RegisterMessage("DisableSelf", [this](const engine::MessageArg&) { DisableSelf(); });
  RegisterMessage("DisableAnimator", [this](const engine::MessageArg&) { DisableAnimator(); });
  RegisterMessage("DestroySelf", [this](const engine::MessageArg&) { DestroySelf(); });
}

void AnimationEventCallback::AminationEventCallback() {
  if (onAnimationEventCallback) onAnimationEventCallback.Invoke();
}

void AnimationEventCallback::DisableSelf() { gameObject()->SetActive(false); }

void AnimationEventCallback::DisableAnimator() {
  // An object without an animator is left as it is.
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void AnimationEventCallback::DestroySelf() { world().Destroy(gameObject()); }
