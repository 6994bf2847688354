#pragma once
// The world's clock readings for the current frame. Game code reads these, never wall time.

namespace engine {

struct Time {
  float timeScale = 1.0f;
  float deltaTime = 0;          // scaled; inside a fixed step, the fixed step
  float unscaledDeltaTime = 0;
  float time = 0;               // scaled seconds since start-up
  float unscaledTime = 0;
  double realtimeSinceStartup = 0;
  float fixedDeltaTime = 0.02f; // scaled seconds per fixed step, never below kMinFixedDeltaTime
  float fixedTime = 0;
  int frameCount = 0;
  int targetFrameRate = -1;     // -1: as fast as the host goes
  float maximumDeltaTime = 1.0f / 3.0f;  // the most scaled time the fixed steps catch up in a frame
  bool inFixedStep = false;
};

inline constexpr float kMinFixedDeltaTime = 0.0001f;

}  // namespace engine
