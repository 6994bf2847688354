// The small camera components: the mini-map camera over the hero, the icons that keep their
// heading, and the depth fog handed to the renderer.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/screen_effects.hpp"
#include "level/camera/camera_fog.hpp"
#include "level/camera/fix_map_icon_rotation.hpp"
#include "level/camera/mini_map_camera_follow.hpp"

namespace {

using engine::Vec3;

// Checks three small camera components by placing objects by hand, running a frame or two and
// reading back what changed. Positions are compared axis by axis within a thousandth, rotations by
// the angle between them. The mini-map camera and the icons are judged by their own transforms,
// while the fog is followed from the component to its material, to the camera and on to the
// world's ScreenEffects. Each test makes its own driver, so no world is shared between them.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(MiniMapCameraFollow, SitsAboveItsTargetAndKeepsItsOwnRotation) {
  engine::testing::Driver d;
  engine::GameObject* go = d.world().CreateGameObject("MiniMapCamera");
  go->transform()->SetPosition({1, 2, 3});
  go->transform()->SetEulerAngles({90, 0, 0});
  auto* follow = go->AddComponent<MiniMapCameraFollow>();
  follow->offset = {0, 20, -1};
  // The offset is already set but there is no target yet, so a camera that applied the offset
  // anyway would leave its place here.
  d.Frames(2);
  ExpectNear(go->transform()->position(), {1, 2, 3}, "no target: it stays");

  engine::GameObject* hero = d.world().CreateGameObject("hero");
  hero->transform()->SetPosition({4, 0, 7});
  // The turn tells world axes from the hero's own. If the offset turned with the hero, its -1
  // along z would end up along x; in world axes the result is 4 + 0, 0 + 20 and 7 - 1.
  hero->transform()->SetEulerAngles({0, 90, 0});
  follow->followTargetTrans = hero->transform();
  d.Frames(1);
  ExpectNear(go->transform()->position(), {4, 20, 6}, "target plus offset, in world axes");
  EXPECT_LT(engine::Angle(go->transform()->rotation(), engine::Quat::Euler({90, 0, 0})), 0.01f)
      << "the hero's turn is not the map's";
}

struct IconCase {
  const char* name;
  Vec3 parentAngles;
  // The icon's own x angle, which the component keeps: it returns as the x of `expected`.
  float iconX;
  Vec3 expected;
};

class IconRotation : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconRotation, TheIconUndoesItsParentsYawAndTakesItsRoll) {
  const IconCase& c = GetParam();
  engine::testing::Driver d;
  engine::GameObject* parent = d.world().CreateGameObject("hero");
  parent->transform()->SetLocalEulerAngles(c.parentAngles);
  engine::GameObject* icon = d.world().CreateGameObject("icon", parent->transform());
  // No case expects a y of 33, so an icon whose heading was left alone would fail, even under the
  // unturned parent.
  icon->transform()->SetLocalEulerAngles({c.iconX, 33, 0});
  icon->AddComponent<FixMapIconRotation>();
  d.Frames(1);
  // Compared as turns: Euler triples of one rotation are not unique (an icon lying flat, at 90).
  EXPECT_LT(engine::Angle(icon->transform()->localRotation(), engine::Quat::Euler(c.expected)), 0.1f);
}

// The last case shows all three parts: the icon keeps its x of 30, takes -270 to cancel the
// parent's 270, and copies the roll of 10.
INSTANTIATE_TEST_SUITE_P(Turns, IconRotation,
                         ::testing::Values(IconCase{"FacingRight", {0, 90, 0}, 90, {90, -90, 0}},
                                           IconCase{"FacingDown", {0, 180, 0}, 60, {60, -180, 0}},
                                           IconCase{"Unturned", {0, 0, 0}, 90, {90, 0, 0}},
                                           IconCase{"Rolled", {0, 270, 10}, 30, {30, -270, 10}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FixMapIconRotation, ARootIconIsLeftAlone) {
  engine::testing::Driver d;
  engine::GameObject* icon = d.world().CreateGameObject("icon");
  // Three different angles, none of them zero, so a reset or a swap of one would show.
  icon->transform()->SetLocalEulerAngles({10, 20, 30});
  icon->AddComponent<FixMapIconRotation>();
  d.Frames(1);
  EXPECT_LT(engine::Angle(icon->transform()->localRotation(), engine::Quat::Euler({10, 20, 30})), 0.01f);
}

TEST(CameraFog, ItsFirstFrameSetsTheMaterialAndAsksForDepthAndTheRendererGetsTheFog) {
  engine::testing::Driver d;
  engine::GameObject* go = d.world().CreateGameObject("Main Camera");
  auto* camera = go->AddComponent<engine::Camera>();
  auto* fog = go->AddComponent<CameraFog>();
  // Set after the component is added but before a frame runs, so the material must take its values
  // in that first frame and not on being added.
  fog->newColor = {0.1f, 0.2f, 0.3f, 1};
  fog->distance = 42;
  EXPECT_FALSE(fog->m.HasColor("_Color")) << "not before its first frame";
  d.Frames(1);
  EXPECT_EQ(fog->mainCamera.get(), camera) << "its own object's camera";
  EXPECT_EQ(fog->m.GetColor("_Color"), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_FLOAT_EQ(fog->m.GetFloat("_ChangeDis"), 42.0f);
  EXPECT_TRUE(camera->renderDepthTexture);

  // The same two values are expected here under other keys: `_Color` becomes "color" and
  // `_ChangeDis` becomes "distance".
  const auto& effects = d.world().Get<engine::ScreenEffects>();
  EXPECT_TRUE(effects.IsEnabled(engine::ScreenEffects::kDepthFog));
  EXPECT_EQ(effects.GetColor(engine::ScreenEffects::kDepthFog, "color"), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_FLOAT_EQ(effects.GetFloat(engine::ScreenEffects::kDepthFog, "distance"), 42.0f);

  // No frame runs before the next check, so the effect must read as off as soon as SetActive
  // returns.
  go->SetActive(false);
  EXPECT_FALSE(effects.IsEnabled(engine::ScreenEffects::kDepthFog)) << "no fog once the camera is off";
}

}  // namespace
