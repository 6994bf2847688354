/*
 * Computes the geometry of partial fills, as rectangles or pies scaled by fillAmount_, and can
 * size the rectangle to the sprite.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  // With the anchors together, sizeDelta is the whole size instead of an addition to the anchored
  // span.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = sprite_->size;
}

Rect Image::FilledRect(const Rect& r) const {
  if (!filled()) return r;
  float a = fillAmount_;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // The far origin keeps the right edge fixed: x 10, width 200 and amount 0.25 give x 160,
      // width 50.
      if (fillOrigin == 1) return {r.x + r.width * (1 - a), r.y, r.width * a, r.height};
      return {r.x, r.y, r.width * a, r.height};
    case FillMethod::Vertical:
      if (fillOrigin == 1) return {r.x, r.y + r.height * (1 - a), r.width, r.height * a};
      return {r.x, r.y, r.width, r.height * a};
    default: return r;
  }
}

RadialFill Image::radialFill() const {
  struct Shape {
    Vec2 center;
    float lo, span;  // the covered angles: lo .. lo + span
  };
  // Keeps the index inside the four-entry tables below.
  int o = std::clamp(fillOrigin, 0, 3);
  Shape s{};
  switch (fillMethod) {
    case FillMethod::Radial90: {
      static constexpr Shape k[] = {{{0, 0}, 0, 90}, {{0, 1}, -90, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
      s = k[o];
      break;
    }
    case FillMethod::Radial180: {
      static constexpr Shape k[] = {{{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 180}, {{0.5f, 1}, 180, 180}, {{1, 0.5f}, 90, 180}};
      s = k[o];
      break;
    }
    default: {
      // A full turn starting at the origin's side: bottom, right, top, left.
      static constexpr float start[] = {270, 0, 90, 180};
      return {{0.5f, 0.5f}, start[o], (fillClockwise ? -360.0f : 360.0f) * fillAmount_};
    }
  }
  float sweep = s.span * fillAmount_;
  // Clockwise starts from the far end of the covered angles: Radial90 at origin 0, half full,
  // starts at 90 and sweeps -45; counterclockwise it starts at 0 and sweeps 45.
  return fillClockwise ? RadialFill{s.center, s.lo + s.span, -sweep} : RadialFill{s.center, s.lo, sweep};
}

}  // namespace engine
