/*
 * Tests the values that decide how things are drawn, without drawing anything: named property
 * values, a renderer's tint and visibility, fog and ambient light, and screen effect parameters.
 * Each part is set and read back through its public interface, so the tests pin down precedence,
 * copying and fallbacks.
 */
#include "engine/world/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/world/render_settings.hpp"
#include "engine/world/screen_effects.hpp"

namespace engine {
namespace {

TEST(MaterialPropertyBlock, NamedValuesAndTheirAbsence) {
  MaterialPropertyBlock b;
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(b.GetColor("_ColorTop"), Color::clear());
  // Get answers a default for an absent name, so Has is the way to tell an unset value from one
  // set to that default.
  EXPECT_FALSE(b.HasFloat("_Start"));
  b.SetColor("_ColorTop", {1, 0, 0, 1});
  b.SetFloat("_Start", 0.25f);
  b.SetVector("_Wind", {1, 2, 3, 4});
  b.SetTextureOffset("_MainTex", {0, 0.5f});
  b.SetFloat("_Start", 0.5f);
  EXPECT_EQ(b.GetColor("_ColorTop"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(b.GetFloat("_Start"), 0.5f) << "setting again replaces";
  EXPECT_EQ(b.GetVector("_Wind"), (Vec4{1, 2, 3, 4}));
  EXPECT_EQ(b.GetTextureOffset("_MainTex"), (Vec2{0, 0.5f}));
  EXPECT_EQ(b.floats().size(), 1u);
  b.Clear();
  EXPECT_TRUE(b.isEmpty());
}

TEST(Renderer, TintComesFromTheBlockThenTheMaterialThenTheColour) {
  World world;
  auto* r = world.CreateGameObject("cube")->AddComponent<Renderer>();
  r->model = "Cube";
  r->color = {0, 1, 0, 1};
  EXPECT_EQ(r->tint(), (Color{0, 1, 0, 1}));
  // From here each step sets a source that outranks the one before, while the lower ones keep
  // their values: green from the renderer, blue from the material, red from the block.
  r->material().SetColor(Renderer::kColorProperty, {0, 0, 1, 1});
  EXPECT_EQ(r->tint(), (Color{0, 0, 1, 1}));
  MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_Color", {1, 0, 0, 1});
  r->SetPropertyBlock(block);
  block.SetColor("_Color", {1, 1, 1, 1});
  EXPECT_EQ(r->tint(), (Color{1, 0, 0, 1})) << "the renderer keeps its own copy";
  EXPECT_TRUE(r->isVisible());
  r->visible = false;
  EXPECT_FALSE(r->isVisible());
  r->visible = true;
  r->gameObject()->SetActive(false);
  EXPECT_FALSE(r->isVisible());
}

TEST(RenderSettings, FogVisibilityByMode) {
  RenderSettings s;
  EXPECT_EQ(s.FogVisibility(1000), 1.0f) << "no fog, nothing hidden";
  s.fog = true;
  s.fogMode = FogMode::Linear;
  s.fogStartDistance = 10;
  s.fogEndDistance = 30;
  EXPECT_FLOAT_EQ(s.FogVisibility(5), 1.0f);
  // Linear fog is the share of the range still ahead: (30 - 20) / (30 - 10) is 0.5. Distances
  // before the start or past the end are held at 1 and 0.
  EXPECT_FLOAT_EQ(s.FogVisibility(20), 0.5f);
  EXPECT_FLOAT_EQ(s.FogVisibility(40), 0.0f);
  s.fogMode = FogMode::Exponential;
  s.fogDensity = 0.1f;
  EXPECT_NEAR(s.FogVisibility(10), std::exp(-1.0f), 1e-6f);
  s.fogMode = FogMode::ExponentialSquared;
  // The product of density and distance is squared here: 0.1 times 20 is 2, so the exponent is -4.
  EXPECT_NEAR(s.FogVisibility(20), std::exp(-4.0f), 1e-6f);
  s.ambientLight = {0.5f, 0.25f, 1, 1};
  s.ambientIntensity = 2;
  // The result may pass 1, as blue does with 1 times 2, and alpha is not scaled.
  EXPECT_EQ(s.ambient(), (Color{1, 0.5f, 2, 1}));
}

TEST(ScreenEffects, ParametersStayReadable) {
  World world;
  ScreenEffects& fx = world.Get<ScreenEffects>();
  EXPECT_FALSE(fx.IsEnabled(ScreenEffects::kVignette));
  EXPECT_EQ(fx.GetFloat(ScreenEffects::kVignette, "intensity", 0.3f), 0.3f) << "the fallback for an unset value";
  fx.SetEnabled(ScreenEffects::kVignette, true);
  fx.SetFloat(ScreenEffects::kVignette, "intensity", 0.6f);
  fx.SetColor(ScreenEffects::kDepthFog, "color", {0.1f, 0.2f, 0.3f, 1});
  EXPECT_TRUE(fx.IsEnabled("Vignette"));
  EXPECT_EQ(fx.GetFloat("Vignette", "intensity"), 0.6f);
  EXPECT_EQ(fx.GetColor("DepthFog", "color"), (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_FALSE(fx.IsEnabled("DepthFog")) << "setting a value does not switch an effect on";
  // Vignette and DepthFog are the two names written to. Find answers null for a name that was not.
  EXPECT_EQ(fx.effects().size(), 2u);
  EXPECT_EQ(fx.Find("Blur"), nullptr);
}

}  // namespace
}  // namespace engine
