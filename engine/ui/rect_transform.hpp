#pragma once
// The transform of interface objects: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position
// (pivot offset from the anchor reference point) and a size delta (size beyond the anchors'
// span). Units are canvas units (the canvas reference resolution, 720 x 1280 portrait).
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  constexpr bool operator==(const Rect&) const = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Transform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Offsets of the corners from their anchors (derived from the fields above, and setting them).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  // The rectangle in this object's own space (pivot at the origin), from the parent's rect.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
};

}  // namespace engine
