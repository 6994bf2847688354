/*
 * Measures a group's children and then places them, one axis at a time. The horizontal input pass
 * gathers children_, which the other passes reuse, so it has to run first. CalcAlongAxis stores an
 * axis's totals and SetChildrenAlongAxis reads them to divide the group's actual size, so
 * measuring must precede placing on each axis. While enabled, a group is registered with the
 * world's LayoutSystem.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::OnEnable() { world().Get<LayoutSystem>().Add(this); }

void LayoutGroup::OnDisable() {
  if (auto* s = world().TryGet<LayoutSystem>()) s->Remove(this);
}

RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->alive() || !rt->gameObject()->activeInHierarchy()) continue;
    if (LayoutUtility::IgnoresLayout(*rt)) continue;
    // Later passes test each handle for null, so a child may go away between passes.
    children_.emplace_back(rt);
  }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
}

// Measured from the left or top edge. Width 300, padding 10 on both sides, required 100 and
// alignment 0.5 give 10 + (300 - 120) * 0.5 = 100. When the content is too large the leftover is
// negative, and a non-zero alignment moves the start back past the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  RectTransform* r = rect();
  float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = r ? (axis == 0 ? r->rect().width : r->rect().height) : 0;
  return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// pos runs from the group's left or top edge to the child's near edge, while anchoredPosition
// places the pivot, with y growing upwards. On axis 1, pos 20, size 40 and pivot 0.25 give -20 -
// 30 = -50.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.anchorMin = child.anchorMax = {0, 1};
  At(child.sizeDelta, axis) = size;
  float pivot = axis == 0 ? child.pivot.x : child.pivot.y;
  At(child.anchoredPosition, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta.x : child.sizeDelta.y);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (!control) {
    min = preferred = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies without control too: the child's slot can then grow while its own size stays.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  bool across = vertical_ != (axis == 1);  // the axis the children do not follow each other along
  for (const Handle<RectTransform>& h : children_) {
    RectTransform* child = h.get();
    if (!child) continue;
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (across) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // Each child added a spacing, one more than there are gaps: three of 50 with spacing 10 sum to
  // 180, corrected to 170.
  if (!across && !children_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  RectTransform* r = rect();
  if (!r) return;
  float size = axis == 0 ? r->rect().width : r->rect().height;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = AlignmentOnAxis(axis);
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  bool across = vertical_ != (axis == 1);

  if (across) {
    float inner = size - pad;
    for (const Handle<RectTransform>& h : children_) {
      RectTransform* child = h.get();
      if (!child) continue;
      float min, preferred, flexible;
      ChildSizes(*child, axis, min, preferred, flexible);
      // The max keeps the clamp's bounds in order. With inner 180, minimum 50 and preferred 100,
      // an inflexible child gets 100 and a flexible one 180; a minimum of 250 wins and overflows.
      float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float flexMultiplier = 0;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    // Flexible children would take up the surplus, so the block is aligned only without them.
    // StartOffset adds the padding itself, so it is taken off the total here.
    if (totalFlexible_[axis] == 0)
      pos = StartOffset(axis, totalPreferred_[axis] - pad);
    else if (totalFlexible_[axis] > 0)
      flexMultiplier = surplus / totalFlexible_[axis];
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Totals of 100 and 200 in a size of 150 give 0.5, so a child
  // between 40 and 80 gets 60.
  if (totalMin_[axis] != totalPreferred_[axis])
    minMaxLerp = Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
  for (const Handle<RectTransform>& h : children_) {
    RectTransform* child = h.get();
    if (!child) continue;
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
      // An uncontrolled child is aligned within its slot, and the next one starts after the slot,
      // not after the child's own edge.
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine
