#include "engine/testing/driver.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.hpp"
#include "engine/ui/ui_query.hpp"

namespace engine::testing {

Driver::Driver(DriverOptions options)
    : options_(options), world_(Services::ForTests(), std::make_unique<ManualClock>(options.step)) {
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

bool Driver::Advance(float seconds, float realLimit) {
  // Compared in double like the routines and delayed calls, so a wait of `seconds` started
  // now has ended when this returns.
  const double target = double(world_.time().time) + seconds;
  const double realEnd = world_.time().realtimeSinceStartup + realLimit;
  while (double(world_.time().time) < target) {
    if (world_.time().realtimeSinceStartup >= realEnd) return false;
    world_.Frame();
  }
  return true;
}

void Driver::AdvanceReal(float seconds) {
  const double end = world_.time().realtimeSinceStartup + seconds - options_.step * 0.5;
  while (world_.time().realtimeSinceStartup < end) world_.Frame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float realLimit) {
  const double end = world_.time().realtimeSinceStartup + realLimit;
  while (!condition()) {
    if (world_.time().realtimeSinceStartup >= end) return false;
    world_.Frame();
  }
  return true;
}

std::optional<Vec2> Driver::CenterOf(std::string_view path) {
  GameObject* target = world_.Find(path);
  return target ? UiQuery::ScreenCenterOf(target) : std::nullopt;
}

bool Driver::Click(std::string_view path) {
  GameObject* target = world_.Find(path);
  std::optional<Vec2> at = target ? UiQuery::ScreenCenterOf(target) : std::nullopt;
  if (!at) return false;
  GameObject* hit = UiQuery::RaycastAt(world_, *at);
  bool lands = hit && hit->transform()->IsChildOf(target->transform());
  Tap(*at);
  return lands;
}

void Driver::Tap(Vec2 screen) {
  input().PushPointerDown(screen);
  world_.Frame();
  input().PushPointerUp(screen);
  world_.Frame();
}

void Driver::LongPress(Vec2 screen, float seconds) {
  input().PushPointerDown(screen);
  world_.Frame();
  AdvanceReal(seconds);
  input().PushPointerUp(screen);
  world_.Frame();
}

void Driver::Slide(Vec2 from, Vec2 to, float seconds) {
  input().PushPointerDown(from);
  world_.Frame();
  int steps = std::max(1, static_cast<int>(std::lround(seconds / options_.step)));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    input().PushPointerMove(from + (to - from) * t);
    world_.Frame();
  }
  input().PushPointerUp(to);
  world_.Frame();
}

void Driver::PressKey(KeyCode key) {
  input().PushKeyPress(key);
  world_.Frame();
}

bool Driver::Visible(std::string_view path) {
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
