#pragma once
// A routine that waits real seconds, then calls `action` once: the shop's closing delays, which
// must run while the game's time stands still (a level paused, the slow motion). Started on a
// component, it never runs if that component's object goes first.
#include <functional>
#include <utility>

#include "engine/routine/routine.hpp"

inline engine::Routine DelayRealToInvokeDo(std::function<void()> action, float realSeconds) {
  co_await engine::WaitRealSeconds(realSeconds);
  if (action) action();
}
