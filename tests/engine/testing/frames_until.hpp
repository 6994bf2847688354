#pragma once
// Frames of a world until a condition holds, for work that goes on outside the frame loop (a
// worker thread, a transfer over a socket): each frame leaves the other side a moment of real
// time, so a busy machine cannot starve it. Bounded by a frame count, never by a clock.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/world.hpp"

namespace engine::testing {

inline bool FramesUntil(World& world, const std::function<bool()>& condition, int maxFrames = 20'000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world.Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return condition();
}

}  // namespace engine::testing
