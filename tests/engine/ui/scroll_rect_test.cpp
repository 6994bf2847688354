/*
 * Drives a ScrollRect with pushed pointer events and world frames, then checks where its content
 * ends up. The tests that scroll build a List, move it with Drag or with the scroll's own setters,
 * and read y(), the distance the content has risen from the top of the view. Pointer events are
 * pushed first and a frame is run before the result is read. The last test uses a bare fixture,
 * because its scroll has no content at all.
 */
#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask_2d.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

// A vertical list: a 400 x 600 view at (100, 200) with 1200 units of content pinned at its top.
struct List {
  UiFixture ui;
  ScrollRect* scroll;
  RectTransform* content;
  Vec2 middle{300, 500};  // a point inside the view

  // With inertia off the content does not coast after a release, so the tests can compare exact
  // positions.
  explicit List(MovementType movement, bool inertia = false, float contentHeight = 1200) {
    GameObject* view = ui.ImageBox("list", {100, 200}, {400, 600});
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = movement;
    scroll->inertia = inertia;
    GameObject* c = ui.world.CreateGameObject<RectTransform>("content", view->transform());
    content = UiFixture::Rect(c);
    // Both anchors sit on the view's top edge and the pivot is the content's own top, so the width
    // follows the view and a y of 0 lines the two tops up. Scrolling towards the end raises y, up
    // to 1200 - 600 = 600 at the default height.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, contentHeight};
    scroll->SetContentPath("content");
  }
  // Presses at the middle, moves by `by` in `steps` frames, and lifts.
  void Drag(Vec2 by, int steps = 1, bool release = true) {
    Input& in = ui.input();
    in.PushPointerDown(middle);
    ui.world.Frame();
    in.PushPointerMove(middle + Vec2{0, by.y > 0 ? 12.0f : -12.0f});  // past the threshold: the drag begins here
    ui.world.Frame();
    // Movement counts from where the drag began, not from the press. The 12 units spent on the
    // threshold therefore do not show in y: a `by` of 250 moves the content by 250.
    Vec2 start = middle + Vec2{0, by.y > 0 ? 12.0f : -12.0f};
    for (int i = 1; i <= steps; ++i) {
      in.PushPointerMove(start + by * (static_cast<float>(i) / static_cast<float>(steps)));
      ui.world.Frame();
    }
    // Without the release the pointer stays down, and the caller has to lift it.
    if (release) {
      in.PushPointerUp(start + by);
      ui.world.Frame();
    }
  }
  float y() const { return content->anchoredPosition.y; }
};

TEST(ScrollRectDrag, ContentFollowsTheFingerAlongItsAxisOnly) {
  List list(MovementType::Clamped);
  list.Drag({35, 250});
  EXPECT_FLOAT_EQ(list.y(), 250);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition.x, 0) << "horizontal scrolling is off";
}

TEST(ScrollRectDrag, ClampedStopsAtBothEnds) {
  List list(MovementType::Clamped);
  list.Drag({0, -200});
  EXPECT_FLOAT_EQ(list.y(), 0) << "the top of the content cannot come down into the view";
  // The content is back at 0 after the first drag, so a pull of 1000 runs 400 past the 600 it can
  // travel.
  list.Drag({0, 1000});
  EXPECT_FLOAT_EQ(list.y(), 600) << "the bottom of the content stops at the bottom of the view";
}

TEST(ScrollRectDrag, ElasticStretchesThenSpringsBack) {
  List list(MovementType::Elastic);
  list.Drag({0, -100}, 1, false);
  float stretched = list.y();
  // The rubber-band curve for a pull of 100 in a view 600 high: 100 * 0.55 / 600 + 1 is about
  // 1.0917, and (1 - 1 / 1.0917) * 600 is about 50.4, roughly half of the pull.
  float rubber = (1 - 1 / (100 * 0.55f / 600 + 1)) * 600;
  EXPECT_NEAR(stretched, -rubber, 0.01f) << "pulled 100 past the top, it gives a little";
  // Drag left the finger 12 + 100 = 112 below the middle, so it lifts there without moving again.
  list.ui.input().PushPointerUp(list.middle + Vec2{0, -112});
  list.ui.world.Frame();
  list.ui.world.RunFrames(60);
  EXPECT_NEAR(list.y(), 0, 0.5f) << "a second later it is back at the top";
}

TEST(ScrollRectDrag, InertiaCoastsAndStopsInsideTheBounds) {
  List list(MovementType::Clamped, true);
  list.Drag({0, 200}, 10);  // 20 units a frame: 1200 units a second
  float released = list.y();
  list.ui.world.Frame();
  EXPECT_GT(list.y(), released) << "still moving after the release";
  // Ten seconds of frames, enough for the coasting to die out or reach the end at 600. The further
  // ten frames below show that it has really come to rest.
  list.ui.world.RunFrames(600);
  EXPECT_FLOAT_EQ(list.scroll->velocity().y, 0);
  EXPECT_LE(list.y(), 600 + 1e-3f);
  float settled = list.y();
  list.ui.world.RunFrames(10);
  EXPECT_FLOAT_EQ(list.y(), settled);
}

TEST(ScrollRectPosition, NormalizedPositionReadsAndMoves) {
  List list(MovementType::Clamped);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1) << "pinned at the top";
  list.scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(list.y(), 600);
  list.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(list.y(), 300);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0.5f);

  Vec2 reported{-1, -1};
  list.scroll->onValueChanged = [&](Vec2 p) { reported = p; };
  list.ui.world.Frame();
  list.Drag({0, 150});
  // The drag starts from the 300 set above and adds 150. At 450 of 600 the position is 150 / 600 =
  // 0.25, since 1 is the top and 0 the bottom.
  EXPECT_NEAR(reported.y, (600 - 450) / 600.0f, 1e-4f);
}

TEST(ScrollRectPosition, ShortContentDoesNotScroll) {
  List list(MovementType::Clamped, false, 300);
  // Content of 300 in a view of 600 leaves nothing to scroll, so even a pull of 200 has to end at
  // 0.
  list.Drag({0, 200});
  EXPECT_FLOAT_EQ(list.y(), 0);
}

TEST(ScrollRectPosition, WithoutContentNothingBreaks) {
  UiFixture ui;
  GameObject* view = ui.ImageBox("list", {100, 200}, {400, 600});
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  scroll->SetContentPath("missing");
  // Press, move and lift all arrive within one frame, with a path that leads to no object.
  ui.input().PushPointerDown({300, 500});
  ui.input().PushPointerMove({300, 700});
  ui.input().PushPointerUp({300, 700});
  ui.world.Frame();
  EXPECT_EQ(scroll->content(), nullptr);
  EXPECT_FALSE(scroll->dragging());
}

}  // namespace
}  // namespace engine
