#pragma once
// Relays the pointer events of its object to code: each handler raises the matching event
// with the event data, if anyone listens.
//   GetComponent<UIEvent>()->onPointerClick += [this](const engine::PointerEventData&) { ... };
// Taking every pointer event makes the object a press, click and drag target (a drag that
// starts on it does not reach a scroll view behind it).
//
// The selection events (update-selected, select, deselect, move, submit, cancel) have their
// handlers and events too; the engine has no selection or keyboard navigation, so only code
// calls them.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "framework/core/multicast.hpp"

// The data of a selection event.
struct BaseEventData {
  bool used = false;
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// The data of a move (navigation) event.
struct AxisEventData : BaseEventData {
  engine::Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

template <class T>
using EventParam = Multicast<const T&>;

class UIEvent : public engine::Component,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerClickHandler,
                public engine::IInitializePotentialDragHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IDropHandler,
                public engine::IScrollHandler {
 public:
  EventParam<engine::PointerEventData> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
      onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
  EventParam<BaseEventData> onUpdateSelected, onSelect, onDeselect, onSubmit, onCancel;
  EventParam<AxisEventData> onMove;

  void OnPointerEnter(engine::PointerEventData& e) override { Raise(onPointerEnter, e); }
  void OnPointerExit(engine::PointerEventData& e) override { Raise(onPointerExit, e); }
  void OnPointerDown(engine::PointerEventData& e) override { Raise(onPointerDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Raise(onPointerUp, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Raise(onPointerClick, e); }
  void OnInitializePotentialDrag(engine::PointerEventData& e) override { Raise(onInitializePotentialDrag, e); }
  void OnBeginDrag(engine::PointerEventData& e) override { Raise(onBeginDrag, e); }
  void OnDrag(engine::PointerEventData& e) override { Raise(onDrag, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Raise(onEndDrag, e); }
  void OnDrop(engine::PointerEventData& e) override { Raise(onDrop, e); }
  void OnScroll(engine::PointerEventData& e) override { Raise(onScroll, e); }
  void OnUpdateSelected(const BaseEventData& e) { Raise(onUpdateSelected, e); }
  void OnSelect(const BaseEventData& e) { Raise(onSelect, e); }
  void OnDeselect(const BaseEventData& e) { Raise(onDeselect, e); }
  void OnMove(const AxisEventData& e) { Raise(onMove, e); }
  void OnSubmit(const BaseEventData& e) { Raise(onSubmit, e); }
  void OnCancel(const BaseEventData& e) { Raise(onCancel, e); }

 private:
  template <class T>
  static void Raise(EventParam<T>& event, const T& data) {
    if (event) event.Invoke(data);
  }
};
