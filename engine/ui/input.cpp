/*
 * Collects host events between frames and turns them into per-frame state in the Input phase. Down
 * and up flags last one frame, while held keys, the pressed button and the pointer position carry
 * over to the next.
 */
#include "engine/ui/input.hpp"

#include "engine/core/world.hpp"

namespace engine {

Input::Input(World& world) : world_(world) { world_.Subscribe(FramePhase::Input, this, SystemOrder::Input); }

Input::~Input() { world_.Unsubscribe(this); }

void Input::Clear() {
  queue_.clear();
  keyQueue_.clear();
  keyHeld_.fill(false);
}

void Input::Tick(FramePhase) {
  frame_.swap(queue_);
  // After the swap queue_ holds the previous frame's events, which are dropped here.
  queue_.clear();

  keyDown_.fill(false);
  keyUp_.fill(false);
  anyKeyDown_ = false;
  for (const KeyEvent& e : keyQueue_) {
    size_t i = static_cast<size_t>(e.key);
    if (i >= keyHeld_.size() || e.key == KeyCode::None) continue;
    if (e.down) {
      // A repeated down for a held key is no new press, but a press already seen this frame stays
      // set.
      keyDown_[i] = !keyHeld_[i] || keyDown_[i];
      anyKeyDown_ = anyKeyDown_ || keyDown_[i];
      keyHeld_[i] = true;
    } else {
      keyUp_[i] = keyHeld_[i] || keyUp_[i];
      keyHeld_[i] = false;
    }
  }
  keyQueue_.clear();

  buttonDown_ = buttonUp_ = moved_ = false;
  scrollDelta_ = {};
  frameStartPosition_ = position_;
  for (const PointerEvent& e : frame_) {
    switch (e.kind) {
      case PointerEventKind::Down:
        buttonDown_ = true;
        pressed_ = true;
        // A new press measures its delta from where it lands, not from where the last one was
        // lifted.
        frameStartPosition_ = e.position;
        break;
      case PointerEventKind::Up:
        if (pressed_) buttonUp_ = true;
        pressed_ = false;
        break;
      case PointerEventKind::Move: break;
      case PointerEventKind::Scroll: scrollDelta_ += e.scrollDelta; break;
    }
    if (e.kind != PointerEventKind::Scroll) {
      moved_ = moved_ || !(e.position == position_);
      position_ = e.position;
    }
  }
}

Touch Input::GetTouch(int index) const {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  t.position = position_;
  t.deltaPosition = position_ - frameStartPosition_;
  // Ended is tested first, so a tap within one frame reports Ended, not Began.
  t.phase = buttonUp_ ? TouchPhase::Ended
          : buttonDown_ ? TouchPhase::Began
          : moved_ ? TouchPhase::Moved
                   : TouchPhase::Stationary;
  return t;
}

}  // namespace engine
