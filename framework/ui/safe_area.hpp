#pragma once
// Keeps a panel's top edge out of the notch. At its first frame, with d = (screen height -
// safe-area height) x 0.5 in screen pixels, less 23 when above 0: the rectangle's upper
// offset goes down by d (a negative d raises it), its lower offset stays. The 23 pixels are a
// fixed allowance of the game's layouts; taken off after the sign test, they make an unsafe
// band of less than 46 pixels raise the top edge rather than lower it.
#include "engine/core/component.hpp"

class SafeArea : public engine::Component {
 public:
  static constexpr float kStatusBarAllowance = 23;

  // The amount the top edge goes down for a screen and safe-area height, in pixels.
  static float TopInset(float screenHeight, float safeAreaHeight);

 protected:
  void Start() override;
};
