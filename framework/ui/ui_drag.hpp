#pragma once
// Makes a widget follow the finger, on top of the UIEvent of its object. Points are in the
// parent rectangle's local space:
//   pointer down   DownPos := the screen point; Event_PointerDown(RectSelf, point)
//   pointer click  Event_Click(RectSelf), only when the screen point is still DownPos
//   begin drag     StartPos := point; Event_BeginDraging(RectSelf, point)
//   drag           the rectangle moves by the point's change since StartPos; Event_Draging
//   pointer up     Event_DragEnd(RectSelf, point), with or without a drag
// It takes its parts and subscribes at its first frame.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/ui_event.hpp"

class UIDrag : public engine::Component {
 public:
  static constexpr float kClickTolerance = 0.00001f;

  engine::Handle<engine::Canvas> TheCanvas;
  engine::Handle<engine::RectTransform> RectSelf;
  engine::Handle<UIEvent> uiEvent;

  ED_2Param<engine::RectTransform*, engine::Vec2> Event_PointerDown, Event_BeginDraging, Event_Draging, Event_DragEnd;
  ED_1Param<engine::RectTransform*> Event_Click;

  engine::Vec2 DownPos;   // screen point of the last press
  engine::Vec2 StartPos;  // last drag point in the parent's local space

 protected:
  void Start() override;

 private:
  engine::Vec2 LocalPoint(engine::Vec2 screen) const;
  void PointerDown(const engine::PointerEventData& e);
  void PointerClick(const engine::PointerEventData& e);
  void BeginDrag(const engine::PointerEventData& e);
  void Drag(const engine::PointerEventData& e);
  void PointerUp(const engine::PointerEventData& e);
};
