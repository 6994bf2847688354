#pragma once
// A camera: its position and rotation are its transform's, and it looks along its transform's
// forward (+z), y up, x right. Perspective cameras have a vertical field of view; orthographic
// ones a size (half the view's height in world units). The aspect (width / height) is the
// world's Screen unless set.
//
// Viewport points run from (0, 0) at the lower-left of the view to (1, 1) at the upper-right,
// with z the distance in front of the camera along its forward axis; screen points are the
// same in pixels of the Screen.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/world/camera_state.hpp"
#include "engine/world/ray.hpp"

namespace engine {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // draw order among cameras: lower first
  int cullingMask = -1;  // one bit per layer drawn
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // A full-screen effect reads the scene's depth after this camera has drawn.
  bool renderDepthTexture = false;

  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect > 0.0f ? std::optional<float>(aspect) : std::nullopt; }
  void ResetAspect() { aspect_.reset(); }
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // From the near plane through the point (x, y of a viewport or screen point).
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  // World to view space (the camera at the origin looking along +z); ignores the scale.
  Mat4 worldToCameraMatrix() const;
  // View space to clip space: inside the view x, y and z (near to far) land in -1..1 after
  // the divide by w.
  Mat4 projectionMatrix() const;
  // The pose and lens as they are now.
  CameraState state() const;

  // The camera tagged "MainCamera" that is enabled on an active object, else the first such
  // camera of any tag; null when there is none.
  static Camera* main(World& world);
  // Every enabled camera on an active object, by depth (then by when it was enabled).
  static std::vector<Camera*> allCameras(World& world);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<float> aspect_;
};

}  // namespace engine
