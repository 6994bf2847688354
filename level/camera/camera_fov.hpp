#pragma once
// Fits a virtual camera's field of view to tall screens when it wakes, and offers widening it
// to a level's size. The rigs are framed for a 768 x 1024 screen at 40 degrees; a taller
// screen sees the same width with a taller view.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/world/virtual_camera.hpp"

// The fitted field of view for a screen of width x height pixels: 40 degrees up to the
// 768 x 1024 shape, more for taller screens. A screen with no width or height keeps 40.
float FitFieldOfView(int width, int height);

class CameraFOV : public engine::Component {
 public:
  static constexpr float kBaseFieldOfView = 40;
  static constexpr float kTweenSeconds = 0.5f;

  float saveFov = 1;  // the fitted base field of view
  engine::Handle<engine::VirtualCamera> camera;

  // Widens the view to show a level of width x height cells.
  void SetFovWithLevelWidth(int width, int height);
  void SetFovIdleWidth(int width);
  void FovScale();

  // True until the first width fit of this world: that one is set at once, later ones tween.
  static bool& isFirstIn();

 protected:
  void Awake() override;

 private:
  void SetTarget(float fieldOfView);
};
