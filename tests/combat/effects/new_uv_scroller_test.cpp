// The texture scroll: the main texture's offset moves by the speeds on each physics step and
// stays inside one repeat of the texture.
#include <gtest/gtest.h>

#include "combat/effects/new_uv_scroller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/renderer.hpp"

namespace {

TEST(UVScroll, TheOffsetAddsUpStepByStepModuloOne) {
  const struct {
    float speedx, speedy;
    int steps;
    float x, y;
  } cases[] = {
      {0, 0.5f, 1, 0, 0.125f},      // the defaults, a quarter-second step
      {0, 0.5f, 4, 0, 0.5f},        // it moves on rather than staying at one step's worth
      {0, 0.5f, 10, 0, 0.25f},      // 1.25 wraps to 0.25
      {-0.75f, 2, 3, 0.4375f, 0.5f},  // backwards wraps from the top
  };
  for (const auto& c : cases) {
    engine::testing::Driver d;
    d.world().SetFixedDeltaTime(0.25f);
    engine::GameObject* water = d.world().CreateGameObject("water");
    auto* renderer = water->AddComponent<engine::Renderer>();
    auto* scroll = water->AddComponent<New_UVScroller>();
    scroll->speedx = c.speedx;
    scroll->speedy = c.speedy;
    for (int i = 0; i < c.steps; ++i) d.world().Frame(0.25);
    const engine::Vec2 offset = renderer->material().GetTextureOffset(engine::Renderer::kMainTexture);
    EXPECT_FLOAT_EQ(offset.x, c.x) << c.speedx << " for " << c.steps << " steps";
    EXPECT_FLOAT_EQ(offset.y, c.y) << c.speedy << " for " << c.steps << " steps";
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "on the renderer's own material";
  }
}

TEST(UVScroll, ItStandsStillWhileTheGameIsPaused) {
  engine::testing::Driver d;
  d.world().SetFixedDeltaTime(0.25f);
  engine::GameObject* water = d.world().CreateGameObject("water");
  auto* renderer = water->AddComponent<engine::Renderer>();
  water->AddComponent<New_UVScroller>();
  d.world().Frame(0.25);
  d.world().SetTimeScale(0);
  for (int i = 0; i < 5; ++i) d.world().Frame(0.25);
  EXPECT_FLOAT_EQ(renderer->material().GetTextureOffset(engine::Renderer::kMainTexture).y, 0.125f);
}

}  // namespace
