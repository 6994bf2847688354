/*
 * Measures what the camera shows, changes its orthographic size to fit the minimum canvas area,
 * then measures again to size the rectangle.
 */
#include "framework/ui/canvas_scale_adjust.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

// Keeps only x and y of the view's diagonal, so it is a true width and height only when the
// camera's axes line up with the world's.
engine::Vec2 VisibleWorldSize(const engine::Camera& camera) {
  const engine::Vec3 d = camera.ViewportToWorldPoint({1, 1, camera.nearClipPlane}) -
                         camera.ViewportToWorldPoint({0, 0, camera.nearClipPlane});
  return {d.x, d.y};
}

float RoundHalfUp(float v) { return std::floor(v + 0.5f); }

}  // namespace

void CanvasScaleAdjust::ResetCamera() {
  engine::Camera* camera = canvasCamera ? canvasCamera.get() : engine::Camera::main(world());
  if (!camera) {
    world().log().Error("CanvasScaleAdjust: no camera for " + gameObject()->name());
    return;
  }
  transform()->SetLocalScale({Scale, Scale, Scale});
  // If size 5 shows 5 x 10 world units at Scale 0.01, this is (100, 200); the size becomes
  // max(7.68, 6.4) = 7.68 and the rectangle 768 x 1536.
  const engine::Vec2 perUnit = VisibleWorldSize(*camera) / (camera->orthographicSize * Scale);
  camera->orthographicSize = std::max(MinWidth / perUnit.x, MinHeight / perUnit.y);
  const engine::Vec2 size = VisibleWorldSize(*camera) / Scale;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    rect->sizeDelta = {RoundHalfUp(size.x), RoundHalfUp(size.y)};
}
