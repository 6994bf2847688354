#pragma once
// Sizes its own rect to the minimum or preferred size of the layout elements on its object
// (a layout group's children, a text's lines), per axis, keeping the anchors and pivot: a
// scroll view's content pinned at the top grows downwards.
#include "engine/core/component.hpp"
#include "engine/ui/layout_group.hpp"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
inline constexpr const char* kFitModeNames[] = {"Unconstrained", "MinSize", "PreferredSize"};

class ContentSizeFitter final : public Component, public ILayoutSelfController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

}  // namespace engine
