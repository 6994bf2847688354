#pragma once
// A developer helper: ScreenShot1() saves a capture of the screen as "bg.png" in the player's
// data folder. Nothing in the game calls it. Without a frame capture on the host (headless),
// or when the capture or the write fails, it logs and answers false.
#include "engine/core/component.hpp"

class ScreenShot : public engine::Component {
 public:
  static constexpr const char* kFileName = "bg.png";

  int level = 1;  // read by nothing

  bool ScreenShot1();
};
