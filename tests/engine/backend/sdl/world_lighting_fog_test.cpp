// The depth-fog screen effect as the placeholder renderer draws it: clear up to half its
// distance, full fog at it; the scene's own fog wins over it.
#include <gtest/gtest.h>

#include "engine/backend/sdl/world_lighting.hpp"
#include "engine/core/world.hpp"
#include "engine/world/render_settings.hpp"
#include "engine/world/screen_effects.hpp"

namespace engine {
namespace {

// White against dark blue: fog pulls red and green from 1 to 0 but blue only from 1 to 0.5, so a
// blend that mixes up channels shows.
constexpr Color kBase{1, 1, 1, 1};
constexpr Color kFog{0, 0, 0.5f, 1};

// Alpha is left out of the comparison; the three colour channels may differ by rounding.
void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
}

// The name doubles as the suffix of the generated test, so it must be unique and made of letters
// and digits.
struct FogCase {
  const char* name;
  float distance;
  Color expected;
};

class DepthFog : public ::testing::TestWithParam<FogCase> {};

TEST_P(DepthFog, FadesFromHalfItsDistanceToFullAtIt) {
  World world;
  ScreenEffects& effects = world.Get<ScreenEffects>();
  effects.SetEnabled(ScreenEffects::kDepthFog, true);
  effects.SetColor(ScreenEffects::kDepthFog, "color", kFog);
  effects.SetFloat(ScreenEffects::kDepthFog, "distance", 20);
  const FogCase& c = GetParam();
  // With a distance of 20 the fog grows over 10 to 20: at 15 the share is (15 - 10) / 10 = 0.5,
  // which turns white into (0.5, 0.5, 0.75).
  ExpectColor(WorldLighting::Gather(world).Shade(kBase, {}, Vec3::up(), c.distance), c.expected, c.name);
}

// The values sit on both ends of the ramp as well as inside and outside it: 10 must still be the
// bare colour, and 40 must be held at full fog.
INSTANTIATE_TEST_SUITE_P(Distances, DepthFog,
                         ::testing::Values(FogCase{"Near", 4, kBase}, FogCase{"HalfWay", 10, kBase},
                                           FogCase{"ThreeQuarters", 15, {0.5f, 0.5f, 0.75f, 1}},
                                           FogCase{"Full", 20, kFog}, FogCase{"Beyond", 40, kFog}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DepthFogSwitch, OffOrWithoutDistanceDrawsNoFogAndTheScenesFogWins) {
  World world;
  ScreenEffects& effects = world.Get<ScreenEffects>();
  effects.SetColor(ScreenEffects::kDepthFog, "color", kFog);
  effects.SetFloat(ScreenEffects::kDepthFog, "distance", 20);
  // Colour and distance are set but the switch is not. At 30, past the full distance of 20, an
  // active effect would give pure fog colour.
  ExpectColor(WorldLighting::Gather(world).Shade(kBase, {}, Vec3::up(), 30), kBase, "switched off");

  effects.SetEnabled(ScreenEffects::kDepthFog, true);
  // Zero must read as no fog at all, not as fog that is already full at every distance.
  effects.SetFloat(ScreenEffects::kDepthFog, "distance", 0);
  ExpectColor(WorldLighting::Gather(world).Shade(kBase, {}, Vec3::up(), 30), kBase, "no distance");

  effects.SetFloat(ScreenEffects::kDepthFog, "distance", 20);
  RenderSettings& scene = world.Get<RenderSettings>();
  scene.fog = true;
  scene.fogMode = FogMode::Linear;
  scene.fogStartDistance = 0;
  scene.fogEndDistance = 100;
  scene.fogColor = {1, 0, 0, 1};
  // Linear fog from 0 to 100 is half strength at 50, so white and red give (1, 0.5, 0.5). The
  // screen effect is still on and would give red 0 here, so the result shows that the two are not
  // mixed.
  ExpectColor(WorldLighting::Gather(world).Shade(kBase, {}, Vec3::up(), 50), {1, 0.5f, 0.5f, 1}, "the scene's fog");
}

}  // namespace
}  // namespace engine
