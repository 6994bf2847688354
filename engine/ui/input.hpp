#pragma once
// What the player does, as the host reports it: one pointer (the finger; the mouse on the
// desktop), key presses and the accelerometer. One per world (`world.Get<Input>()`).
//
// The host queues events between frames, in screen pixels with the origin at the lower-left
// corner (y up; a window host flips its y). At the start of the frame's Input phase the
// queue becomes the frame's events: key and button states below describe that frame, and
// the event system then turns the pointer events, in order, into interface events. A down
// and an up queued for the same frame are a tap within one frame.
//
// Escape is the phone's back key. Pointer moves while the pointer is up are ignored by the
// event system (a touch screen has no hover).
#include <array>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/math.hpp"

namespace engine {

class World;

enum class KeyCode {
  None,
  Escape,  // the phone's back key
  Return, Space, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  kCount
};

enum class PointerEventKind { Down, Move, Up, Scroll };

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Move;
  Vec2 position;
  Vec2 scrollDelta;  // Scroll only
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Stationary;
};

class Input final : public FrameSystem {
 public:
  explicit Input(World& world);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // ---- the host
  void PushPointerDown(Vec2 screen) { queue_.push_back({PointerEventKind::Down, screen, {}}); }
  void PushPointerMove(Vec2 screen) { queue_.push_back({PointerEventKind::Move, screen, {}}); }
  void PushPointerUp(Vec2 screen) { queue_.push_back({PointerEventKind::Up, screen, {}}); }
  void PushScroll(Vec2 screen, Vec2 delta) { queue_.push_back({PointerEventKind::Scroll, screen, delta}); }
  void PushKeyDown(KeyCode key) { keyQueue_.push_back({key, true}); }
  void PushKeyUp(KeyCode key) { keyQueue_.push_back({key, false}); }
  void PushKeyPress(KeyCode key) {  // down and up within the next frame
    PushKeyDown(key);
    PushKeyUp(key);
  }
  void SetAcceleration(Vec3 a) { acceleration_ = a; }
  // Drops queued events and lets go of held keys (the window lost focus, say).
  void Clear();
  size_t queuedPointerEvents() const { return queue_.size(); }

  // ---- the game, for the current frame
  bool GetKeyDown(KeyCode key) const { return Flag(keyDown_, key); }
  bool GetKey(KeyCode key) const { return Flag(keyHeld_, key); }
  bool GetKeyUp(KeyCode key) const { return Flag(keyUp_, key); }
  bool anyKeyDown() const { return anyKeyDown_ || buttonDown_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && buttonDown_; }
  bool GetMouseButton(int button) const { return button == 0 && pressed_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && buttonUp_; }
  Vec2 mousePosition() const { return position_; }
  Vec2 mouseScrollDelta() const { return scrollDelta_; }
  int touchCount() const { return pressed_ || buttonUp_ ? 1 : 0; }
  Touch GetTouch(int index) const;  // index 0 while touchCount() is 1
  Vec3 acceleration() const { return acceleration_; }  // zero unless the host sets it

  // The frame's pointer events in order (what the event system consumes).
  const std::vector<PointerEvent>& pointerEvents() const { return frame_; }

  void Tick(FramePhase phase) override;

 private:
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  using KeyFlags = std::array<bool, static_cast<size_t>(KeyCode::kCount)>;
  static bool Flag(const KeyFlags& f, KeyCode k) {
    size_t i = static_cast<size_t>(k);
    return i < f.size() && f[i];
  }

  World& world_;
  std::vector<PointerEvent> queue_, frame_;
  std::vector<KeyEvent> keyQueue_;
  KeyFlags keyDown_{}, keyHeld_{}, keyUp_{};
  bool anyKeyDown_ = false;
  bool pressed_ = false, buttonDown_ = false, buttonUp_ = false, moved_ = false;
  Vec2 position_, frameStartPosition_, scrollDelta_;
  Vec3 acceleration_{};
};

}  // namespace engine
