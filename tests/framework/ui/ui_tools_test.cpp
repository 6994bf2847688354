/*
 * Checks the UITools helpers against values that can be worked out by hand: colour parsing,
 * directions and angles, collider outlines, and conversion from screen or world points to a canvas
 * parent's space. The functions are static; a World is built just for the tests that need a line,
 * a canvas or a camera.
 */
#include "framework/ui/ui_tools.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/line_renderer.hpp"

namespace {

// Compares with a tolerance, since rotating by 90 degrees in floats leaves tiny remainders instead
// of exact zeros.
void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(UITools, ColoursFromHtmlTextOrBlue) {
  struct Case {
    const char* text;
    engine::Color color;
  };
  // Three-digit colours double their digits, so 0f0 reads as 00ff00, and an eight-digit one ends
  // in alpha: 80 is 128 / 255. Names match whatever their case. Text with five digits, without the
  // "#" or with digits that are not hexadecimal falls back to opaque blue.
  const Case cases[] = {
      {"#ff0000", {1, 0, 0, 1}},      {"#0f0", {0, 1, 0, 1}},           {"#0000ff80", {0, 0, 1, 128 / 255.0f}},
      {"red", {1, 0, 0, 1}},          {"Grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"orange", {1, 165 / 255.0f, 0, 1}},
      {"#12345", {0, 0, 1, 1}},       {"ff0000", {0, 0, 1, 1}},          {"", {0, 0, 1, 1}},
      {"#gg0000", {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Color got = UITools::colorHx16toRGB(c.text);
    EXPECT_NEAR(got.r, c.color.r, 1e-6f);
    EXPECT_NEAR(got.g, c.color.g, 1e-6f);
    EXPECT_NEAR(got.b, c.color.b, 1e-6f);
    EXPECT_NEAR(got.a, c.color.a, 1e-6f);
  }
}

TEST(UITools, Directions) {
  ExpectNear(UITools::V3RotateAround({1, 0, 0}, 90, {0, 0, 1}), {0, 1, 0});
  // The result is the direction from the first point to the second, turned 90 degrees
  // counterclockwise and scaled to length 1: here -x becomes -y, although the points are 3 apart.
  ExpectNear(UITools::GetVerticalDir({3, 0, 0}, {0, 0, 0}), {0, -1, 0});
  ExpectNear(UITools::GetVerticalDir({0, 0, 0}, {0, 2, 0}), {-1, 0, 0});
}

TEST(UITools, AnglesAtTheMiddleOfAPath) {
  // a -> b runs along +x; the side "turned by -90 degrees" is -y.
  const engine::Vec3 a{0, 0, 0}, b{1, 0, 0};
  struct Case {
    const char* name;
    engine::Vec3 c;
    // The expected results of GetAngleMin and GetAngleMax, not a range: "slight right" has 135 and
    // 45.
    float min, max;
  };
  // For the turns, GetAngleMin gives the angle between the two legs at b and GetAngleMax the
  // change of heading, so their sizes add up to 180, as 135 + 45 do. The sign tells the side,
  // positive toward -y. Going straight back does not follow that sum: both give 180.
  const Case cases[] = {
      {"right turn", {1, -1, 0}, 90, 90},
      {"left turn", {1, 1, 0}, -90, -90},
      {"slight right", {2, -1, 0}, 135, 45},
      {"sharp left", {0, 1, 0}, -45, -135},
      {"straight on", {2, 0, 0}, 180, 0},
      {"back", {0, 0, 0}, 180, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(UITools::GetAngleMin(a, b, c.c), c.min, 1e-3f);
    EXPECT_NEAR(UITools::GetAngleMax(a, b, c.c), c.max, 1e-3f);
  }
}

TEST(UITools, CirclePointsRepeatTheFirstThree) {
  const std::vector<engine::Vec2> points = UITools::GetDrawCircleCollider(2, 4);
  // Starts at the top and runs clockwise in steps of 360 / 4 = 90 degrees. Four points plus the
  // first three again make seven.
  const std::vector<engine::Vec2> expected = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}, {0, 2}, {2, 0}, {0, -2}};
  // The loop indexes expected by the size of points, so a difference must end the test here.
  ASSERT_EQ(points.size(), expected.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-5f) << i;
  }
  EXPECT_TRUE(UITools::GetDrawCircleCollider(2, 0).empty());
}

TEST(UITools, APolygonAroundALine) {
  engine::World world;
  auto* line = world.CreateGameObject("Trail")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {10, 0, 0}});
  // Width 2 puts the outline 1 unit to either side of the line. It runs forward along the +y side
  // and back along the -y side, which keeps the polygon from crossing itself.
  const std::vector<engine::Vec2> band = UITools::TrajectoryCreatePolygonCollider(line, 2, 0, false);
  ASSERT_EQ(band.size(), 4u);
  EXPECT_EQ(band[0], (engine::Vec2{0, 1}));
  EXPECT_EQ(band[1], (engine::Vec2{10, 1}));
  EXPECT_EQ(band[2], (engine::Vec2{10, -1}));
  EXPECT_EQ(band[3], (engine::Vec2{0, -1}));
  // Half a sample per unit: 5 samples per 10 units, plus the end.
  EXPECT_EQ(UITools::TrajectoryCreatePolygonCollider(line, 2, 0.5f, false).size(), 12u);
  line->SetPositions({{0, 0, 0}});
  // A single point has no direction to widen across, so the result is empty, as it is for a null
  // line.
  EXPECT_TRUE(UITools::TrajectoryCreatePolygonCollider(line, 2, 0, false).empty());
  EXPECT_TRUE(UITools::TrajectoryCreatePolygonCollider(nullptr, 2, 0, false).empty());
}

TEST(UITools, ScreenPointsInAParentsSpace) {
  engine::World world;
  world.Get<engine::Screen>().SetSize(1440, 2560);  // two pixels per canvas unit
  engine::GameObject* canvasObject = world.CreateGameObject<engine::RectTransform>("Canvas");
  engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* panel = world.CreateGameObject<engine::RectTransform>("Panel", canvasObject->transform());
  engine::GameObject* icon = world.CreateGameObject<engine::RectTransform>("Icon", panel->transform());
  world.Frame();
  // The middle of the screen is the panel's centre, its origin.
  const engine::Vec2 middle = UITools::PositionConvert(icon->transform(), {720, 1280}, canvas);
  EXPECT_NEAR(middle.x, 0, 1e-3f);
  EXPECT_NEAR(middle.y, 0, 1e-3f);
  // 200 pixels right of the middle at two pixels per unit is 100 canvas units.
  const engine::Vec2 right = UITools::PositionConvert(icon->transform(), {920, 1280}, canvas);
  EXPECT_NEAR(right.x, 100, 1e-3f);

  engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
  // GetScreenPos is given no camera, so a tagged main camera has to be in the world before the
  // call.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* enemy = world.CreateGameObject("Enemy");
  enemy->transform()->SetPosition({0, 0, 10});
  const engine::Vec2 over = UITools::GetScreenPos(enemy->transform(), icon->transform(), canvas);
  // An enemy straight ahead projects to the middle of the screen, hence the panel's origin again.
  // The point passes through the camera's projection first, so the tolerance is wider than above.
  EXPECT_NEAR(over.x, 0, 1e-2f);
  EXPECT_NEAR(over.y, 0, 1e-2f);
}

}  // namespace
