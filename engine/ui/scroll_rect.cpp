/*
 * Moves a content rect inside a viewport by drag, wheel, inertia and an elastic pull at the edges.
 * Input handlers work out a new anchored position and apply it through SetContentAnchoredPosition;
 * LateUpdate then handles motion without a finger, tracks the drag velocity and reports changes.
 * Both bounds are cached in the viewport's space, and CalculateOffset reads that cache, so
 * UpdateBounds has to run before it.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

// Axis 0 is x and any other value is y, so the loops below can treat both axes alike.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content goes for a drag of `overStretching` past the edge: less and less.
float RubberDelta(float overStretching, float viewSize) {
  // An empty view would mean dividing by zero, so the stretch passes through undamped.
  if (viewSize <= 0) return overStretching;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result approaches viewSize but does not reach it. For a view of 1000, a stretch of 100
  // gives about 52 and a stretch of 1000 about 355; the sign follows the input.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // A step that would pass the target lands on it with zero velocity, so the spring does not swing
  // around the edge.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

// Needs at least one point, since p[0] is read unconditionally.
Rect BoundsOf(const Vec3* p, int n) {
  Vec2 lo{p[0].x, p[0].y}, hi = lo;
  for (int i = 1; i < n; ++i) {
    lo = {std::min(lo.x, p[i].x), std::min(lo.y, p[i].y)};
    hi = {std::max(hi.x, p[i].x), std::max(hi.y, p[i].y)};
  }
  return Rect::MinMax(lo, hi);
}

// A rect of `size` centred on `center`.
Rect Centered(Vec2 center, Vec2 size) { return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}; }

// Content smaller than the view counts as view-sized, placed by its pivot.
void AdjustBounds(const Rect& view, Vec2 pivot, Vec2& size, Vec2& center) {
  // The pivot decides which side the added space goes to. With a view 400 wide, content 300 wide
  // and pivot 0, the centre moves by +50 and the size becomes 400, so the left edge stays where it
  // was. Content larger than the view is left alone.
  Vec2 excess = view.size() - size;
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.width;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.height;
  }
}

}  // namespace

RectTransform* ScrollRect::content() const {
  // The path is looked up on first use and again whenever the handle is empty, so content that is
  // created late or replaced is still found. A path to something other than a RectTransform gives
  // null.
  if (!content_ && !contentPath_.empty())
    content_ = dynamic_cast<RectTransform*>(transform()->Find(contentPath_));
  return content_.get();
}

RectTransform* ScrollRect::viewport() const {
  if (!viewport_ && !viewportPath_.empty())
    viewport_ = dynamic_cast<RectTransform*>(transform()->Find(viewportPath_));
  if (RectTransform* v = viewport_.get()) return v;
  // Without a viewport the scroll object's own rect serves as the view.
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBoundsInView() {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  // Content space goes to canvas space and then into the viewport's space. Both canvasMatrix calls
  // place their chains first, so a freshly written anchoredPosition is already included.
  Mat4 toView = v->canvasMatrix().inverse() * c->canvasMatrix();
  Rect r = c->rect();
  Vec3 p[4] = {toView.MultiplyPoint({r.x, r.y, 0}), toView.MultiplyPoint({r.x, r.y + r.height, 0}),
               toView.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), toView.MultiplyPoint({r.x + r.width, r.y, 0})};
  return BoundsOf(p, 4);
}

void ScrollRect::UpdateBounds() {
  RectTransform* v = viewport();
  viewBounds_ = v ? v->rect() : Rect{};
  contentBounds_ = ContentBoundsInView();
  RectTransform* c = content();
  if (!c) return;
  Vec2 size = contentBounds_.size(), center = contentBounds_.center();
  // From here on the bounds are at least as large as the view on both axes, which CalculateOffset
  // and NormalizedAlong rely on.
  AdjustBounds(viewBounds_, c->pivot, size, center);
  contentBounds_ = Centered(center, size);

  if (movementType == MovementType::Clamped) {
    // Content that sits past an edge is brought back inside right away.
    Vec2 delta;
    Vec2 cmin = contentBounds_.min(), cmax = contentBounds_.max();
    Vec2 vmin = viewBounds_.min(), vmax = viewBounds_.max();
    for (int a = 0; a < 2; ++a) {
      // The smaller of the two distances closes the gap without opening one on the other side: for
      // a view of 0..400 and content at -250..350 it is min(250, 50) = 50.
      if (At(cmax, a) < At(vmax, a))
        At(delta, a) = std::min(At(vmin, a) - At(cmin, a), At(vmax, a) - At(cmax, a));
      else if (At(cmin, a) > At(vmin, a))
        At(delta, a) = std::max(At(vmin, a) - At(cmin, a), At(vmax, a) - At(cmax, a));
    }
    if (delta.x * delta.x + delta.y * delta.y > std::numeric_limits<float>::epsilon()) {
      center = center + delta;
      if (!horizontal) center.x -= delta.x;
      if (!vertical) center.y -= delta.y;
      AdjustBounds(viewBounds_, c->pivot, size, center);
      contentBounds_ = Centered(center, size);
    }
  }
}

// Gives the shift that would bring the content back to the edge after a move by `delta`. For a
// view of 0..400 and content at 0..600, a delta of 30 gives -30. At most one side of an axis can
// show a gap, because the bounds are never smaller than the view. Gaps up to 0.001 count as none,
// and a locked axis stays 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 cmin = contentBounds_.min() + delta, cmax = contentBounds_.max() + delta;
  if (horizontal) {
    float maxOffset = viewBounds_.x + viewBounds_.width - cmax.x;
    float minOffset = viewBounds_.x - cmin.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = viewBounds_.y + viewBounds_.height - cmax.y;
    float minOffset = viewBounds_.y - cmin.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// A locked axis keeps its current value whatever the caller passes. The bounds are refreshed only
// when the position really changes, which keeps the cache in step with it.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (!(position == c->anchoredPosition)) {
    c->anchoredPosition = position;
    UpdateBounds();
  }
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& out) {
  RectTransform* v = viewport();
  if (!v) return false;
  Canvas* root = v->rootCanvas();
  Vec2 p = root ? root->ScreenToCanvasPoint(screen) : screen;
  Vec3 local = v->canvasMatrix().inverse().MultiplyPoint({p.x, p.y, 0});
  // A viewport flattened by its scale can yield infinite or NaN coordinates; these are refused and
  // `out` keeps its value.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  out = {local.x, local.y};
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // Ends any glide at the press, before it is known whether a drag will follow.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !content()) return;
  UpdateBounds();
  pointerStartCursor_ = {};
  LocalCursor(e.position, pointerStartCursor_);
  // OnDrag measures from this fixed start and not from the previous event, so limiting at an edge
  // does not add up to a drift between finger and content.
  contentStartPosition_ = content()->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerButton::Left || !content()) return;
  Vec2 cursor;
  if (!LocalCursor(e.position, cursor)) return;
  UpdateBounds();
  Vec2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
  // The cached bounds belong to the current position, so the offset is asked for the difference
  // from it and not for the drag's total.
  Vec2 offset = CalculateOffset(position - content()->anchoredPosition);
  position += offset;
  // The position is now exactly at the edge, and the damped stretch is added back. In a view 1000
  // wide, a drag 100 past the edge gives offset -100, and subtracting RubberDelta of about -52
  // leaves the content 52 past it.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  // velocity_ is kept, and LateUpdate continues the movement from it.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content()) return;
  UpdateBounds();
  Vec2 delta = e.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above
  // With one axis enabled, the stronger wheel component drives it, so a sideways wheel can scroll
  // a vertical list: (5, -2) becomes (0, 5).
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content()->anchoredPosition + delta * scrollSensitivity;
  // Elastic content may go past the edge here; the spring in LateUpdate brings it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition);
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // Otherwise a drag cut off by disabling would still count as running after the next enable.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  // Unscaled time keeps the scrolling alive while the game's time scale is 0.
  float dt = world().time().unscaledDeltaTime;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 position = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      // Past an edge the spring takes over from inertia on that axis, aiming at the current
      // position plus the offset, which is the edge itself.
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        At(position, a) = SmoothDamp(At(c->anchoredPosition, a), At(c->anchoredPosition, a) + At(offset, a), speed,
                                     elasticity, dt);
        // Speeds below 1 unit per second count as rest, so the motion ends and the block is
        // skipped in later frames.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: with a rate of 0.25, one frame
        // of 0.5 s halves the speed, as do two frames of 0.25 s.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(position, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Has to run before prevPosition_ is overwritten below. The measured speed is blended in with
    // weight dt * 10: a frame of 0.02 s counts for a fifth, and one of 0.1 s or more replaces the
    // old velocity. This evens out jerky finger movement.
    Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
    velocity_ = {LerpUnclamped(velocity_.x, now.x, std::min(dt * 10, 1.0f)),
                 LerpUnclamped(velocity_.y, now.y, std::min(dt * 10, 1.0f))};
  }
  if (!havePrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition == prevPosition_)) {
    // The first pass only records the state and reports nothing. The previous values are stored
    // after the callback, so a SetNormalizedPosition made inside it is not reported again in the
    // next frame.
    if (havePrev_ && onValueChanged) onValueChanged(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = c->anchoredPosition;
    havePrev_ = true;
  }
}

// 0 means the left or bottom edges are aligned, 1 the right or top ones. For a view of 0..400 and
// content at -50..550 the result is 50 / 200 = 0.25. When there is nothing to scroll, the division
// is avoided and the answer is 0 or 1.
float ScrollRect::NormalizedAlong(int axis) {
  UpdateBounds();
  float csize = At(contentBounds_.size(), axis), vsize = At(viewBounds_.size(), axis);
  float cmin = At(contentBounds_.min(), axis), vmin = At(viewBounds_.min(), axis);
  if (csize <= vsize || std::fabs(csize - vsize) < 1e-4f) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / (csize - vsize);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // The inverse of NormalizedAlong: with 200 hidden units, 0.25 puts the content's minimum 50
  // below the view's. The value is not clamped, so numbers outside 0..1 aim past an edge.
  float contentMin = At(viewBounds_.min(), axis) - value * hidden;
  float target = At(c->anchoredPosition, axis) + contentMin - At(contentBounds_.min(), axis);
  if (std::fabs(At(c->anchoredPosition, axis) - target) > 0.01f) {
    At(c->anchoredPosition, axis) = target;
    // Stops a running glide or spring from carrying the content away from the position just set.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

Vec2 ScrollRect::normalizedPosition() { return {NormalizedAlong(0), NormalizedAlong(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  // Each call measures the bounds afresh, so the y step already sees the x move.
  SetNormalizedAlong(p.x, 0);
  SetNormalizedAlong(p.y, 1);
}

}  // namespace engine
