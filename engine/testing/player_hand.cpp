/*
 * Turns gestures and waits into input events and frames. A gesture pushes an event into the
 * world's Input and then runs a frame, so the world meets press, move and release one after
 * another. Waits repeat Frame until a clock or condition is satisfied, and ended_ cuts them short
 * once the caller's frame function answers false.
 */
#include "engine/testing/player_hand.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_query.hpp"

namespace engine::testing {

GameObject* FindWidget(World& world, std::string_view path) {
  if (GameObject* active = world.Find(path)) return active;
  // A leading slash belongs to the first name: "/Canvas/Shop/Buy" splits into "/Canvas" and
  // "Shop/Buy". A path with no further slash has nothing to search below, so the active lookup was
  // its last chance.
  const std::size_t slash = path.find('/', path.starts_with('/') ? 1 : 0);
  if (slash == std::string_view::npos) return nullptr;
  GameObject* head = world.Find(path.substr(0, slash));
  Transform* below = head ? head->transform()->Find(path.substr(slash + 1)) : nullptr;
  return below ? below->gameObject() : nullptr;
}

PressAim AimAt(World& world, std::string_view path) {
  PressAim aim;
  GameObject* target = FindWidget(world, path);
  if (!target) return aim;
  // Hidden is the answer from here on unless the raycast or the visibility check below proves
  // otherwise.
  aim.outcome = PressAim::Outcome::Hidden;
  aim.point = UiQuery::ScreenCenterOf(target);
  if (!aim.point) return aim;
  GameObject* hit = UiQuery::RaycastAt(world, *aim.point);
  if (hit && hit->transform()->IsChildOf(target->transform())) {
    aim.outcome = PressAim::Outcome::Lands;
  } else if (UiQuery::IsVisible(target)) {
    aim.outcome = PressAim::Outcome::Covered;
    // The raycast may have hit nothing, so covering can be null even when the outcome is Covered.
    aim.covering = hit;
  }
  return aim;
}

PlayerHand::PlayerHand(World& world, FrameFunction frame, double step)
    : world_(world), frame_(std::move(frame)), step_(step) {}

Input& PlayerHand::input() { return world_.Get<Input>(); }

bool PlayerHand::Frame() {
  if (ended_) return false;
  // The end is latched: after one false answer the frame function is not called again.
  if (!frame_()) ended_ = true;
  return !ended_;
}

void PlayerHand::Tap(Vec2 screen) {
  input().PushPointerDown(screen);
  Frame();
  input().PushPointerUp(screen);
  Frame();
}

void PlayerHand::LongPress(Vec2 screen, float seconds) {
  input().PushPointerDown(screen);
  Frame();
  AdvanceReal(seconds);
  input().PushPointerUp(screen);
  Frame();
}

void PlayerHand::Slide(Vec2 from, Vec2 to, float seconds) { Drag(from, to, 0, seconds); }

void PlayerHand::Drag(Vec2 from, Vec2 to, float holdSeconds, float seconds) {
  input().PushPointerDown(from);
  Frame();
  if (holdSeconds > 0) AdvanceReal(holdSeconds);
  // At a step of 1/60, 0.1 s gives 6 moves; a duration of 0 still gives one, so the pointer
  // reaches `to` before the release.
  int steps = std::max(1, static_cast<int>(std::lround(seconds / step_)));
  for (int i = 1; i <= steps && !ended_; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    input().PushPointerMove(from + (to - from) * t);
    Frame();
  }
  input().PushPointerUp(to);
  Frame();
}

void PlayerHand::PressKey(KeyCode key) {
  input().PushKeyPress(key);
  Frame();
}

bool PlayerHand::Advance(float seconds, float realLimit) {
  // Compared in double like the routines and delayed calls, so a wait of `seconds` started
  // now has ended when this returns.
  const double target = double(world_.time().time) + seconds;
  const double realEnd = world_.time().realtimeSinceStartup + realLimit;
  while (double(world_.time().time) < target) {
    if (world_.time().realtimeSinceStartup >= realEnd || !Frame()) return false;
  }
  return true;
}

void PlayerHand::AdvanceReal(float seconds) {
  // Half a step of slack absorbs rounding: 0.1 s at 1/60 ends at about 0.0917, passed by the sixth
  // frame, where a sum slightly under 0.1 would otherwise cost a seventh.
  const double end = world_.time().realtimeSinceStartup + seconds - step_ * 0.5;
  while (world_.time().realtimeSinceStartup < end && Frame()) {
  }
}

bool PlayerHand::RunUntil(const std::function<bool()>& condition, float realLimit) {
  const double end = world_.time().realtimeSinceStartup + realLimit;
  while (!condition()) {
    if (world_.time().realtimeSinceStartup >= end || !Frame()) return false;
  }
  return true;
}

bool PlayerHand::RunUntilGameTime(const std::function<bool()>& condition, float seconds, float realLimit) {
  const double target = double(world_.time().time) + seconds;
  const double realEnd = world_.time().realtimeSinceStartup + realLimit;
  while (!condition()) {
    // The condition is tested before the limits, so one that comes true on the last allowed frame
    // still counts.
    if (double(world_.time().time) >= target || world_.time().realtimeSinceStartup >= realEnd || !Frame())
      return false;
  }
  return true;
}

}  // namespace engine::testing
