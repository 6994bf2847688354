#pragma once
// What a camera looks through this frame: its pose and lens, and the virtual camera that set
// them (empty when the camera was placed directly). The camera brain makes one each frame;
// the renderer and tests read it.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class VirtualCamera;

struct CameraState {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Handle<VirtualCamera> virtualCamera;
  bool blending = false;  // on the way from an earlier virtual camera to this one
};

}  // namespace engine
