// The cube colour: red from creation, then the colour given, through the renderer's block.
#include <gtest/gtest.h>

#include "combat/effects/cube_color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/renderer.hpp"

namespace {

// Adding a CubeColor to an object with a renderer tints it red through the property block, and
// SetColor then replaces that tint while the renderer's own colour stays blue. No frame is run, so
// the red must already be set while the component is being added.
TEST(CubeColour, RedOnCreationThenTheColourGiven) {
  engine::testing::Driver d;
  engine::GameObject* cube = d.world().CreateGameObject("cube");
  auto* renderer = cube->AddComponent<engine::Renderer>();
  renderer->color = {0, 0, 1, 1};
  auto* colour = cube->AddComponent<CubeColor>();
  EXPECT_EQ(renderer->tint(), (engine::Color{1, 0, 0, 1})) << "before any frame";
  colour->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
  EXPECT_EQ(renderer->propertyBlock().GetColor("_Color"), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(renderer->color, (engine::Color{0, 0, 1, 1})) << "the material's own colour is kept";
}

TEST(CubeColour, WithoutARendererNothingBreaks) {
  engine::testing::Driver d;
  auto* colour = d.world().CreateGameObject("bare")->AddComponent<CubeColor>();
  colour->SetColor({0, 1, 0, 1});
  d.Frames(1);
  // The reference stays empty, and both SetColor and a frame have to cope with that.
  EXPECT_FALSE(colour->render);
}

}  // namespace
