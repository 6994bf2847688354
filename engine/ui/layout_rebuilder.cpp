/*
 * Rebuilds the sizes and positions of interface subtrees from their enabled layout elements and
 * controllers. RebuildAll turns the registered controllers into a list of distinct topmost rects
 * and hands them to ForceRebuild, outermost first. ForceRebuild then runs Measure and Control for
 * widths and again for heights. Measure visits the whole active subtree, while Control goes down
 * only as far as it finds enabled controllers.
 */
#include "engine/ui/layout_rebuilder.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// T may be an interface unrelated to Component, since dynamic_cast crosses between bases. The
// result holds raw pointers in component order, so it is meant for immediate use and not for
// keeping.
template <class T>
std::vector<T*> Enabled(const RectTransform& rect) {
  std::vector<T*> out;
  for (const auto& c : rect.gameObject()->components())
    if (c->alive() && c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
void ForEachActiveRectChild(RectTransform& rect, F&& f) {
  // The loop walks its own copy of the list, so a callback that adds, removes or reorders children
  // cannot invalidate the iteration.
  std::vector<Transform*> kids = rect.children();
  for (Transform* t : kids)
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject()->alive() && rt->gameObject()->activeInHierarchy())
      f(*rt);
}

// Bottom-up over the whole subtree: children are measured before their parents, and every
// group below the root has fresh inputs before any controller reads them.
void Measure(RectTransform& rect, bool horizontal) {
  ForEachActiveRectChild(rect, [&](RectTransform& child) { Measure(child, horizontal); });
  for (ILayoutElement* e : Enabled<ILayoutElement>(rect)) {
    if (horizontal)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

// Top-down: an object's own fitters, then its groups, then the children they placed.
void Control(RectTransform& rect, bool horizontal) {
  std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(rect);
  // An object without enabled controllers ends the descent. A group further down is then not set
  // by this pass; RebuildAll reaches it as a root of its own.
  if (controllers.empty()) return;
  auto run = [&](bool self) {
    for (ILayoutController* c : controllers)
      if ((dynamic_cast<ILayoutSelfController*>(c) != nullptr) == self) {
        if (horizontal)
          c->SetLayoutHorizontal();
        else
          c->SetLayoutVertical();
      }
  };
  // Self controllers go first so that a group reading this object's rect sees the size they have
  // just set.
  run(true);
  run(false);
  ForEachActiveRectChild(rect, [&](RectTransform& child) { Control(child, horizontal); });
}

bool HasEnabledGroup(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  return rt && rt->gameObject()->activeInHierarchy() && !Enabled<LayoutGroup>(*rt).empty();
}

// Counts the object itself: null gives 0, a scene root 1, its child 2.
int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
  if (!root.gameObject()->alive() || !root.gameObject()->activeInHierarchy()) return;
  Measure(root, true);
  Control(root, true);
  Measure(root, false);
  Control(root, false);
}

// The system keeps a reference to the world and uses it again in its destructor, so the world has
// to outlive it.
LayoutSystem::LayoutSystem(World& world) : world_(world) { world_.Subscribe(FramePhase::AfterLateUpdate, this, SystemOrder::Layout); }

LayoutSystem::~LayoutSystem() { world_.Unsubscribe(this); }

void LayoutSystem::Add(Component* controller) {
  // Removing first keeps one entry per controller; adding it again moves it to the end.
  Remove(controller);
  controllers_.emplace_back(controller);
}

void LayoutSystem::Remove(Component* controller) {
  // Expired handles go too, so each Add or Remove also sweeps out destroyed controllers.
  std::erase_if(controllers_, [&](const Handle<Component>& h) { return !h || h.get() == controller; });
}

void LayoutSystem::RebuildAll() {
  std::vector<RectTransform*> roots;
  // Roots are gathered before anything is rebuilt, so a rebuild that adds or removes controllers
  // cannot disturb this loop.
  for (const auto& h : controllers_) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* rt = dynamic_cast<RectTransform*>(c->transform());
    if (!rt) continue;
    while (HasEnabledGroup(rt->parent())) rt = static_cast<RectTransform*>(rt->parent());
    // With groups A > B > C directly nested, all three climb to A, which is rebuilt once. With a
    // plain object between A and B, both A and B become roots.
    if (std::find(roots.begin(), roots.end(), rt) == roots.end()) roots.push_back(rt);
  }
  // Outer roots run first because they may resize the area an inner root is laid out in. Equal
  // depths keep registration order.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
  // Handles let the loop skip a root destroyed by an earlier rebuild.
  std::vector<Handle<RectTransform>> handles(roots.begin(), roots.end());
  for (const auto& h : handles)
    if (RectTransform* rt = h.get()) LayoutRebuilder::ForceRebuild(*rt);
}

}  // namespace engine
