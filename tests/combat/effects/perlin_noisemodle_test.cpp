// The noise blocks: a grid of half-size cubes centred along z, each as tall as ten times the
// noise of its pixel plus three.
#include <gtest/gtest.h>

#include "combat/effects/perlin_noisemodle.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/renderer.hpp"

namespace {

TEST(NoiseBlocks, CubesStandInAGridAsTallAsTheirNoise) {
  engine::testing::Driver d;
  engine::GameObject* field = d.world().CreateGameObject("field");
  field->AddComponent<engine::Renderer>();
  auto* blocks = field->AddComponent<PerlinNoisemodle>();
  blocks->pictureWidth = 3;
  blocks->pictrueHeight = 2;
  blocks->offset = 0.5f;
  blocks->g = engine::Gradient::Between({0, 0, 0, 1}, {1, 1, 1, 1});  // a pixel's red is its noise
  d.world().Frame(0.25);

  ASSERT_EQ(blocks->objlist.size(), 2u) << "one row per pixel row";
  ASSERT_EQ(field->transform()->childCount(), 6);
  // d = -offset x rows x 0.5 = -0.5, on x as on z.
  const struct {
    int row, column;
    engine::Vec3 position;
  } cases[] = {{0, 0, {-0.5f, 0, -0.5f}}, {0, 2, {0.5f, 0, -0.5f}}, {1, 1, {0, 0, 0}}, {1, 2, {0.5f, 0, 0}}};
  for (const auto& c : cases) {
    ASSERT_EQ(blocks->objlist[static_cast<std::size_t>(c.row)].size(), 3u);
    engine::Transform* cube = blocks->objlist[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)].get();
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->parent(), field->transform());
    EXPECT_EQ(cube->localPosition(), c.position) << c.row << "," << c.column;
    const engine::Vec3 scale = cube->localScale();
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
    EXPECT_FLOAT_EQ(scale.z, 0.5f);
    EXPECT_FLOAT_EQ(scale.y, blocks->pix[static_cast<std::size_t>(c.row * 3 + c.column)].r * 10 + 3)
        << "the noise of pixel (column, row)";
  }

  d.world().Frame(0.25);  // the noise has moved on, and the heights with it
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_FLOAT_EQ(blocks->objlist[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]->localScale().y,
                      blocks->pix[static_cast<std::size_t>(i * 3 + j)].r * 10 + 3);
}

}  // namespace
