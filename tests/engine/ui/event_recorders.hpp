/*
 * Turns UI event callbacks on a component into lines of text, so that tests can compare whole
 * event sequences. Each callback goes through Note, which puts the object's name in front and
 * appends to the journal given at construction. Recorders on several objects can share one
 * journal, which then holds the order of events across them.
 */
#pragma once
// Components that write every pointer event they get into a shared journal, "object:event".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::testing {

using Journal = std::vector<std::string>;

class PressRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  explicit PressRecorder(Journal* j) : j_(j) {}
  std::function<void(PointerEventData&)> onDown;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData& e) override {
    // Recorded before the hook runs, because the hook may destroy the object and Note reads its
    // name.
    Note("down");
    if (onDown) onDown(e);
  }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { j_->push_back(name() + ":" + what); }
  // Not owned, and used without a null check.
  Journal* j_;
};

// Adding this one lets an object take drags and drops; without it they go to a handler further up,
// if there is one.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  explicit DragRecorder(Journal* j) : j_(j) {}
  void OnInitializePotentialDrag(PointerEventData&) override { Note("potentialDrag"); }
  void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }

 private:
  void Note(const char* what) { j_->push_back(name() + ":" + what); }
  Journal* j_;
};

}  // namespace engine::testing
