/*
 * Computes interface rectangles from anchors, pivot and size delta, and keeps them in step with
 * the inherited 3D position. Sizes are derived on request by walking up the parents through rect()
 * and parentRect(). Positions in canvas space come from canvasMatrix(), which places each rect
 * from the topmost canvas down before multiplying its matrix; the corner, box and screen queries
 * build on it. Canvas lookups go through parts(), a per-object cache of component handles.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask_2d.hpp"

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
  Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vec2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
  if (hi.x < lo.x) hi.x = lo.x;
  if (hi.y < lo.y) hi.y = lo.y;
  return MinMax(lo, hi);
}

namespace {

// Recurses together with rect(): each rect asks for its parent's until a root canvas or the top of
// the hierarchy ends the chain. Nothing is cached, so the cost grows with depth.
Rect RectOf(const Transform* t) {
  if (!t) return {};
  if (auto* rt = dynamic_cast<const RectTransform*>(t)) return rt->rect();
  return RectOf(t->parent());
}

Canvas* OwnCanvas(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  return rt ? rt->parts().canvas : nullptr;
}

}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  sizeDelta -= offset;
  anchoredPosition += Vec2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

// The mirror case: the position moves by the pivot's share of the growth, which keeps offsetMin
// unchanged.
void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  sizeDelta += offset;
  anchoredPosition += Vec2{offset.x * pivot.x, offset.y * pivot.y};
}

// The anchors' span is subtracted because RectIn adds it back. In a parent 720 wide with anchors 0
// and 1, a width of 600 stores a size delta of -120.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  Rect p = parentRect();
  if (horizontal)
    sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

// Both anchors of the axis collapse onto the edge, so the size delta is the whole size; the other
// axis is untouched. For the right edge with inset 10, size 100 and pivot 0.5, the position is -10
// - 50 = -60, which puts the right side at -10.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
  bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
  float anchor = fromEnd ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin.x = anchorMax.x = anchor;
    sizeDelta.x = size;
    anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
  } else {
    anchorMin.y = anchorMax.y = anchor;
    sizeDelta.y = size;
    anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
  }
}

// The origin is the pivot, so x and y are usually negative. A parent 720 wide, anchors 0 and 1,
// size delta -40 and pivot 0.5 give a width of 680 starting at -340.
Rect RectTransform::RectIn(const Rect& p) const {
  float w = p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

// The reference point lies between the two anchors at the pivot's fraction. For a parent spanning
// -360..360 and anchors 0.25 and 0.75, pivot 0 gives -180 and pivot 0.5 gives 0.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
  return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
          p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Rect RectTransform::parentRect() const { return RectOf(parent()); }

Rect RectTransform::rect() const {
  // A root canvas takes its size from the Canvas and is centred on its origin; its own anchors,
  // pivot and size delta play no part.
  if (isRootCanvas()) {
    Vec2 s = parts().canvas->size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
  }
  return RectIn(parentRect());
}

void RectTransform::ApplyPlacement(const Rect& p) {
  Vec2 ref = AnchorReference(p);
  Vec3 local = localPosition();
  // The comparison can be exact because placedLocal_ holds the very values last written. Any
  // difference means the local position was set from elsewhere, and it then wins over
  // anchoredPosition on both axes. If the reference is 0 and the local x was moved from 10 to 25,
  // anchoredPosition.x becomes 25.
  if (local.x != placedLocal_.x || local.y != placedLocal_.y)  // moved through the 3D part
    anchoredPosition = {local.x - ref.x, local.y - ref.y};
  Vec3 placed{ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, local.z};
  if (!(placed == local)) SetLocalPosition(placed);
  placedLocal_ = {placed.x, placed.y};
}

Mat4 RectTransform::canvasMatrix() {
  // The chain from the topmost canvas (or the scene root) down to this object, placed in order.
  std::vector<Transform*> chain;
  for (Transform* t = this; t; t = t->parent()) chain.push_back(t);
  size_t top = chain.size() - 1;
  // Searching from the scene root down finds the outermost canvas first. Transforms above it are
  // left out of the matrix; with no canvas at all the chain starts at the scene root.
  for (size_t i = chain.size(); i-- > 0;)
    if (OwnCanvas(chain[i])) {
      top = i;
      break;
    }
  Mat4 world;
  Rect rect;
  for (size_t i = top + 1; i-- > 0;) {
    Transform* t = chain[i];
    auto* rt = dynamic_cast<RectTransform*>(t);
    // Only the topmost canvas is placed by PlaceRoot, which has to run before its local transform
    // is read. A nested canvas is placed by its anchors like any other rect.
    if (i == top && rt && rt->parts().canvas) {
      rt->parts().canvas->PlaceRoot();
      rect = rt->rect();
      world = Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale());
      continue;
    }
    // A plain transform leaves `rect` as it is, so rects below it are anchored to the nearest rect
    // above, in agreement with RectOf.
    if (rt) {
      rt->ApplyPlacement(rect);
      rect = rt->RectIn(rect);
    }
    Mat4 local = Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    world = i == top ? local : world * local;
  }
  return world;
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) {
  Mat4 m = canvasMatrix();
  Rect r = rect();
  corners[0] = m.MultiplyPoint({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
  corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

// For a rotated object the box is larger than the rect: a 100 x 100 square turned by 45 degrees
// gives about 141 x 141.
Rect RectTransform::canvasRect() {
  Vec3 c[4];
  GetWorldCorners(c);
  Vec2 lo{c[0].x, c[0].y}, hi = lo;
  for (const Vec3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

Rect RectTransform::screenRect() {
  Rect r = canvasRect();
  Canvas* root = rootCanvas();
  // Without a canvas the factor is 1, so canvas units are taken as pixels.
  float s = root ? root->scaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Canvas* RectTransform::canvas() const {
  for (const Transform* t = this; t; t = t->parent())
    if (Canvas* c = OwnCanvas(t)) return c;
  return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = this; t; t = t->parent())
    if (Canvas* c = OwnCanvas(t)) found = c;
  return found;
}

// A canvas below another canvas is not a root, and its size then comes from its anchors.
bool RectTransform::isRootCanvas() const {
  if (!parts().canvas) return false;
  for (const Transform* t = parent(); t; t = t->parent())
    if (OwnCanvas(t)) return false;
  return true;
}

RectTransform::Parts RectTransform::parts() const {
  const GameObject* o = gameObject();
  if (!o) return {};
  const auto& list = o->components();
  int lastId = list.empty() ? -1 : list.back()->instanceId();
  // Replacing a component can leave the count the same, but the last id then differs. An empty
  // list matches the initial key (0, -1), for which the unset handles are already right.
  if (list.size() != partsCount_ || lastId != partsLastId_) {
    partsCount_ = list.size();
    partsLastId_ = lastId;
    RefreshParts();
  }
  return {canvas_.get(), graphic_.get(), group_.get(), mask_.get()};
}

// The first live component of each kind wins. The handles are cleared first so that a kind no
// longer present does not linger.
void RectTransform::RefreshParts() const {
  canvas_.reset();
  graphic_.reset();
  group_.reset();
  mask_.reset();
  for (const auto& c : gameObject()->components()) {
    if (!c->alive()) continue;
    Component* comp = c.get();
    if (!canvas_)
      if (auto* x = dynamic_cast<Canvas*>(comp)) canvas_ = x;
    if (!graphic_)
      if (auto* x = dynamic_cast<Graphic*>(comp)) graphic_ = x;
    if (!group_)
      if (auto* x = dynamic_cast<CanvasGroup*>(comp)) group_ = x;
    if (!mask_)
      if (auto* x = dynamic_cast<RectMask2D*>(comp)) mask_ = x;
  }
}

}  // namespace engine
