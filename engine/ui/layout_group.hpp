#pragma once
// Rows and columns: a layout group places its active children (those with a RectTransform
// and no ignoring LayoutElement) one after another along its axis, inside its padding, with
// `spacing` between them, aligned in the leftover space by childAlignment. With
// childControlWidth/Height it also sizes them: between their minimum and preferred sizes as
// room allows, plus a share of any surplus by flexible size (childForceExpand makes every
// child at least 1 flexible). Without control a child keeps its size and is only placed.
// Children are anchored to the group's upper-left corner by the layout.
//
// The group is itself a layout element: its preferred size is its children's plus padding
// and spacing, which a ContentSizeFitter on the same object can apply to its own rect.
// Layout runs for the whole world after LateUpdate (FramePhase::AfterLateUpdate), and on
// demand through LayoutRebuilder::ForceRebuild.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text_anchor.hpp"

namespace engine {

class RectTransform;

struct RectPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Components that set rect sizes in the layout pass (top-down, horizontal pass first).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// A controller of its own rect; runs before the other controllers on the same object.
class ILayoutSelfController : public ILayoutController {};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectPadding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  LayoutGroup() = default;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rect() const;
  float AlignmentOnAxis(int axis) const;
  // The start of a block of `requiredSpace` (padding excluded) aligned in the group.
  float StartOffset(int axis, float requiredSpace) const;
  void SetTotals(int axis, float min, float preferred, float flexible);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

  std::vector<Handle<RectTransform>> children_;  // gathered by the horizontal input pass
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // Both directions lay out the same way; only the main axis differs (vertical_).
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 private:
  void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
