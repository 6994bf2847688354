#pragma once
// Fits the camera of a world-space canvas so that at least MinWidth x MinHeight canvas units
// are visible, and sizes the canvas rectangle to what the camera then shows. On creation:
//   1. the object's local scale := Scale on all axes;
//   2. the camera's visible world size (viewport corner (1, 1) minus (0, 0)), divided by
//      orthographic size x Scale, is the visible size per unit of orthographic size;
//   3. orthographic size := max(MinWidth / its x, MinHeight / its y);
//   4. the rectangle's size := the visible world size again / Scale, each part rounded to the
//      nearest integer (halves up).
// The canvas's camera is `canvasCamera` when set, else the main camera.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/world/camera.hpp"

class CanvasScaleAdjust : public engine::Component {
 public:
  float Scale = 0.01f;
  float MinWidth = 768;
  float MinHeight = 1280;
  engine::Handle<engine::Camera> canvasCamera;

  void ResetCamera();

 protected:
  void Awake() override { ResetCamera(); }
};
