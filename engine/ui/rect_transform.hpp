#pragma once
// The transform of interface objects: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position
// (pivot offset from the anchor reference point) and a size delta (size beyond the anchors'
// span). Units are canvas units (the canvas reference resolution, 720 x 1280 portrait).
//
// Placement and the 3D part: the pivot sits in the parent's space at
//   anchor reference point + anchoredPosition
// and the inherited local position (x, y) is kept equal to that point, so position(),
// TransformPoint() and the world matrices of interface objects are in canvas units, with
// (0, 0) at the lower-left corner of the root canvas. Both handles move the rectangle:
// writing anchoredPosition (or anchors, sizes) moves the local position at the next
// placement; writing the local position directly (SetLocalPosition, SetPosition, a move
// tween) moves anchoredPosition to match. Placement happens for the whole interface at the
// end of every frame (after the layout), in every rect query that needs world space and in
// the event system's raycast; in between, a local position read right after changing
// anchoredPosition shows the previous placement. The local position's z and the rotation
// and scale are untouched.
#include <cstddef>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Canvas;
class Graphic;
class CanvasGroup;
class RectMask2D;

enum class RectEdge { Left, Right, Top, Bottom };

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
  // Sets the size along one axis keeping the anchors (the size delta absorbs the change).
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  // Anchors this rect to one edge of its parent, `inset` from it, `size` along that axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // The rectangle in this object's own space (pivot at the origin), from the parent's rect.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }

  // The parent's rectangle in the parent's space: a parent RectTransform's rect, the rect
  // a plain parent transform passes on from above it, or an empty rect at the top.
  Rect parentRect() const;
  // This rect for a given parent rect, and the point the anchored position counts from.
  Rect RectIn(const Rect& parentRect) const;
  Vec2 AnchorReference(const Rect& parentRect) const;
  // Brings the local position and anchoredPosition into agreement (see the top of this file).
  void ApplyPlacement(const Rect& parentRect);

  // World space of the interface: canvas units of the root canvas, origin lower-left.
  // These place the whole parent chain first, hence not const.
  Mat4 canvasMatrix();
  // Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec3 corners[4]);
  Rect canvasRect();  // bounding box of the corners, canvas units
  Rect screenRect();  // the same in screen pixels (origin lower-left)

  // The canvas this object draws in (nearest Canvas at or above it) and the root of that.
  Canvas* canvas() const;
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;

  // The interface components on this object, found once per change of the component list.
  struct Parts {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
  };
  // Live components only (a destroyed one reads as absent from the moment it is destroyed).
  Parts parts() const;

 private:
  Vec2 placedLocal_{};  // the local x, y the last placement wrote
  // Cache of parts(): the component list's size and last instance id identify its state.
  mutable std::size_t partsCount_ = 0;
  mutable int partsLastId_ = -1;
  mutable Handle<Canvas> canvas_;
  mutable Handle<Graphic> graphic_;
  mutable Handle<CanvasGroup> group_;
  mutable Handle<RectMask2D> mask_;
  void RefreshParts() const;
};

}  // namespace engine
