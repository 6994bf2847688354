/*
 * Moves a widget with the pointer by subscribing to its UIEvent and passes each step on to its own
 * callbacks. Start has to run first, since it finds the rectangle and the event source; without a
 * UIEvent nothing is subscribed. BeginDrag sets the reference point for Drag, and PointerDown
 * records the position that PointerClick compares with.
 */
#include "framework/ui/ui_drag.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/ui_tools.hpp"

void UIDrag::Start() {
  if (engine::GameObject* canvas = world().Find("Canvas")) TheCanvas = canvas->GetComponent<engine::Canvas>();
  RectSelf = dynamic_cast<engine::RectTransform*>(transform());
  uiEvent = GetComponent<UIEvent>();
  UIEvent* events = uiEvent.get();
  if (!events) {
    world().log().Error("UIDrag: no UIEvent on " + gameObject()->name());
    return;
  }
  events->onBeginDrag += Handler<const engine::PointerEventData&>(this, &UIDrag::BeginDrag);
  events->onDrag += Handler<const engine::PointerEventData&>(this, &UIDrag::Drag);
  events->onPointerUp += Handler<const engine::PointerEventData&>(this, &UIDrag::PointerUp);
  events->onPointerDown += Handler<const engine::PointerEventData&>(this, &UIDrag::PointerDown);
  events->onPointerClick += Handler<const engine::PointerEventData&>(this, &UIDrag::PointerClick);
}

engine::Vec2 UIDrag::LocalPoint(engine::Vec2 screen) const {
  return UITools::PositionConvert(transform(), screen, TheCanvas.get());
}

void UIDrag::PointerDown(const engine::PointerEventData& e) {
  DownPos = e.position;
  if (Event_PointerDown) Event_PointerDown(RectSelf.get(), LocalPoint(e.position));
}

void UIDrag::PointerClick(const engine::PointerEventData& e) {
  const engine::Vec2 d = e.position - DownPos;
  // Squared lengths are compared, which avoids a square root. The tolerance is so small that a
  // shift of one pixel, 1 against about 1e-10, already rules out a click.
  if (d.x * d.x + d.y * d.y < kClickTolerance * kClickTolerance && Event_Click) Event_Click(RectSelf.get());
}

void UIDrag::BeginDrag(const engine::PointerEventData& e) {
  StartPos = LocalPoint(e.position);
  if (Event_BeginDraging) Event_BeginDraging(RectSelf.get(), StartPos);
}

void UIDrag::Drag(const engine::PointerEventData& e) {
  const engine::Vec2 point = LocalPoint(e.position);
  const engine::Vec2 delta = point - StartPos;
  // The reference moves along, so each delta covers only the step since the last event: x values
  // 10, 14, 19 move the rectangle by 4, then 5. Left at 10, it would add 4, then 9.
  StartPos = point;
  if (engine::RectTransform* rect = RectSelf.get()) rect->anchoredPosition += delta;
  if (Event_Draging) Event_Draging(RectSelf.get(), point);
}

void UIDrag::PointerUp(const engine::PointerEventData& e) {
  if (Event_DragEnd) Event_DragEnd(RectSelf.get(), LocalPoint(e.position));
}
