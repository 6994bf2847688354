// The star lines: the angle of a line, and the lines laid between points whose numbers
// follow each other in the order of the hierarchy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/effects/star_line_drawer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace {

// TanAngle behaves as atan2 of the difference in degrees plus 90. From (1,1) to (2,2) that is 45 +
// 90 = 135, and from (0,0) to (-1,-1) it is -135 + 90 = -45. Results are not wrapped to 0..360, so
// a caller can get a negative angle.
TEST(StarLines, TheAngleIsTheDirectionInDegreesTurnedAQuarter) {
  const struct {
    engine::Vec2 from, to;
    float degrees;
  } cases[] = {
      {{0, 0}, {1, 0}, 90},     // to the right
      {{0, 0}, {0, 1}, 180},    // up
      {{2, 2}, {2, 0}, 0},      // down
      {{0, 0}, {-1, 0}, 270},   // to the left
      {{1, 1}, {2, 2}, 135},
      {{0, 0}, {-1, -1}, -45},  // atan2 gives -135 below the x axis
  };
  for (const auto& c : cases)
    EXPECT_NEAR(StarLineDrawer::TanAngle(c.from, c.to), c.degrees, 1e-3f) << c.to.x - c.from.x << "," << c.to.y - c.from.y;
}

// Points are placed under or below sky_, the drawer is added to sky_ itself, and the lines are
// then looked for among the direct children of sky_.
class StarLinesTest : public ::testing::Test {
 protected:
  // The position is set in world space after parenting, so a point stands at the given coordinates
  // wherever its parent is.
  engine::GameObject* Point(const char* name, engine::Vec3 at, engine::Transform* parent) {
    engine::GameObject* p = d_.world().CreateGameObject(name, parent);
    p->transform()->SetPosition(at);
    return p;
  }
  // Lines are told from points only by the name "line", so the templates in these tests must carry
  // exactly that name.
  std::vector<engine::GameObject*> Lines() {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : sky_->transform()->children())
      if (child->gameObject()->name() == "line") out.push_back(child->gameObject());
    return out;
  }

  engine::testing::Driver d_;
  engine::GameObject* sky_ = d_.world().CreateGameObject("sky");
};

TEST_F(StarLinesTest, NumberedNeighboursAreJoinedBySlicedLines) {
  // The parent stands away from the origin, so mixing up local and world coordinates would shift
  // the lines by 100 and fail the check of the middle.
  sky_->transform()->SetPosition({100, 0, 0});
  // Depth-first: star1, star2, (star3 under star2), star5, "moon", star6.
  Point("star1", {0, 0, 0}, sky_->transform());
  engine::GameObject* two = Point("star2", {3, 4, 0}, sky_->transform());
  // This point hangs one level deeper, so the pair 2-3 is found only if the search goes down into
  // children and keeps their place in the order.
  Point("star3", {3, 0, 9}, two->transform());
  Point("star5", {0, 0, 0}, sky_->transform());
  Point("moon", {0, 0, 0}, sky_->transform());
  Point("star6", {1, 1, 0}, sky_->transform());
  auto* drawer = sky_->AddComponent<StarLineDrawer>();
  // The template is assigned after the component is added but before the first frame, which is
  // when the drawer lays its lines.
  drawer->lineSprite = {{"name", "line"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "starline"}}}}};
  d_.Frames(1);

  const std::vector<engine::GameObject*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u) << "1-2 and 2-3; 3-5 skips a number, moon has none";
  const struct {
    engine::Vec3 middle;
    float length, degrees;
  } expected[] = {
      {{1.5f, 2, 0}, 50, 180 - std::atan2(3.0f, 4.0f) * 57.29578f},  // (0,0) to (3,4): 5 apart
      {{3, 2, 4.5f}, 40, 0},                                            // (3,4) to (3,0), z not counted
  };
  // The height is ten times the distance in x and y: 5 apart gives 50, 4 apart gives 40. The
  // middle does count z, so 0 and 9 give 4.5. The first angle is atan2(4, 3) + 90, about 143.13
  // degrees.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto* sprite = lines[i]->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite, "starline") << "a copy of the template";
    EXPECT_EQ(sprite->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_NEAR(sprite->size.x, 7, 1e-4f);
    EXPECT_NEAR(sprite->size.y, expected[i].length, 1e-4f);
    const engine::Vec3 at = lines[i]->transform()->position();
    EXPECT_NEAR((at - expected[i].middle).magnitude(), 0, 1e-4f) << i;
    const engine::Quat turn = engine::Quat::AngleAxis(expected[i].degrees, engine::Vec3::forward());
    EXPECT_LT(engine::Angle(lines[i]->transform()->rotation(), turn), 0.01f) << i;
  }
}

// The number is whatever follows the four-letter prefix, and it must be a whole number. The order
// of the points matters: were "star1x" read as 1 or "st3" as 3, either would join with star2 and a
// second line would appear.
TEST_F(StarLinesTest, NamesWithoutANumberOrANumberAfterTheFifthCharacterAreSkipped) {
  Point("star", {0, 0, 0}, sky_->transform());      // too short
  Point("star1x", {0, 0, 0}, sky_->transform());    // not a whole number
  Point("star2", {0, 0, 0}, sky_->transform());
  Point("st3", {0, 0, 0}, sky_->transform());
  Point("mark_", {0, 0, 0}, sky_->transform());     // "_": not a number
  Point("star10", {0, 0, 0}, sky_->transform());
  Point("star11", {0, 2, 0}, sky_->transform());
  // This template holds nothing but a name, so the drawer itself has to add the sprite renderer
  // that it sizes.
  sky_->AddComponent<StarLineDrawer>()->lineSprite = {{"name", "line"}};
  d_.Frames(1);
  const std::vector<engine::GameObject*> lines = Lines();
  ASSERT_EQ(lines.size(), 1u) << "only 10-11";
  const auto* sprite = lines[0]->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sprite) << "a template without a sprite gets one";
  EXPECT_NEAR(sprite->size.y, 20, 1e-4f);
}

// The two points would be joined if there were a template, so a child count that stays at 2 shows
// that nothing was created.
TEST_F(StarLinesTest, WithoutALineTemplateNothingIsDrawn) {
  Point("star1", {0, 0, 0}, sky_->transform());
  Point("star2", {1, 0, 0}, sky_->transform());
  sky_->AddComponent<StarLineDrawer>();
  d_.Frames(2);
  EXPECT_EQ(sky_->transform()->childCount(), 2);
}

}  // namespace
