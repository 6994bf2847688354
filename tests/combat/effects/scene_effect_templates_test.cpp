// Scenes and templates place the effects by name with their fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/boot/register_game_components.hpp"
#include "combat/effects/bill_board.hpp"
#include "combat/effects/blur_shape.hpp"
#include "combat/effects/combine_meshes.hpp"
#include "combat/effects/cube_color.hpp"
#include "combat/effects/get_color.hpp"
#include "combat/effects/new_uv_scroller.hpp"
#include "combat/effects/pelk_rotate.hpp"
#include "combat/effects/perlin_noisemodle.hpp"
#include "combat/effects/star_line_drawer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"

namespace {

using nlohmann::json;

// The effects are built on one object from a JSON template, then fetched by type and their fields
// read back. A misspelt field key would therefore show as a wrong value, and a misspelt type as a
// missing component or a log entry.
TEST(SceneEffectTemplates, EveryEffectIsPlacedByItsNameWithItsFields) {
  engine::testing::Driver d;
  // Registration has to come before Instantiate, because the template names its components only by
  // strings and the registry is what those names are looked up in.
  RegisterGameComponents(d.world().Get<engine::ComponentRegistry>());
  // The capture opens before Instantiate so that a complaint logged while the template is being
  // read is still caught.
  engine::LogCapture log(d.world().log());
  const json tmpl = {
      {"name", "fx"},
      {"components",
       {{{"type", "Renderer"}},
        {{"type", "New_UVScroller"}, {"speedx", 0.25}, {"speedy", -1}},
        {{"type", "pelk_rotate"}, {"rotate_x", 1}, {"rotate_y", 2}, {"rotate_z", 3}},
        {{"type", "PerlinNoisemodle"}, {"pictureWidth", 4}, {"pictrueHeight", 2}, {"noisescale", 5}, {"offset", 0.5},
         {"g", {{"colorKeys", {{{"color", {1, 0, 0}}, {"time", 0}}}}}}},
        {{"type", "StarLineDrawer"}, {"lineSprite", "Effects/StarLine"}},
        {{"type", "BlurShape"}, {"blurShapeShader", "Hidden/BlurShape"}, {"iterations", 5}, {"blurSpread", 0.25},
         {"downSample", 4}},
        {{"type", "CubeColor"}},
        {{"type", "BillBoard"}},
        {{"type", "CombineMeshes"}},
        {{"type", "GetColor"}},
        {{"type", "PerlinNoiseImage"}},
        {{"type", "ParticleSystemTarget"}, {"Speed", 3}}}}};
  engine::GameObject* fx = engine::Instantiate(d.world(), tmpl);
  ASSERT_TRUE(fx);
  EXPECT_FALSE(log.Contains("unknown")) << "every type known";

  const auto* scroll = fx->GetComponent<New_UVScroller>();
  ASSERT_TRUE(scroll);
  EXPECT_FLOAT_EQ(scroll->speedx, 0.25f);
  EXPECT_FLOAT_EQ(scroll->speedy, -1);
  const auto* spin = fx->GetComponent<pelk_rotate>();
  ASSERT_TRUE(spin);
  EXPECT_FLOAT_EQ(spin->rotate_z, 3);
  // The same object also carries a PerlinNoiseImage, so both noise components are fetched by exact
  // type and neither can answer for the other.
  const auto* blocks = fx->GetComponentExact<PerlinNoisemodle>();
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->pictureWidth, 4);
  EXPECT_EQ(blocks->pictrueHeight, 2);
  EXPECT_FLOAT_EQ(blocks->noisescale, 5);
  EXPECT_FLOAT_EQ(blocks->offset, 0.5f);
  // With a single colour key at time 0, the gradient gives that colour at 0.5 too; the key lists
  // three channels, and the alpha is expected to come out as 1.
  EXPECT_EQ(blocks->g.Evaluate(0.5f), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(fx->GetComponent<StarLineDrawer>()->lineSprite, "Effects/StarLine");
  const auto* blur = fx->GetComponent<BlurShape>();
  ASSERT_TRUE(blur);
  EXPECT_EQ(blur->blurShapeShader, "Hidden/BlurShape");
  EXPECT_EQ(blur->iterations, 5);
  EXPECT_FLOAT_EQ(blur->blurSpread, 0.25f);
  EXPECT_EQ(blur->downSample, 4);
  // The template gives these five no fields, so their presence is the only thing to check.
  for (bool present : {fx->GetComponent<CubeColor>() != nullptr, fx->GetComponent<BillBoard>() != nullptr,
                       fx->GetComponent<CombineMeshes>() != nullptr, fx->GetComponent<GetColor>() != nullptr,
                       fx->GetComponentExact<PerlinNoiseImage>() != nullptr})
    EXPECT_TRUE(present);
}

}  // namespace
