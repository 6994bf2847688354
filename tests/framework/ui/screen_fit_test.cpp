// SafeArea and CanvasScaleAdjust on a few phone screens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "framework/ui/canvas_scale_adjust.hpp"
#include "framework/ui/safe_area.hpp"

namespace {

struct ScreenCase {
  const char* name;
  int width, height;    // pixels
  float safeHeight;     // pixels
  // The shift is 23 minus half the pixels that the safe area cuts off: 90 give -22 and 20 give
  // +13. With nothing cut off it is 0 and not 23, so that case is left alone.
  float topEdgeShift;   // how far SafeArea moves the top edge (down is negative)
  // The larger of 3.84 divided by the aspect ratio and 6.4. For 1080 x 2340 that is 8.32; for 3:4
  // the first term is only 5.12, so 6.4 holds.
  float orthoSize;      // what CanvasScaleAdjust sets with its defaults
  // Twice the orthographic size divided by the scale 0.01 gives the height, and the aspect ratio
  // gives the width: 8.32 becomes 1664 high and 768 wide. Fractions are dropped, as in 1365.33 to
  // 1365.
  engine::Vec2 canvasSize;
};

// The screen is configured in SetUp, before the test body adds a component, because
// CanvasScaleAdjust reads it on creation.
class ScreenFit : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    const ScreenCase& c = GetParam();
    engine::Screen& screen = world.Get<engine::Screen>();
    screen.SetSize(c.width, c.height);
    // The area starts at y 0, so whatever safeHeight lacks is missing at the top.
    screen.SetSafeArea({0, 0, static_cast<float>(c.width), c.safeHeight});
  }
  engine::World world;
};

TEST_P(ScreenFit, SafeAreaMovesTheTopEdgeOnly) {
  const ScreenCase& c = GetParam();
  engine::GameObject* canvas = world.CreateGameObject<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* top = world.CreateGameObject<engine::RectTransform>("TopBar", canvas->transform());
  auto* rect = static_cast<engine::RectTransform*>(top->transform());
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  top->AddComponent<SafeArea>();
  // The offsets are read after SafeArea is added but before a frame runs, so the test also
  // requires that the shift comes with the first frame and not on creation.
  const engine::Vec2 lower = rect->offsetMin();
  const engine::Vec2 upper = rect->offsetMax();
  world.Frame();
  EXPECT_FLOAT_EQ(rect->offsetMax().y - upper.y, c.topEdgeShift);
  EXPECT_FLOAT_EQ(rect->offsetMax().x, upper.x);
  EXPECT_EQ(rect->offsetMin(), lower);
  // A shift applied on each frame would add up, to -44 for Notch90.
  world.Frame();
  EXPECT_FLOAT_EQ(rect->offsetMax().y - upper.y, c.topEdgeShift) << "only at the first frame";
}

// The camera must be tagged and orthographic before the component is added, since the fit happens
// on creation and no frame runs here.
TEST_P(ScreenFit, CanvasScaleAdjustShowsAtLeastTheDesignSize) {
  const ScreenCase& c = GetParam();
  engine::GameObject* cameraObject = world.CreateGameObject("UICamera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  engine::GameObject* canvas = world.CreateGameObject<engine::RectTransform>("WorldCanvas");
  CanvasScaleAdjust* adjust = canvas->AddComponent<CanvasScaleAdjust>();
  EXPECT_EQ(adjust->Scale, 0.01f);
  EXPECT_NEAR(camera->orthographicSize, c.orthoSize, 1e-3f);
  EXPECT_EQ(canvas->transform()->localScale(), (engine::Vec3{0.01f, 0.01f, 0.01f}));
  EXPECT_EQ(static_cast<engine::RectTransform*>(canvas->transform())->sizeDelta, c.canvasSize);
}

// The first two rows differ only in the notch, and their camera and canvas values are equal: the
// safe area has no part in CanvasScaleAdjust's fit.
INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenFit,
    ::testing::Values(
        // A notch of 90 pixels: 45 - 23 = 22 down.
        ScreenCase{"Notch90", 1080, 2340, 2250, -22, 3.84f / (1080.0f / 2340.0f), {768, 1664}},
        // A notch of 20 pixels: 10 - 23, the top edge goes up by 13.
        ScreenCase{"Notch20", 1080, 2340, 2320, 13, 3.84f / (1080.0f / 2340.0f), {768, 1664}},
        // 9:16 without a notch: the width term wins, 768 x 1365.
        ScreenCase{"Tall9by16", 1080, 1920, 1920, 0, 3.84f / (9.0f / 16.0f), {768, 1365}},
        // 3:4: the height term wins, 960 x 1280.
        ScreenCase{"Wide3by4", 768, 1024, 1024, 0, 6.4f, {960, 1280}}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

}  // namespace
