#pragma once
// A world with its tween manager, and frames by the number or by the second.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

class TweenWorld : public ::testing::Test {
 protected:
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }
  // Frames of `step` covering at least `seconds`.
  void Run(double seconds, double step = 1.0 / 60.0) {
    Frames(static_cast<int>(std::ceil(seconds / step - 1e-9)), step);
  }

  World world;
  TweenManager& tweens = world.Get<TweenManager>();
};

}  // namespace engine
