/*
 * Checks how anchors, pivot, offsets, scale and rotation turn into rects on the canvas and on the
 * screen. A table of typical placements runs on two screen shapes, and single tests cover the
 * setters, moves, reparenting and a rect without a canvas. Canvas units start at the lower left.
 * Most rects are read straight after a field is written, with no frame in between, so they must
 * follow the current fields, parent and screen size.
 */
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

// The tolerance absorbs float rounding from scales, fractional anchors and rotations.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// One placement with its expected rect on both screens. The set-up function gets a fresh rect
// transform, so a field it doesn't write keeps its default: the centred panel relies on anchors
// and pivot in the middle.
struct AnchorCase {
  std::string name;
  std::function<void(RectTransform&)> setUp;
  bool inTopBar;      // child of the top bar instead of the canvas
  Rect onPhone;       // canvas rect on 720 x 1280 (canvas 720 x 1280)
  Rect onTallPhone;   // canvas rect on 1080 x 2400 (canvas 720 x 1600, scale 1.5)
};

// Stretches across the parent's top edge: the anchors span the full width, so a sizeDelta.x of 0
// means exactly as wide as the parent. The pivot at the top hangs the 120 units below the edge, at
// y = 1280 - 120 = 1160 on the shorter canvas and 1600 - 120 = 1480 on the taller one. It serves
// as a case, as the parent of the icon case, and in the screen change test.
void TopBar(RectTransform& r) {
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0.5f, 1};
  r.sizeDelta = {0, 120};
  r.anchoredPosition = {0, 0};
}

const std::vector<AnchorCase>& AnchorCases() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for both screens.
  static const std::vector<AnchorCase> cases = {
      {"stretched, inset 20",
       [](RectTransform& r) {
         r.anchorMin = {0, 0};
         r.anchorMax = {1, 1};
         r.SetOffsetMin({20, 20});
         r.SetOffsetMax({-20, -20});
       },
       false, {20, 20, 680, 1240}, {20, 20, 680, 1560}},
      {"top bar", TopBar, false, {0, 1160, 720, 120}, {0, 1480, 720, 120}},
      {"button at the lower-right corner",
       [](RectTransform& r) {
         r.anchorMin = r.anchorMax = {1, 0};
         r.pivot = {1, 0};
         r.anchoredPosition = {-20, 20};
         r.sizeDelta = {100, 80};
       },
       false, {600, 20, 100, 80}, {600, 20, 100, 80}},
      {"centred panel raised by 50",
       [](RectTransform& r) {
         r.anchoredPosition = {0, 50};
         r.sizeDelta = {600, 400};
       },
       false, {60, 490, 600, 400}, {60, 650, 600, 400}},
      {"left column, 30% wide, 100 short at each end",
       [](RectTransform& r) {
         r.anchorMin = {0, 0};
         r.anchorMax = {0.3f, 1};
         r.pivot = {0, 0.5f};
         // The height is the anchored span less 200, so 1280 gives 1080. The pivot halfway up
         // splits the loss evenly, leaving 100 free at each end. The width is 0.3 * 720 = 216.
         r.sizeDelta = {0, -200};
         r.anchoredPosition = {10, 0};
       },
       false, {10, 100, 216, 1080}, {10, 100, 216, 1400}},
      {"icon at the right end of the top bar",
       [](RectTransform& r) {
         // Anchored to the middle of the bar's right edge, (720, 1220) on the shorter canvas.
         // Going 10 to the left and centring 80 units on that height gives x = 630 and y = 1180.
         r.anchorMin = r.anchorMax = {1, 0.5f};
         r.pivot = {1, 0.5f};
         r.anchoredPosition = {-10, 0};
         r.sizeDelta = {80, 80};
       },
       true, {630, 1180, 80, 80}, {630, 1500, 80, 80}},
  };
  return cases;
}

TEST(RectTransformLayout, AnchoredRectsOnTwoScreens) {
  struct Screen {
    int w, h;
    float scale;
  };
  // Both canvases are 720 units wide. On the second screen the scale is 1080 / 720 = 1.5, so the
  // canvas is 2400 / 1.5 = 1600 units tall.
  for (Screen s : {Screen{720, 1280, 1.0f}, Screen{1080, 2400, 1.5f}}) {
    UiFixture ui(s.w, s.h);
    GameObject* bar = ui.world.CreateGameObject<RectTransform>("bar", ui.canvasObject->transform());
    TopBar(*UiFixture::Rect(bar));
    for (const AnchorCase& c : AnchorCases()) {
      GameObject* o = ui.world.CreateGameObject<RectTransform>(c.name, (c.inTopBar ? bar : ui.canvasObject)->transform());
      RectTransform* rt = UiFixture::Rect(o);
      c.setUp(*rt);
      Rect want = s.w == 720 ? c.onPhone : c.onTallPhone;
      std::string what = c.name + " on " + std::to_string(s.w) + "x" + std::to_string(s.h);
      ExpectRect(rt->canvasRect(), want, what);
      // Pixels are canvas units times the scale: on the tall phone the inset of 20 becomes 30
      // pixels and the width of 680 becomes 1020.
      ExpectRect(rt->screenRect(), {want.x * s.scale, want.y * s.scale, want.width * s.scale, want.height * s.scale},
                 what + " (pixels)");
      EXPECT_NEAR(rt->width(), want.width, 1e-3f) << what;
      EXPECT_NEAR(rt->height(), want.height, 1e-3f) << what;
    }
  }
}

TEST(RectTransformLayout, OffsetsAndSizesWriteTheFields) {
  UiFixture ui;
  RectTransform* r = UiFixture::Rect(ui.Box("r", {0, 0}, {10, 10}));
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  // An off-centre pivot, so that the offsets are seen to hold wherever the pivot lies.
  r->pivot = {0.25f, 0.5f};
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(r->offsetMax(), (Vec2{-30, -40}));
  // The insets leave 680 x 1220 of the 720 x 1280 parent, and sizeDelta holds the difference.
  EXPECT_EQ(r->sizeDelta, (Vec2{-40, -60}));
  ExpectRect(r->canvasRect(), {10, 20, 680, 1220}, "offsets");

  // True picks the horizontal axis. The anchors stay apart, so the width of 500 is stored as -220.
  r->SetSizeWithCurrentAnchors(true, 500);
  EXPECT_FLOAT_EQ(r->width(), 500);
  EXPECT_FLOAT_EQ(r->sizeDelta.x, 500 - 720);

  RectTransform* top = UiFixture::Rect(ui.Box("top", {0, 0}, {10, 10}));
  top->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 50);
  // Deals with the horizontal axis alone: the top inset and height from the call before must
  // survive it.
  top->SetInsetAndSizeFromParentEdge(RectEdge::Right, 5, 100);
  ExpectRect(top->canvasRect(), {720 - 5 - 100, 1280 - 10 - 50, 100, 50}, "inset from top and right");
}

TEST(RectTransformLayout, LocalPositionAndAnchoredPositionMoveTogether) {
  UiFixture ui;
  GameObject* o = ui.world.CreateGameObject<RectTransform>("panel", ui.canvasObject->transform());
  RectTransform* r = UiFixture::Rect(o);
  r->sizeDelta = {200, 100};
  r->anchoredPosition = {100, 0};
  // The canvas centre is (360, 640), and anchors and pivot sit in the middle by default, so
  // anchoredPosition counts from there. For the same reason it matches the local position, while
  // the world position counts from the canvas corner.
  EXPECT_EQ(r->canvasRect().center(), (Vec2{460, 640}));
  EXPECT_EQ(r->localPosition(), (Vec3{100, 0, 0})) << "placed: the pivot in the canvas's own space";
  EXPECT_EQ(r->position(), (Vec3{460, 640, 0})) << "world space of the interface is canvas units";

  // What a slide transition does: local position one screen up, then back to 0.
  r->SetLocalPosition({0, 1280, -5});
  EXPECT_EQ(r->canvasRect().center(), (Vec2{360, 640 + 1280}));
  EXPECT_EQ(r->anchoredPosition, (Vec2{0, 1280}));
  r->SetLocalPosition({0, 0, -5});
  EXPECT_EQ(r->canvasRect().center(), (Vec2{360, 640}));
  EXPECT_FLOAT_EQ(r->localPosition().z, -5) << "z is left alone";

  // Writing anchoredPosition afterwards wins again.
  r->anchoredPosition = {-60, 20};
  EXPECT_EQ(r->canvasRect().center(), (Vec2{300, 660}));

  // A world-space move (as a fly-to tween does) lands where asked.
  r->SetPosition({100, 200, 0});
  EXPECT_EQ(r->canvasRect().center(), (Vec2{100, 200}));
}

TEST(RectTransformLayout, ReparentingKeepsTheRectOnScreenOrTheAnchoredPlace) {
  UiFixture ui;
  GameObject* a = ui.Box("a", {100, 100}, {300, 300});
  GameObject* b = ui.Box("b", {400, 700}, {200, 200});
  GameObject* child = ui.Box("child", {10, 20}, {50, 60}, a);
  ui.world.Frame();  // the frame's end places the whole interface
  EXPECT_EQ(b->transform()->position(), (Vec3{500, 800, 0}));
  Rect before = UiFixture::Rect(child)->canvasRect();
  ExpectRect(before, {110, 120, 50, 60}, "inside a");

  child->transform()->SetParent(b->transform(), true);
  ExpectRect(UiFixture::Rect(child)->canvasRect(), before, "moved under b, kept in place");
  // The child's pivot is its centre, at (135, 150) on the canvas. Measured from b's lower-left
  // corner at (400, 700), that is (-265, -550).
  EXPECT_EQ(UiFixture::Rect(child)->anchoredPosition, (Vec2{110 + 25 - 400, 120 + 30 - 700}));

  // Written while still under b, but meant for a: its centre lies 10 + 25 and 20 + 30 units from
  // a's corner. Reparenting with false keeps these numbers and lets the rect move, so the child
  // returns to its first place.
  UiFixture::Rect(child)->anchoredPosition = {35, 50};
  child->transform()->SetParent(a->transform(), false);
  ExpectRect(UiFixture::Rect(child)->canvasRect(), before, "under a again by its anchored place");
}

TEST(RectTransformLayout, ScaleAndRotationActAboutThePivot) {
  UiFixture ui;
  RectTransform* r = UiFixture::Rect(ui.Box("r", {100, 100}, {200, 100}));
  r->SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(r->canvasRect(), {150, 125, 100, 50}, "scaled to half about its centre");
  // The scale goes back to 1 first, so that the turn below is measured alone.
  r->SetLocalScale({1, 1, 1});
  r->SetLocalEulerAngles({0, 0, 90});
  Vec3 c[4];
  r->GetWorldCorners(c);
  // A quarter turn counterclockwise: the lower-left corner goes to the lower-right.
  EXPECT_NEAR(c[0].x, 250, 1e-3f);
  // The corner lies (-100, -50) from the pivot at (200, 150). A quarter turn makes that (50,
  // -100), which lands on (250, 50).
  EXPECT_NEAR(c[0].y, 50, 1e-3f);
  // A turned rect reports the upright box around its corners, so width and height change places.
  ExpectRect(r->canvasRect(), {150, 50, 100, 200}, "turned a quarter");
}

TEST(RectTransformLayout, FollowsTheScreenWhenItChanges) {
  UiFixture ui;
  GameObject* bar = ui.world.CreateGameObject<RectTransform>("bar", ui.canvasObject->transform());
  RectTransform* r = UiFixture::Rect(bar);
  TopBar(*r);
  ExpectRect(r->canvasRect(), {0, 1160, 720, 120}, "portrait phone");
  // No frame runs after the resize: the rect has to follow on the next read.
  ui.world.Get<Screen>().SetSize(1080, 2400);
  ExpectRect(r->canvasRect(), {0, 1480, 720, 120}, "taller phone");
  EXPECT_NEAR(r->position().y, 1600, 1e-3f);
}

TEST(RectTransformLayout, WithoutCanvasTheParentRectIsEmpty) {
  World world;
  GameObject* o = world.CreateGameObject<RectTransform>("loose");
  RectTransform* r = UiFixture::Rect(o);
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  r->sizeDelta = {10, 20};
  EXPECT_EQ(r->parentRect(), Rect{});
  // Stretched anchors add nothing over an empty parent, so the size is sizeDelta alone, and the
  // centred pivot at the origin puts the corner at (-5, -10).
  EXPECT_EQ(r->rect(), (Rect{-5, -10, 10, 20}));
  EXPECT_EQ(r->canvas(), nullptr);
  EXPECT_EQ(r->screenRect(), (Rect{-5, -10, 10, 20})) << "scale 1 without a canvas";
}

}  // namespace
}  // namespace engine
