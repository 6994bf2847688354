#pragma once
// What a layout group asks of its children: minimum, preferred and flexible sizes.
// Components that have a natural size (Image, Text, a nested layout group) implement
// ILayoutElement; a LayoutElement component overrides them (priority 1; a negative value
// leaves that size to the others). Among an object's elements the highest priority with
// a value of 0 or more wins, the largest value among equals; without any, the size is 0.
#include "engine/core/component.hpp"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called bottom-up before the sizes are read, horizontal pass first.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Sets a child's layout sizes by hand, or takes it out of its parent's layout.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;

  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return priority_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  void SetMinHeight(float v) { minHeight_ = v; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  void SetLayoutPriority(int p) { priority_ = p; }

 private:
  float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
  float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
  int priority_ = 1;
};

// Reads the combined sizes of an object's enabled layout elements (axis 0: x, 1: y).
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);  // at least the minimum
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
