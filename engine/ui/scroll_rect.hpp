#pragma once
// A scroll view: dragging moves its content rectangle inside the viewport (its own
// rectangle unless a viewport is set; give the viewport a RectMask2D to clip). Movement
// past the edges is free (Unrestricted), springs back (Elastic, with rubber-band drag) or
// stops at the edges (Clamped); after a release the content coasts and slows (inertia).
// Coasting and springing run on unscaled time, so a paused game still scrolls.
//
// normalizedPosition: (0, 0) shows the content's lower-left end, (1, 1) its upper-right.
// In a template the content and viewport are paths below the scroll view's object.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
inline constexpr const char* kMovementTypeNames[] = {"Unrestricted", "Elastic", "Clamped"};

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f; // velocity kept after one second
  float scrollSensitivity = 1;     // canvas units per wheel step
  std::function<void(Vec2)> onValueChanged;  // the normalized position, when it changed

  RectTransform* content() const;
  void SetContent(RectTransform* content) { content_ = content; }
  void SetContentPath(std::string path) { contentPath_ = std::move(path); }
  const std::string& contentPath() const { return contentPath_; }
  RectTransform* viewport() const;  // the viewport set, else the scroll view's own rect
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  void SetViewportPath(std::string path) { viewportPath_ = std::move(path); }
  const std::string& viewportPath() const { return viewportPath_; }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return NormalizedAlong(0); }
  float verticalNormalizedPosition() { return NormalizedAlong(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void UpdateBounds();
  Rect ContentBoundsInView();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  bool LocalCursor(Vec2 screen, Vec2& out);
  float NormalizedAlong(int axis);
  void SetNormalizedAlong(float value, int axis);

  mutable Handle<RectTransform> content_, viewport_;
  std::string contentPath_, viewportPath_;
  Rect viewBounds_, contentBounds_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartCursor_, contentStartPosition_;
  Vec2 prevPosition_;
  Rect prevViewBounds_, prevContentBounds_;
  bool havePrev_ = false;
};

}  // namespace engine
