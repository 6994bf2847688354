/*
 * Checks how a camera maps points between world, viewport and screen, and how a world chooses its
 * main camera. Viewport coordinates run from 0 to 1 from the lower left, screen coordinates are
 * the same scaled by the screen's size, and z in both is the distance along the view direction.
 * The projection table goes forward, back and through the matrices, so the separate routes have to
 * agree. The other tests cover depth range, aspect, rays and camera selection.
 */
#include "engine/world/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/core/screen.hpp"

namespace engine {
namespace {

// Compares each component separately, so a failure shows which axis is off as well as the case's
// name.
void ExpectNear(Vec3 got, Vec3 want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

Camera* MakeCamera(World& world, Vec3 position, Vec3 euler, const char* name = "cam") {
  GameObject* o = world.CreateGameObject(name);
  o->transform()->SetPosition(position);
  o->transform()->SetEulerAngles(euler);
  return o->AddComponent<Camera>();
}

TEST(Camera, ProjectsToTheViewportAndBack) {
  struct Case {
    const char* what;
    Vec3 position, euler;
    bool orthographic;
    Vec3 world, viewport;
  };
  // Field of view 90 (half height = distance) or orthographic size 5; aspect 0.5 throughout.
  const Case cases[] = {
      {"centre", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {0.5f, 0.5f, 10}},
      {"top edge", {0, 0, 0}, {0, 0, 0}, false, {0, 10, 10}, {0.5f, 1, 10}},
      {"right edge", {0, 0, 0}, {0, 0, 0}, false, {5, 0, 10}, {1, 0.5f, 10}},
      {"lower left quarter", {0, 0, 0}, {0, 0, 0}, false, {-2.5f, -5, 10}, {0.25f, 0.25f, 10}},
      {"nearer is wider apart", {0, 0, 0}, {0, 0, 0}, false, {1, 1, 2}, {0.5f + 0.5f, 0.75f, 2}},
      {"moved and turned to +x", {1, 2, 3}, {0, 90, 0}, false, {11, 2, 3}, {0.5f, 0.5f, 10}},
      {"turned: right is -z", {1, 2, 3}, {0, 90, 0}, false, {11, 2, -2}, {1, 0.5f, 10}},
      {"looking down", {0, 10, 0}, {90, 0, 0}, false, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {"looking down: up is +z", {0, 10, 0}, {90, 0, 0}, false, {0, 0, 5}, {0.5f, 0.75f, 10}},
      {"ortho centre", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {"ortho top", {0, 0, -10}, {0, 0, 0}, true, {0, 5, 0}, {0.5f, 1, 10}},
      {"ortho depth does not shrink", {0, 0, -10}, {0, 0, 0}, true, {2.5f, -5, 3}, {1, 0, 13}},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps an earlier camera or setting from leaking into the next.
    World world;
    Camera* cam = MakeCamera(world, c.position, c.euler);
    cam->fieldOfView = 90;
    cam->orthographic = c.orthographic;
    cam->orthographicSize = 5;
    cam->SetAspect(0.5f);
    // Worked row, lower left quarter: at distance 10 the half height is 10 and the half width 5,
    // so x = -2.5 gives (-0.5 + 1) / 2 = 0.25, and y = -5 gives the same.
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.what);
    // The viewport's z says how far out the point lies. Without it the way back would be a whole
    // line of points.
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world, 1e-3f, std::string("back: ") + c.what);

    // The matrices the renderer uses agree with the point functions.
    Vec3 clip = cam->projectionMatrix().MultiplyPoint(cam->worldToCameraMatrix().MultiplyPoint(c.world));
    // Projected x and y run from -1 to 1, so they are shifted and halved to compare with the
    // viewport's 0 to 1.
    EXPECT_NEAR((clip.x + 1) * 0.5f, c.viewport.x, 1e-4f) << "matrix: " << c.what;
    EXPECT_NEAR((clip.y + 1) * 0.5f, c.viewport.y, 1e-4f) << "matrix: " << c.what;
  }
}

TEST(Camera, ProjectionMatrixMapsNearAndFarToTheDepthRange) {
  for (bool ortho : {false, true}) {
    World world;
    Camera* cam = MakeCamera(world, {}, {});
    cam->orthographic = ortho;
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 100;
    Mat4 p = cam->projectionMatrix();
    // Camera space looks along +z: the near plane goes to depth -1 and the far plane to 1, in both
    // projections.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f) << ortho;
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-3f) << ortho;
  }
}

TEST(Camera, ScreenPointsUseTheWorldScreen) {
  World world;
  Camera* cam = MakeCamera(world, {}, {});
  EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f) << "portrait by default";
  // Half of 720 by 1280 is (360, 640); the distance of 7 passes through unchanged.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 7}), {360, 640, 7}, 1e-3f, "default centre");
  world.Get<Screen>().SetSize(1920, 1080);
  // Without an aspect of its own the camera follows the screen, so the resize shows at once, with
  // no frame run.
  EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
  cam->fieldOfView = 90;
  Vec3 corner = cam->ViewportToWorldPoint({1, 1, 10});
  ExpectNear(cam->WorldToScreenPoint(corner), {1920, 1080, 10}, 1e-2f, "upper right");
  ExpectNear(cam->ScreenToWorldPoint({1920, 1080, 10}), corner, 1e-3f, "back from the screen");
  // A set aspect overrides the screen's until ResetAspect drops it.
  cam->SetAspect(2);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
}

TEST(Camera, RaysLeaveFromTheNearPlane) {
  World world;
  Camera* cam = MakeCamera(world, {0, 1, 0}, {0, 90, 0});
  Ray centre = cam->ScreenPointToRay({360, 640});
  ExpectNear(centre.direction, {1, 0, 0}, 1e-5f, "centre ray goes forward");
  // With the camera facing +x, the default near distance of 0.3 appears as the origin's x.
  ExpectNear(centre.origin, {0.3f, 1, 0}, 1e-5f, "from the near plane");
  Ray edge = cam->ViewportPointToRay({0.5f, 1});
  // The top edge lies half the default field of view of 60 degrees above forward. Forward is +x
  // here, so the angle is taken from y and x.
  EXPECT_NEAR(std::atan2(edge.direction.y, edge.direction.x) * kRad2Deg, 30.0f, 1e-3f) << "half the field of view up";
  cam->orthographic = true;
  // A corner is used because a perspective ray there would spread outward.
  ExpectNear(cam->ViewportPointToRay({0, 0}).direction, {1, 0, 0}, 1e-5f, "orthographic rays are parallel");
}

TEST(Camera, MainIsTheTaggedOneOrTheFirstEnabled) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera* first = MakeCamera(world, {}, {}, "first");
  Camera* second = MakeCamera(world, {}, {}, "second");
  EXPECT_EQ(Camera::main(world), first);
  second->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(world), second);
  // The tag counts only while the camera is enabled, so the choice falls back to the other one.
  second->SetEnabled(false);
  EXPECT_EQ(Camera::main(world), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(world), nullptr);
  second->SetEnabled(true);
  first->gameObject()->SetActive(true);
  // The first camera now has the higher depth, so it moves behind the second although it was made
  // earlier.
  first->depth = 5;
  auto all = Camera::allCameras(world);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], second) << "by depth";
  world.Destroy(second->gameObject());
  // A destroyed camera must stop being main at once, before the next frame.
  EXPECT_EQ(Camera::main(world), first);
  world.Frame();
  EXPECT_EQ(Camera::allCameras(world).size(), 1u);
}

}  // namespace
}  // namespace engine
