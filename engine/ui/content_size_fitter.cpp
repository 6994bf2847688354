/*
 * Registers with the layout system while enabled, and sets its rect to the measured minimum or
 * preferred size when either axis is laid out.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void ContentSizeFitter::OnEnable() { world().Get<LayoutSystem>().Add(this); }

void ContentSizeFitter::OnDisable() {
  if (auto* s = world().TryGet<LayoutSystem>()) s->Remove(this);
}

void ContentSizeFitter::Fit(int axis) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // Without a rect transform, or on an unconstrained axis, the size stays as it was.
  if (!rt || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

}  // namespace engine
