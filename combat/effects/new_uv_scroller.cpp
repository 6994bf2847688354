/*
 * Each physics step adds speed times the step's time to the stored offset, wraps both axes and
 * writes the result to the material; with no renderer the offset stands still.
 */
#include "combat/effects/new_uv_scroller.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/world/renderer.hpp"

namespace {

float Wrap01(float v) {
  // Since floor rounds down, -0.25 wraps to 0.75.
  const float wrapped = v - std::floor(v);
  return wrapped >= 1.0f ? 0.0f : wrapped;  // a tiny negative v rounds up to exactly 1
}

}  // namespace

void New_UVScroller::FixedUpdate() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  const float dt = world().time().deltaTime;
  offset_ = {Wrap01(offset_.x + dt * speedx), Wrap01(offset_.y + dt * speedy)};
  renderer->material().SetTextureOffset(engine::Renderer::kMainTexture, offset_);
}
