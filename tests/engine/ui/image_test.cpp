/*
 * Checks how an image turns its fill settings into visible shapes, how it takes its size from a
 * sprite, and when it reaches the interface draw list. The fill tests set the amount, method and
 * origin, then read the resulting rect or pie directly from the image, without running a frame.
 * The size and draw tests need a canvas, so they build on the shared fixture. Amounts are
 * fractions of the whole, and rects have their origin at the lower left.
 */
#include "engine/ui/image.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/log.hpp"
#include "engine/ui/ui_draw_list.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

TEST(ImageFill, AmountIsClampedToZeroOne) {
  struct Case {
    float in, out;
  };
  // Not-a-number has to become 0, not pass through: it compares unequal to itself, so a stored one
  // would fail the comparison below. Infinity ends at 1 like an ordinary overshoot.
  const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {0, 0}, {1, 1},
                        {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 1}};
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Radial360}) {
    World world;
    Image* img = world.CreateGameObject<RectTransform>("bar")->AddComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = m;
    for (const Case& c : cases) {
      img->SetFillAmount(c.in);
      EXPECT_EQ(img->fillAmount(), c.out) << "method " << static_cast<int>(m) << ", in " << c.in;
    }
  }
}

TEST(ImageFill, BarsShowTheFilledPartFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    Rect visible;
  };
  const Rect r{0, 0, 200, 40};
  // A quarter of 200 is 50 and a quarter of 40 is 10. From the far side the part starts at the
  // rest: 200 - 50 = 150, or 40 - 10 = 30.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, {0, 0, 50, 40}},    // from the left
      {FillMethod::Horizontal, 1, {150, 0, 50, 40}},  // from the right
      {FillMethod::Vertical, 0, {0, 0, 200, 10}},     // from the bottom
      {FillMethod::Vertical, 1, {0, 30, 200, 10}},    // from the top
  };
  World world;
  Image* img = world.CreateGameObject<RectTransform>("bar")->AddComponent<Image>();
  img->SetFillAmount(0.25f);
  // The amount is already 0.25 here, yet it has no effect until the type becomes Filled.
  EXPECT_EQ(img->FilledRect(r), r) << "a simple image shows all of itself";
  img->type = ImageType::Filled;
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    EXPECT_EQ(img->FilledRect(r), c.visible) << static_cast<int>(c.method) << "/" << c.origin;
  }
}

TEST(ImageFill, RadialPiesStartAtTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    RadialFill pie;
  };
  // Centres are fractions of the rect, and angles run counterclockwise from the right, so 90 is up
  // and 270 is down. At half fill the full sweeps of 360, 180 and 90 degrees become 180, 90 and
  // 45, negative when clockwise. The last pie starts at the upper-right corner, pointing left
  // along the top edge, and sweeps down into the rect.
  const Case cases[] = {
      {FillMethod::Radial360, 0, true, {{0.5f, 0.5f}, 270, -180}},  // from the bottom, clockwise
      {FillMethod::Radial360, 2, false, {{0.5f, 0.5f}, 90, 180}},   // from the top, counterclockwise
      {FillMethod::Radial360, 1, true, {{0.5f, 0.5f}, 0, -180}},
      {FillMethod::Radial180, 0, true, {{0.5f, 0}, 180, -90}},  // standing on the bottom edge
      {FillMethod::Radial90, 0, true, {{0, 0}, 90, -45}},       // the lower-left corner
      {FillMethod::Radial90, 2, false, {{1, 1}, 180, 45}},
  };
  World world;
  Image* img = world.CreateGameObject<RectTransform>("clock")->AddComponent<Image>();
  img->type = ImageType::Filled;
  img->SetFillAmount(0.5f);
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    RadialFill got = img->radialFill();
    EXPECT_EQ(got.center, c.pie.center);
    EXPECT_FLOAT_EQ(got.startDegrees, c.pie.startDegrees) << static_cast<int>(c.method) << "/" << c.origin;
    EXPECT_FLOAT_EQ(got.sweepDegrees, c.pie.sweepDegrees) << static_cast<int>(c.method) << "/" << c.origin;
  }
}

TEST(ImageSize, NativeSizeComesFromTheSprite) {
  UiFixture ui;
  GameObject* o = ui.Box("icon", {0, 0}, {10, 10});
  RectTransform* rt = UiFixture::Rect(o);
  // Anchors set apart make sizeDelta a difference from the anchored span. Unless they were brought
  // together, a sizeDelta of 64 would give 0.6 * 720 + 64 = 496 units of width.
  rt->anchorMin = {0.2f, 0.2f};
  rt->anchorMax = {0.8f, 0.8f};
  Image* img = o->AddComponent<Image>();
  img->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta, (Vec2{10, 10})) << "no sprite: nothing to size by";
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {64, 48};
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta, (Vec2{64, 48}));
  EXPECT_EQ(rt->anchorMax, rt->anchorMin);
  EXPECT_FLOAT_EQ(rt->width(), 64);
}

TEST(ImageDraw, AnEmptyFillDrawsNothing) {
  UiFixture ui;
  Image* bar = ui.ImageBox("bar", {0, 0}, {200, 20})->GetComponent<Image>();
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  std::vector<UiDrawItem> items;
  bar->SetFillAmount(0.3f);
  CollectUiDrawList(ui.world, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].image, bar);
  bar->SetFillAmount(0);
  // The same vector is passed again, and it must come back empty: collecting replaces the old
  // items rather than adding to them.
  CollectUiDrawList(ui.world, items);
  EXPECT_TRUE(items.empty());
}

TEST(ImageDraw, AnImageWithoutARectIsReportedAndNotDrawn) {
  UiFixture ui;
  // The capture must exist before the component is added, because the message is expected before
  // anything is drawn.
  LogCapture log(ui.world.log());
  GameObject* plain = ui.world.CreateGameObject("plain", ui.canvasObject->transform());
  plain->AddComponent<Image>();
  EXPECT_TRUE(log.Contains("'plain' draws only with a rect transform"));
  std::vector<UiDrawItem> items;
  CollectUiDrawList(ui.world, items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace engine
