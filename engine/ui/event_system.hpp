#pragma once
// Turns the frame's pointer events into interface events (see event_handlers.hpp for who
// receives what). One per world (`world.Get<EventSystem>()`), made by the first canvas;
// it runs in the Input phase, after Input has taken the host's queue.
//
// Raycast: the topmost graphic under the point in drawing order (last drawn wins) that is
// a raycast target, enabled, in an active object, whose canvas groups all block raycasts,
// and inside every enclosing RectMask2D. Transparency does not matter.
//
// One press, in order:
//   down:     enter/exit to the new hover path; down; initializePotentialDrag
//   each move: enter/exit as the finger crosses objects; once the finger is more than the
//             drag threshold from the press (10 canvas units by default, measured in the
//             canvas of the pressed object, so the feel is the same on every screen size):
//             beginDrag, then up to the pressed object if it is not the drag handler (it
//             lets go of the press), then drag on that and every later move
//   up:       up to the pressed object; click (only if no drag began and the release is
//             over the same click handler); drop (after a drag); endDrag; exit from every
//             hovered object (a lifted finger is over nothing)
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/input.hpp"

namespace engine {

class World;

class EventSystem final : public FrameSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10;  // canvas units
  static constexpr float kMultiClickSeconds = 0.3f;

  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  bool enabled() const { return enabled_; }
  // Switching off lets go of the pointer without sending events; later events are ignored.
  void SetEnabled(bool enabled);
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }

  RaycastResult Raycast(Vec2 screen);
  std::vector<RaycastResult> RaycastAll(Vec2 screen);  // topmost first

  const PointerEventData& pointer() const { return data_; }
  bool pointerPressed() const { return pressed_; }
  bool IsPointerOverGameObject() const { return static_cast<bool>(data_.pointerEnter); }

  void Tick(FramePhase phase) override;

 private:
  void Process(const PointerEvent& e);
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Scroll(Vec2 position, Vec2 delta);
  void UpdateHover(GameObject* target);
  bool ShouldStartDrag() const;
  void LetGo();

  World& world_;
  Input& input_;
  PointerEventData data_;
  bool enabled_ = true;
  bool pressed_ = false;
  float dragThreshold_ = kDefaultDragThreshold;
  float pressScale_ = 1;  // screen pixels per canvas unit where the press landed
};

}  // namespace engine
