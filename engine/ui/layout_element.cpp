/*
 * Merges the size wishes of an object's layout elements into one number per axis. The size getters
 * pass Property a reader for the value they want, and it searches the live, enabled components on
 * each call; nothing is cached.
 */
#include "engine/ui/layout_element.hpp"

#include <climits>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::LayoutUtility {

namespace {

template <class F>
float Property(const RectTransform& rect, F&& read, float fallback) {
  float value = fallback;
  int best = INT_MIN;
  for (const auto& c : rect.gameObject()->components()) {
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float v = read(*e);
    // A negative value is skipped before best is raised, so lower priorities can still answer: an
    // Image's 120 stands beside a LayoutElement's -1, while a LayoutElement's 50 replaces it.
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                         : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // The two values may come from different components, so a minimum of 80 lifts a preferred size
  // of 50 to 80.
  return std::max(GetMinSize(rect, axis), pref);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// A disabled LayoutElement does not take its object out of the layout.
bool IgnoresLayout(const RectTransform& rect) {
  for (const auto& c : rect.gameObject()->components())
    if (auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->alive() && e->isActiveAndEnabled() && e->ignoreLayout)
      return true;
  return false;
}

}  // namespace engine::LayoutUtility
