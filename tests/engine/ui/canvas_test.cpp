/*
 * Checks how a Canvas derives its scale and size from the screen, converts between pixels and
 * canvas units, and stacks with other canvases. The tests change canvas, transform or Screen
 * settings and read the result straight away, with no call to run a frame in between. The order
 * tests lay images over each other and use UiQuery::RaycastAt to learn which one is on top.
 */
#include "engine/ui/canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

// Against a reference of 720 x 1280, a 1080 x 2400 screen has the ratios 1.5 and 1.875. Expand
// takes the smaller and Shrink the larger. The canvas size is the screen divided by the scale, as
// in 2400 / 1.5 = 1600.
TEST(CanvasScale, ScaleFactorAndSizeByMode) {
  struct Case {
    const char* name;
    int w, h;
    CanvasScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    float scale;
    Vec2 size;
  };
  // Half way is the geometric mean of the two ratios, about 1.677. Their plain average, 1.6875,
  // would fail the 1e-4 tolerance.
  const float blend = std::sqrt(1.5f * 1.875f);
  const Case cases[] = {
      {"reference screen", 720, 1280, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1, {720, 1280}},
      {"tall phone, width", 1080, 2400, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f, {720, 1600}},
      {"tall phone, height", 1080, 2400, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1.875f, {576, 1280}},
      {"tall phone, half way", 1080, 2400, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, blend, {1080 / blend, 2400 / blend}},
      {"tall phone, expand", 1080, 2400, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1.5f, {720, 1600}},
      {"tall phone, shrink", 1080, 2400, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1.875f, {576, 1280}},
      {"tablet, width", 1536, 2048, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1536 / 720.0f, {720, 960}},
      {"tablet, height", 1536, 2048, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1.6f, {960, 1280}},
      {"match out of range is clamped", 1536, 2048, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 3, 1.6f, {960, 1280}},
      {"constant pixel size", 1080, 2400, CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 2, {540, 1200}},
  };
  for (const Case& c : cases) {
    UiFixture ui(c.w, c.h);
    ui.canvas->scaleMode = c.mode;
    ui.canvas->screenMatchMode = c.match;
    ui.canvas->matchWidthOrHeight = c.matchWidthOrHeight;
    // Set in every case, though it counts in the constant pixel size case alone; if it leaked into
    // the other modes, their scales would be off.
    ui.canvas->constantScaleFactor = 2;
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f) << c.name;
    EXPECT_NEAR(ui.canvas->size().x, c.size.x, 1e-2f) << c.name;
    EXPECT_NEAR(ui.canvas->size().y, c.size.y, 1e-2f) << c.name;
    // UiFixture::Rect gives an object's RectTransform, while Rect alone is the value type.
    Rect full = UiFixture::Rect(ui.canvasObject)->screenRect();
    EXPECT_NEAR(full.width, static_cast<float>(c.w), 1e-2f) << c.name << ": the canvas covers the screen";
    EXPECT_NEAR(full.height, static_cast<float>(c.h), 1e-2f) << c.name;
  }
}

// The scale is 1080 / 720 = 1.5, so the offset of 30 pixels becomes 20 units and 2250 pixels
// become 1500. SetSize resets the safe area, so code that sets both must set the size first.
TEST(CanvasScale, SafeAreaInCanvasUnits) {
  UiFixture ui(1080, 2340);
  Screen& screen = ui.world.Get<Screen>();
  EXPECT_EQ(ui.canvas->safeArea(), (Rect{0, 0, 720, 1560})) << "no notch: the whole canvas";
  screen.SetSafeArea({0, 30, 1080, 2250});
  EXPECT_EQ(ui.canvas->safeArea(), (Rect{0, 20, 720, 1500}));
  screen.SetSize(720, 1280);
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 720, 1280})) << "a new size drops the old safe area";
}

TEST(CanvasScale, ScreenAndCanvasPointsConvert) {
  UiFixture ui(1080, 2400);
  EXPECT_EQ(ui.canvas->ScreenToCanvasPoint({540, 1200}), (Vec2{360, 800}));
  EXPECT_EQ(ui.canvas->CanvasToScreenPoint({360, 800}), (Vec2{540, 1200}));
}

// Writes to the root's transform do not last: it reads back as the middle of the screen, (360,
// 640), with scale one, and the box inside has not moved.
TEST(CanvasScale, RootCanvasKeepsItsOwnPlacement) {
  UiFixture ui;
  GameObject* box = ui.Box("box", {10, 10}, {100, 100});
  ui.canvasObject->transform()->SetLocalPosition({500, 500, 0});
  ui.canvasObject->transform()->SetLocalScale({2, 2, 2});
  EXPECT_EQ(UiFixture::Rect(box)->canvasRect(), (Rect{10, 10, 100, 100}));
  EXPECT_EQ(ui.canvasObject->transform()->localPosition(), (Vec3{360, 640, 0}));
  EXPECT_EQ(ui.canvasObject->transform()->localScale(), Vec3::one());
}

TEST(CanvasOrder, RootCanvasesStackBySortingOrderThenHierarchy) {
  UiFixture ui;
  GameObject* lower = ui.ImageBox("lower", {0, 0}, {720, 1280});
  GameObject* second = ui.world.CreateGameObject<RectTransform>("Overlay");
  Canvas* overlay = second->AddComponent<Canvas>();
  GameObject* upper = ui.ImageBox("upper", {0, 0}, {720, 1280}, second);
  Vec2 p{100, 100};

  EXPECT_EQ(UiQuery::RaycastAt(ui.world, p), upper) << "same order: the later root is on top";
  overlay->sortingOrder = -1;
  EXPECT_EQ(UiQuery::RaycastAt(ui.world, p), lower);
  overlay->sortingOrder = 5;
  EXPECT_EQ(UiQuery::RaycastAt(ui.world, p), upper);
  overlay->SetEnabled(false);
  EXPECT_EQ(UiQuery::RaycastAt(ui.world, p), lower) << "a disabled canvas shows nothing";
}

// The nested canvas is the nearest canvas for what lies in it, but it is not a root. Switching it
// off takes its subtree out of hit testing, so the image beneath gets the point.
TEST(CanvasOrder, DisabledNestedCanvasHidesItsSubtree) {
  UiFixture ui;
  GameObject* below = ui.ImageBox("below", {0, 0}, {720, 1280});
  GameObject* group = ui.Box("group", {0, 0}, {720, 1280});
  Canvas* nested = group->AddComponent<Canvas>();
  GameObject* inside = ui.ImageBox("inside", {0, 0}, {100, 100}, group);
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), ui.canvas);
  EXPECT_EQ(UiFixture::Rect(inside)->canvas(), nested);
  EXPECT_EQ(UiQuery::RaycastAt(ui.world, {50, 50}), inside);
  nested->SetEnabled(false);
  EXPECT_EQ(UiQuery::RaycastAt(ui.world, {50, 50}), below);
}

}  // namespace
}  // namespace engine
