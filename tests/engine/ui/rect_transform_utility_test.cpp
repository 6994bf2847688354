/*
 * Checks the conversions between screen pixels, a widget's own space and the interface's world
 * space. Both tests use a screen with 1.5 pixels to a canvas unit, so a result that skipped the
 * scale would be off. A widget flattened to zero scale has no way back from the screen, and the
 * conversions then return an empty optional.
 */
#include "engine/ui/rect_transform_utility.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

TEST(RectTransformUtility, ScreenPointsInAWidgetsOwnSpace) {
  UiFixture ui(1080, 2400);
  RectTransform* r = UiFixture::Rect(ui.Box("handle", {100, 200}, {200, 100}));  // centre (200, 250)
  std::optional<Vec2> local = RectTransformUtility::ScreenPointToLocalPoint(*r, {300 * 1.5f, 260 * 1.5f});
  ASSERT_TRUE(local);
  // The point is (300, 260) in canvas units, and local space starts at the pivot in the centre,
  // (200, 250), which leaves (100, 10).
  EXPECT_NEAR(local->x, 100, 1e-3f);
  EXPECT_NEAR(local->y, 10, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {299 * 1.5f, 260 * 1.5f}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {301 * 1.5f, 260 * 1.5f}));
  Vec2 back = RectTransformUtility::LocalPointToScreenPoint(*r, {100, 10});
  EXPECT_NEAR(back.x, 450, 1e-3f);
  EXPECT_NEAR(back.y, 390, 1e-3f);

  r->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPoint(*r, {300, 300})) << "flattened: no inverse";
  // This is the widget's very centre, (200, 250) times 1.5, and still it doesn't count as inside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {300, 375}));
}

TEST(RectTransformUtility, AScreenPointOnARectsPlaneInWorldSpacePutsAWidgetUnderTheFinger) {
  UiFixture ui(1080, 2400);  // 1.5 pixels a canvas unit
  GameObject* panel = ui.Box("panel", {100, 100}, {400, 400});
  RectTransform* copy = UiFixture::Rect(ui.Box("copy", {0, 0}, {100, 100}, panel));
  copy->SetLocalScale({2, 2, 1});
  std::optional<Vec3> at = RectTransformUtility::ScreenPointToWorldPointInRectangle(*copy, {450, 600});
  ASSERT_TRUE(at);
  // 450 / 1.5 and 600 / 1.5: neither the panel's offset nor the widget's own scale of 2 enters the
  // result, so it can go straight into SetPosition.
  EXPECT_NEAR(at->x, 300, 1e-3f);
  EXPECT_NEAR(at->y, 400, 1e-3f);
  copy->SetPosition(*at);
  ui.world.Frame();
  Vec2 centre = RectTransformUtility::LocalPointToScreenPoint(*copy, copy->rect().center());
  EXPECT_NEAR(centre.x, 450, 1e-2f) << "the widget now sits under the point";
  EXPECT_NEAR(centre.y, 600, 1e-2f);

  copy->SetLocalScale({1, 0, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*copy, {450, 600}));
}

}  // namespace
}  // namespace engine
