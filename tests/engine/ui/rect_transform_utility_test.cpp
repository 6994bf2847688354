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
  EXPECT_NEAR(local->x, 100, 1e-3f);
  EXPECT_NEAR(local->y, 10, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, {299 * 1.5f, 260 * 1.5f}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {301 * 1.5f, 260 * 1.5f}));
  Vec2 back = RectTransformUtility::LocalPointToScreenPoint(*r, {100, 10});
  EXPECT_NEAR(back.x, 450, 1e-3f);
  EXPECT_NEAR(back.y, 390, 1e-3f);

  r->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPoint(*r, {300, 300})) << "flattened: no inverse";
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, {300, 375}));
}

}  // namespace
}  // namespace engine
