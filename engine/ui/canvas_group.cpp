#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {

namespace {
// Visits this group's object and its parents, every live enabled group on them, until a
// group that ignores its parents.
template <class F>
void ForEachGroupUp(const CanvasGroup& self, F&& visit) {
  for (const Transform* t = self.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      visit(*g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::effectiveAlpha() const {
  float a = 1;
  ForEachGroupUp(*this, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
  return a;
}

bool CanvasGroup::effectiveInteractable() const {
  bool on = true;
  ForEachGroupUp(*this, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::effectiveBlocksRaycasts() const {
  bool on = true;
  ForEachGroupUp(*this, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
