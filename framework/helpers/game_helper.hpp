#pragma once
// The game's helpers. For now the delayed call that nearly every timed step of the game uses
// (panel closing delays, fight and drop sequences, scene transitions).
#include <functional>

#include "engine/routine/routine.hpp"

class GameHelper {
 public:
  // A routine that waits `delaySeconds` of scaled game time, then calls `action` once. The
  // caller starts it on one of its own components, so the call belongs to that component:
  //   StartRoutine(GameHelper::DelayToInvokeDo([this] { DirectDestroy(); }, 0.5f));
  // It never runs if the component's object is destroyed or switched off first.
  static engine::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);
};
