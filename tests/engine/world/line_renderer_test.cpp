/*
 * Checks the points, widths and colours a line hands on for drawing. Points are stored as given,
 * and WorldPositions applies the object's transform only when world space is off, so the same
 * points are read both ways here.
 */
#include "engine/world/line_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(LineRenderer, PointsInWorldOrObjectSpace) {
  World world;
  GameObject* o = world.CreateGameObject("line");
  o->transform()->SetPosition({10, 0, 0});
  o->transform()->SetLocalScale({2, 2, 2});
  auto* line = o->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(line->WorldPositions(), (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  line->useWorldSpace = false;
  // Scale comes before position: (1, 1, 0) doubles to (2, 2, 0), then moves to (12, 2, 0).
  EXPECT_EQ(line->WorldPositions(), (std::vector<Vec3>{{10, 0, 0}, {12, 0, 0}, {12, 2, 0}}));
  line->loop = true;
  ASSERT_EQ(line->WorldPositions().size(), 4u);
  EXPECT_EQ(line->WorldPositions().back(), (Vec3{10, 0, 0})) << "a loop closes on its first point";
}

TEST(LineRenderer, PositionsByIndexWidthsAndColours) {
  World world;
  LogCapture log(world.log());
  auto* line = world.CreateGameObject("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 5, 0});
  // Two positions allow indices 0 and 1. Index 2 is logged and dropped, and does not grow the
  // line.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_TRUE(log.Contains("no position 2"));
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vec3{0, 5, 0}));
  // A bad index reads as the zero vector.
  EXPECT_EQ(line->GetPosition(-1), (Vec3{}));
  line->startWidth = 1;
  line->endWidth = 0;
  // 1 + (0 - 1) * 0.25 = 0.75.
  EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 0.75f);
  line->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
  EXPECT_EQ(line->startColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(line->endColor(), (Color{0, 0, 1, 0}));
  EXPECT_FLOAT_EQ(line->ColorAt(0.5f).a, 0.5f);
}

}  // namespace
}  // namespace engine
