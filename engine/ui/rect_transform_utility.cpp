/*
 * Converts points between screen pixels and a rect's own space. Pixels are divided by the root
 * canvas's scale factor to get canvas units, then taken through the inverse of canvasMatrix(); the
 * way back multiplies instead. Each conversion places the rect's parent chain as a side effect.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::RectTransformUtility {

namespace {
float ScaleOf(const RectTransform& rect) {
  Canvas* root = rect.rootCanvas();
  return root ? root->scaleFactor() : 1.0f;
}
}  // namespace

std::optional<Vec2> ScreenPointToLocalPoint(RectTransform& rect, Vec2 screen) {
  Mat4 m = rect.canvasMatrix();
  // A flat matrix has no inverse: the cross product of its x and y axes is zero.
  float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
  // A zero x or y scale makes the determinant 0; NaN and infinity are turned away as well.
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  // At scale factor 1.5, pixel 300 is canvas unit 200.
  Vec2 p = screen / ScaleOf(rect);
  Vec3 local = m.inverse().MultiplyPoint({p.x, p.y, 0});
  return Vec2{local.x, local.y};
}

std::optional<Vec3> ScreenPointToWorldPointInRectangle(RectTransform& rect, Vec2 screen) {
  std::optional<Vec2> local = ScreenPointToLocalPoint(rect, screen);
  if (!local) return std::nullopt;
  // Going back from local x, y with z set to 0 puts the result on the rect's own plane.
  return rect.canvasMatrix().MultiplyPoint({local->x, local->y, 0});
}

bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screen) {
  std::optional<Vec2> local = ScreenPointToLocalPoint(rect, screen);
  // A flattened rect has no local point and so contains nothing.
  return local && rect.rect().Contains(*local);
}

Vec2 LocalPointToScreenPoint(RectTransform& rect, Vec2 local) {
  Vec3 p = rect.canvasMatrix().MultiplyPoint({local.x, local.y, 0});
  return Vec2{p.x, p.y} * ScaleOf(rect);
}

}  // namespace engine::RectTransformUtility
