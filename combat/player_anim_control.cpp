/*
 * Turns the hero's clip events into messages sent upward and switches the run flag on its
 * animator. Awake registers the handlers, so it has to run before the clips raise their events.
 * PlayMove and StopMove write one shared bool.
 */
#include "combat/player_anim_control.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"

void PlayerAnimControl::Awake() {
  AnimControl::Awake();
  // The skill clips name their skill; the log tells which window opened or closed.
  for (const auto& [event, message] : {std::pair{"OnDeriveStart", "OnDeriveEnter"}, std::pair{"OnDeriveEnd", "OnDeriveExit"}})
    RegisterMessage(event, [this, event = event, message = message](const engine::MessageArg& arg) {
      world().log().Info(engine::MessageString(arg) + " " + event);
      SendUpward(message, arg);
    });
  Relay("OnInvincibleStart", "OnInvincibleEnter");
  Relay("OnInvincibleEnd", "OnInvincibleExit");
  Relay("OnReadyFightEnd", "OnReadyFightExit");
  Relay("OnEndFightEnd", "OnEndFightExit");
  Relay("OnInjureEnd", "OnInjureExit");
  Relay("OnCounterCheckStart", "OnCounterCheckEnter");
  Relay("OnCounterCheckEnd", "OnCounterCheckExit");
}

void PlayerAnimControl::PlayMove() {
  // The bool keeps its value, so the run lasts until StopMove clears it.
  if (animator()) animator()->SetBool(kRunParameter, true);
}

void PlayerAnimControl::StopMove() {
  if (animator()) animator()->SetBool(kRunParameter, false);
}
