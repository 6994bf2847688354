/*
 * Builds the nodes that drawing, raycasts and queries share. WalkUi makes a node for each root
 * canvas, and the walker derives each child's node from its parent's, so placement, alpha, flags
 * and clip flow downwards. ResolveUiNode follows the same two node makers along a single ancestor
 * chain, which keeps its answer equal to the walk's. Both makers place the rect first, then
 * compute the matrix, and apply group, mask and graphic last.
 */
#include "engine/ui/ui_walk.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask_2d.hpp"

namespace engine {

namespace {

// Positive when b points to the left of a, negative when to the right, zero when they are
// parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// parent x TRS(t). Unrotated objects (nearly all of an interface) skip the rotation and the
// full product; the result is the same, term for term.
Mat4 Compose(const Mat4& parent, const Transform& t) {
  if (!(t.localRotation() == Quat::identity())) return parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  Vec3 s = t.localScale(), p = t.localPosition();
  Mat4 out;
  // m is indexed [column][row]: the first three columns are the parent's axes scaled, the last is
  // the moved origin. With parent scale 2 and offset 100, a local x of 10 lands at 120.
  for (int r = 0; r < 4; ++r) {
    out.m[0][r] = parent.m[0][r] * s.x;
    out.m[1][r] = parent.m[1][r] * s.y;
    out.m[2][r] = parent.m[2][r] * s.z;
    out.m[3][r] = parent.m[0][r] * p.x + parent.m[1][r] * p.y + parent.m[2][r] * p.z + parent.m[3][r];
  }
  return out;
}

// Applies the node's own parts (group, mask, graphic) on top of what it inherited.
bool ApplyParts(UiNode& n) {
  // A plain transform passes on what it inherited unchanged.
  if (!n.rect) return true;
  RectTransform::Parts p = n.rect->parts();
  // False drops the whole subtree, for a nested canvas as well as a root.
  if (p.canvas && !p.canvas->enabled()) return false;
  if (p.group && p.group->enabled()) {
    const CanvasGroup& g = *p.group;
    // Replaces the inherited values instead of combining them: under a group of 0.5, an own alpha
    // of 0.8 stays 0.8 rather than becoming 0.4.
    if (g.ignoreParentGroups) {
      n.alpha = Clamp01(g.alpha);
      n.blocksRaycasts = g.blocksRaycasts;
      n.interactable = g.interactable;
    } else {
      n.alpha *= Clamp01(g.alpha);
      n.blocksRaycasts = n.blocksRaycasts && g.blocksRaycasts;
      n.interactable = n.interactable && g.interactable;
    }
  }
  n.graphic = p.graphic && p.graphic->enabled() ? p.graphic : nullptr;
  if (p.mask && p.mask->enabled()) {
    // Needs localRect and world, so ApplyParts must run after both are set. A rotated mask clips
    // to its bounding box.
    Rect box = n.canvasBounds();
    n.clip = n.clipped ? Rect::Intersect(n.clip, box) : box;
    n.clipped = true;
  }
  return true;
}

// Recursive walk in either order. False from Walk ends everything, while a subtree refused by
// Enter returns true so that its siblings still run.
class Walker {
 public:
  Walker(UiVisitor& v, UiWalkOrder order) : v_(v), topFirst_(order == UiWalkOrder::TopFirst) {}

  bool Walk(const UiNode& node) {
    if (!v_.Enter(node)) return true;
    if (!topFirst_ && !v_.Visit(node)) return false;
    const auto& kids = node.transform->children();
    // The count is read once and kids is a reference, so a visitor must not add or remove children
    // during the walk.
    size_t n = kids.size();
    UiNode child;
    for (size_t k = 0; k < n; ++k) {
      Transform* t = kids[topFirst_ ? n - 1 - k : k];
      if (MakeChildNode(node, *t, child) && !Walk(child)) return false;
    }
    // Children lie over their parent, so top first visits the node after them.
    return !topFirst_ || v_.Visit(node);
  }

 private:
  UiVisitor& v_;
  bool topFirst_;
};

}  // namespace

void UiNode::Corners(Vec2 out[4]) const {
  const Rect& r = localRect;
  Vec3 c[4] = {world.MultiplyPoint({r.x, r.y, 0}), world.MultiplyPoint({r.x, r.y + r.height, 0}),
               world.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), world.MultiplyPoint({r.x + r.width, r.y, 0})};
  for (int i = 0; i < 4; ++i) out[i] = {c[i].x, c[i].y};
}

Rect BoundsOf(const Vec2 c[4]) {
  Vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, c[i].x), std::min(lo.y, c[i].y)};
    hi = {std::max(hi.x, c[i].x), std::max(hi.y, c[i].y)};
  }
  return Rect::MinMax(lo, hi);
}

Rect UiNode::canvasBounds() const {
  Vec2 c[4];
  Corners(c);
  return BoundsOf(c);
}

bool UiNode::ContainsCanvasPoint(Vec2 p) const {
  if (clipped && !clip.Contains(p)) return false;
  Vec2 c[4];
  Corners(c);
  // Inside the parallelogram when on the same side of all four edges (either winding).
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the last edge back to the first corner. For the unit square, (0.5, 0.5)
    // gives four negative values and is inside; (2, 0.5) gives both signs and is outside. A point
    // on an edge gives zero, which sets neither flag.
    float s = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
    pos = pos || s > 0;
    neg = neg || s < 0;
  }
  return !(pos && neg);
}

bool MakeRootNode(Canvas& canvas, UiNode& n) {
  auto* rt = dynamic_cast<RectTransform*>(canvas.transform());
  if (!rt || !canvas.gameObject()->activeInHierarchy() || !canvas.enabled()) return false;
  canvas.PlaceRoot();
  // WalkUi reuses one node for all roots, and ApplyParts multiplies into alpha and intersects the
  // clip, so values left from the previous canvas must be cleared.
  n = UiNode{};
  n.object = canvas.gameObject();
  n.transform = rt;
  n.rect = rt;
  n.rootCanvas = &canvas;
  n.scale = canvas.scaleFactor();
  n.localRect = rt->rect();
  // Only the canvas's own local transform counts; parents above a root canvas do not move it.
  n.world = Mat4::TRS(rt->localPosition(), rt->localRotation(), rt->localScale());
  return ApplyParts(n);
}

// Callers reuse the output node between siblings, so every field has to be set here; a field added
// to UiNode needs its line too.
bool MakeChildNode(const UiNode& parent, Transform& t, UiNode& n) {
  GameObject* o = t.gameObject();
  if (!o->alive() || !o->activeInHierarchy()) return false;
  n.object = o;
  n.transform = &t;
  n.rect = dynamic_cast<RectTransform*>(&t);
  n.rootCanvas = parent.rootCanvas;
  n.scale = parent.scale;
  n.alpha = parent.alpha;
  n.blocksRaycasts = parent.blocksRaycasts;
  n.interactable = parent.interactable;
  n.clipped = parent.clipped;
  n.clip = parent.clip;
  n.graphic = nullptr;
  if (n.rect) {
    // Must come before Compose, which reads the transform's local position.
    n.rect->ApplyPlacement(parent.localRect);
    n.localRect = n.rect->RectIn(parent.localRect);
  } else {
    // Handing on the parent's rectangle lets rects below a plain transform still be placed against
    // it.
    n.localRect = parent.localRect;
  }
  n.world = Compose(parent.world, t);
  return ApplyParts(n);
}

std::optional<UiNode> ResolveUiNode(Transform& t) {
  if (!t.gameObject()->alive() || !t.gameObject()->activeInHierarchy()) return std::nullopt;
  std::vector<Transform*> chain;
  for (Transform* p = &t; p; p = p->parent()) chain.push_back(p);
  // The topmost canvas in the chain is the root the walk starts from.
  size_t top = chain.size();
  // The chain runs from the object upwards, so searching from its end finds the outermost canvas.
  // For button, panel, canvas, scene object, top becomes 2, and the loop below then builds panel
  // and button.
  for (size_t i = chain.size(); i-- > 0;) {
    auto* rt = dynamic_cast<RectTransform*>(chain[i]);
    if (rt && rt->parts().canvas) {
      top = i;
      break;
    }
  }
  if (top == chain.size()) return std::nullopt;
  UiNode node;
  if (!MakeRootNode(*static_cast<RectTransform*>(chain[top])->parts().canvas, node)) return std::nullopt;
  UiNode child;
  for (size_t i = top; i-- > 0;) {
    if (!MakeChildNode(node, *chain[i], child)) return std::nullopt;
    node = child;
  }
  return node;
}

bool WalkUi(World& world, UiVisitor& visitor, UiWalkOrder order) {
  std::vector<Canvas*> roots = world.Get<CanvasRegistry>().RootsInDrawOrder();
  // Reversing the roots as well as the siblings makes the whole order the mirror of Draw.
  if (order == UiWalkOrder::TopFirst) std::reverse(roots.begin(), roots.end());
  Walker walker(visitor, order);
  UiNode root;
  for (Canvas* c : roots)
    if (MakeRootNode(*c, root) && !walker.Walk(root)) return false;
  return true;
}

}  // namespace engine
