/*
 * Turns the screen size and the reference settings into a scale, pins root canvases to the screen,
 * and lists a world's enabled canvases. Scale, size and safe area come from the root canvas, so a
 * nested canvas shares its root's units. A canvas joins the registry when enabled and leaves it
 * when disabled. The registry walks the whole interface after LateUpdate, and sorts the roots for
 * drawing on request.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/ui_walk.hpp"

namespace engine {

namespace {

// Sibling indices from the scene root down: orders objects as a depth-first walk meets them.
std::vector<int> HierarchyKey(const Transform* t) {
  // Sibling index 2 under a root object with index 1 gives {1, 2}. Vectors compare element by
  // element with a prefix first, so a parent sorts before its own children.
  std::vector<int> key;
  for (; t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

Screen& Canvas::screen() const { return world().Get<Screen>(); }

bool Canvas::isRootCanvas() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  return rt && rt->isRootCanvas() && rt->parts().canvas == this;
}

const Canvas* Canvas::root() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Canvas* r = rt ? rt->rootCanvas() : nullptr;
  // Falls back to this canvas when there is no rect transform or no root, so callers never get
  // null.
  return r ? r : this;
}

Canvas* Canvas::rootCanvas() { return const_cast<Canvas*>(root()); }

float Canvas::scaleFactor() const {
  const Canvas* r = root();
  if (r != this) return r->scaleFactor();
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(constantScaleFactor, 1e-4f);
  const Screen& s = screen();
  float rw = static_cast<float>(s.width()) / std::max(referenceResolution.x, 1.0f);
  float rh = static_cast<float>(s.height()) / std::max(referenceResolution.y, 1.0f);
  float scale = 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // A 1440 x 1280 screen against a 720 x 1280 reference has ratios 2 and 1; a match of 0.5
      // gives 2^0.5, about 1.41, where a plain average would give 1.5.
      float m = Clamp01(matchWidthOrHeight);
      // The ends are exact ratios; between them, the blend in log space.
      if (m == 0)
        scale = rw;
      else if (m == 1)
        scale = rh;
      else
        scale = std::pow(2.0f, Lerp(std::log2(rw), std::log2(rh), m));
      break;
    }
    case ScreenMatchMode::Expand: scale = std::min(rw, rh); break;
    case ScreenMatchMode::Shrink: scale = std::max(rw, rh); break;
  }
  // size() and safeArea() divide by this, so it has to stay above zero.
  return std::max(scale, 1e-4f);
}

Vec2 Canvas::size() const { return screen().size() / root()->scaleFactor(); }

Rect Canvas::safeArea() const {
  Rect px = screen().safeArea();
  float s = root()->scaleFactor();
  return {px.x / s, px.y / s, px.width / s, px.height / s};
}

void Canvas::PlaceRoot() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  Vec2 s = size();
  // With both anchors at the origin and a central pivot, the position is that of the centre: a 720
  // x 1280 canvas is put at (360, 640).
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = s;
  rt->anchoredPosition = s * 0.5f;
  // The canvas owns its place: a local position written from outside is put back.
  Vec3 lp = rt->localPosition();
  if (lp.x != s.x * 0.5f || lp.y != s.y * 0.5f) rt->SetLocalPosition({s.x * 0.5f, s.y * 0.5f, lp.z});
  rt->ApplyPlacement(Rect{});
  if (!(rt->localRotation() == Quat::identity())) rt->SetLocalRotation(Quat::identity());
  if (!(rt->localScale() == Vec3::one())) rt->SetLocalScale(Vec3::one());
}

void Canvas::Awake() {
  if (!dynamic_cast<RectTransform*>(transform()))
    world().log().EngineWarning("Canvas on '" + name() + "' needs a rect transform; nothing under it is drawn");
}

void Canvas::OnEnable() {
  world().Get<CanvasRegistry>().Add(this);
  world().Get<EventSystem>();  // pointer input reaches the interface as soon as one exists
}

void Canvas::OnDisable() {
  if (auto* reg = world().TryGet<CanvasRegistry>()) reg->Remove(this);
}

namespace {
class PlaceEverything final : public UiVisitor {
 public:
  // Only keeps the walk going to its end; the placing is done by the walk itself.
  bool Visit(const UiNode&) override { return true; }
};
}  // namespace

CanvasRegistry::CanvasRegistry(World& world) : world_(world) {
  world_.Get<LayoutSystem>();  // every interface is laid out before it is placed
  world_.Subscribe(FramePhase::AfterLateUpdate, this, SystemOrder::CanvasPlacement);
}

CanvasRegistry::~CanvasRegistry() { world_.Unsubscribe(this); }

void CanvasRegistry::Tick(FramePhase) {
  PlaceEverything v;
  WalkUi(world_, v, UiWalkOrder::Draw);
}

void CanvasRegistry::Add(Canvas* canvas) {
  // Removing first keeps one entry per canvas however often it is added, and clears out dead
  // handles.
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == canvas; });
}

std::vector<Canvas*> CanvasRegistry::RootsInDrawOrder() const {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> roots;
  for (const auto& h : canvases_) {
    Canvas* c = h.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back({c, HierarchyKey(c->transform())});
  }
  // The last root drawn is on top. Sorting orders 0, 5, 0 with keys {0}, {1}, {2} draw as first,
  // third, second.
  std::stable_sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& e : roots) out.push_back(e.canvas);
  return out;
}

}  // namespace engine
