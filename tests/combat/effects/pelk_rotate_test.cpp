// The spinner turns about its own axes by its speeds times the frame time.
#include <gtest/gtest.h>

#include "combat/effects/pelk_rotate.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"

namespace {

TEST(Spin, TurnsByItsSpeedTimesTheFrameTimeAboutItsOwnAxes) {
  engine::testing::Driver d;
  engine::GameObject* ring = d.world().CreateGameObject("ring");
  // Tilted first, so a turn about the world's y would end elsewhere than one about its own.
  ring->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* spin = ring->AddComponent<pelk_rotate>();
  spin->rotate_y = 90;
  d.world().Frame(0.25);
  d.world().Frame(0.25);
  const engine::Quat expected = engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 45, 0);
  EXPECT_LT(engine::Angle(ring->transform()->localRotation(), expected), 0.01f);
  EXPECT_GT(engine::Angle(ring->transform()->localRotation(), engine::Quat::Euler(90, 45, 0)), 1.0f);

  d.world().SetTimeScale(0);
  d.world().Frame(0.25);
  EXPECT_LT(engine::Angle(ring->transform()->localRotation(), expected), 0.01f) << "still while paused";
}

}  // namespace
