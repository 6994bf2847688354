/*
 * Shifts a panel's top edge once, at start, by an inset that TopInset works out from the two
 * heights alone.
 */
#include "framework/ui/safe_area.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

float SafeArea::TopInset(float screenHeight, float safeAreaHeight) {
  // Heights 2400 and 2200 give 100, then 77 after the allowance; equal heights give 0, and Start
  // then leaves the rectangle untouched.
  float d = (screenHeight - safeAreaHeight) * 0.5f;
  if (d > 0) d -= kStatusBarAllowance;
  return d;
}

void SafeArea::Start() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) {
    world().log().Error("SafeArea: " + gameObject()->name() + " has no rectangle");
    return;
  }
  const engine::Screen& screen = world().Get<engine::Screen>();
  const float d = TopInset(static_cast<float>(screen.height()), screen.safeArea().height);
  if (d == 0) return;
  const engine::Vec2 top = rect->offsetMax();
  rect->SetOffsetMax({top.x, top.y - d});
}
