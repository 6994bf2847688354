/*
 * Drives a test world by forwarding presses, slides and waits to a PlayerHand whose frame function
 * steps that world, and reads results back through UiQuery. Construction fixes the screen size and
 * creates the recorders before any test code runs. Lookups by path turn a missing object into
 * false or an empty optional.
 */
#include "engine/testing/driver.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/ui_query.hpp"

namespace engine::testing {

// The frame function answers true every time, so the hand here never sees the program end.
Driver::Driver(DriverOptions options)
    : options_(options),
      world_(Services::ForTests(), std::make_unique<ManualClock>(options.step)),
      hand_(world_, [this] { world_.Frame(); return true; }, options.step) {
  world_.Get<Screen>().SetSize(options.screenWidth, options.screenHeight);
  // Recording starts when a recorder exists: make them all now.
  animator();
  audio();
  platform();
  input();
}

Input& Driver::input() { return world_.Get<Input>(); }

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) world_.Frame();
}

bool Driver::Advance(float seconds, float realLimit) { return hand_.Advance(seconds, realLimit); }

void Driver::AdvanceReal(float seconds) { hand_.AdvanceReal(seconds); }

bool Driver::RunUntil(const std::function<bool()>& condition, float realLimit) {
  return hand_.RunUntil(condition, realLimit);
}

std::optional<Vec2> Driver::CenterOf(std::string_view path) {
  GameObject* target = world_.Find(path);
  return target ? UiQuery::ScreenCenterOf(target) : std::nullopt;
}

bool Driver::Click(std::string_view path) {
  // A press that misses still happens: whatever is on top gets it, as on a phone.
  PressAim aim = AimAt(world_, path);
  // Without a centre point nothing is pressed and no frame runs.
  if (!aim.point) return false;
  Tap(*aim.point);
  // The verdict comes from the aim taken before the tap, because the press itself may close or
  // move the widget.
  return aim.lands();
}

void Driver::Tap(Vec2 screen) { hand_.Tap(screen); }

void Driver::LongPress(Vec2 screen, float seconds) { hand_.LongPress(screen, seconds); }

void Driver::Slide(Vec2 from, Vec2 to, float seconds) { hand_.Slide(from, to, seconds); }
void Driver::Drag(Vec2 from, Vec2 to, float holdSeconds, float seconds) { hand_.Drag(from, to, holdSeconds, seconds); }

void Driver::PressKey(KeyCode key) { hand_.PressKey(key); }

bool Driver::Visible(std::string_view path) {
  // Unlike Click, this lookup does not find an object whose first path name is switched off or
  // absent; both read as not visible.
  GameObject* target = world_.Find(path);
  return target && UiQuery::IsVisible(target);
}

std::optional<std::string> Driver::Text(std::string_view path) {
  GameObject* target = world_.Find(path);
  return target ? UiQuery::TextOf(target) : std::nullopt;
}

std::optional<float> Driver::Fill(std::string_view path) {
  GameObject* target = world_.Find(path);
  return target ? UiQuery::FillAmountOf(target) : std::nullopt;
}

}  // namespace engine::testing
