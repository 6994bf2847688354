/*
 * Drives UIDrag and UIEvent with pointer input pushed into the world and compares the events they
 * raise, in order. DragWorld builds a handle on a canvas, hooks UIDrag's callbacks to a journal
 * and runs one frame before a test starts. Tests then push presses, moves and releases in screen
 * points and call Frame, which is when the queued input is handled. The last test needs no canvas
 * or input, because it calls UIEvent's handlers directly.
 */
#include "framework/ui/ui_drag.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_query.hpp"
#include "framework/ui/ui_event.hpp"

namespace {

using ::testing::ElementsAre;

// A 100 x 100 handle in the middle of a 720 x 1280 canvas (one canvas unit per pixel), with a
// UIEvent and a UIDrag whose events go to one journal.
struct DragWorld {
  DragWorld() {
    world.Get<engine::Screen>().SetSize(720, 1280);
    engine::GameObject* canvas = world.CreateGameObject<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    handle = world.CreateGameObject<engine::RectTransform>("Handle", canvas->transform());
    rect = static_cast<engine::RectTransform*>(handle->transform());
    rect->sizeDelta = {100, 100};
    handle->AddComponent<engine::Image>();
    events = handle->AddComponent<UIEvent>();
    drag = handle->AddComponent<UIDrag>();
    // Builds a handler that writes its label and the point cut to whole numbers, such as "begin
    // 30,0". A rectangle other than the handle's adds a "?", giving "begin? 30,0", so a wrong
    // argument fails the journal comparison.
    auto note = [this](const char* what) {
      // The label pointer is captured by value, since the handler is called long after note has
      // returned; it points at a string literal, which lives as long as the program.
      return [this, what](engine::RectTransform* r, engine::Vec2 p) {
        journal.push_back(std::string(what) + (r == rect ? "" : "?") + " " + std::to_string(static_cast<int>(p.x)) +
                          "," + std::to_string(static_cast<int>(p.y)));
      };
    };
    drag->Event_PointerDown = note("down");
    drag->Event_BeginDraging = note("begin");
    drag->Event_Draging = note("drag");
    drag->Event_DragEnd = note("end");
    drag->Event_Click = [this](engine::RectTransform* r) { journal.push_back(r == rect ? "click" : "click?"); };
    world.Frame();  // UIDrag takes its parts and subscribes at its first frame
    center = *engine::UiQuery::ScreenCenterOf(handle);
  }
  engine::Input& input() { return world.Get<engine::Input>(); }

  engine::World world;
  engine::GameObject* handle = nullptr;
  engine::RectTransform* rect = nullptr;
  UIEvent* events = nullptr;
  UIDrag* drag = nullptr;
  engine::Vec2 center;
  std::vector<std::string> journal;
};

TEST(UIDrag, ATapRaisesDownEndAndClick) {
  DragWorld d;
  d.input().PushPointerDown(d.center);
  // Press and release are queued before one Frame, so both are handled within the same frame.
  d.input().PushPointerUp(d.center);
  d.world.Frame();
  // The points are offsets from the press, not screen positions, so the press itself reads 0,0.
  // The end event comes even though no drag began, and before the click.
  EXPECT_THAT(d.journal, ElementsAre("down 0,0", "end 0,0", "click"));
  EXPECT_EQ(d.drag->DownPos, d.center);
}

TEST(UIDrag, ASmallMoveBeforeTheReleaseIsNoClick) {
  DragWorld d;
  d.input().PushPointerDown(d.center);
  d.input().PushPointerMove(d.center + engine::Vec2{3, 0});
  d.input().PushPointerUp(d.center + engine::Vec2{3, 0});
  d.world.Frame();
  // Three pixels are too few to begin a drag but enough to withhold the click; the end event still
  // reports the offset.
  EXPECT_THAT(d.journal, ElementsAre("down 0,0", "end 3,0"));
}

TEST(UIDrag, TheRectangleFollowsTheFinger) {
  DragWorld d;
  d.input().PushPointerDown(d.center);
  d.world.Frame();
  d.input().PushPointerMove(d.center + engine::Vec2{30, 0});
  d.world.Frame();
  d.input().PushPointerMove(d.center + engine::Vec2{50, -20});
  d.world.Frame();
  d.input().PushPointerUp(d.center + engine::Vec2{50, -20});
  d.world.Frame();
  // The move that begins the drag also raises the first drag event with the same offset. The
  // release adds no further drag event, since the pointer has not moved since the frame before.
  EXPECT_THAT(d.journal, ElementsAre("down 0,0", "begin 30,0", "drag 30,0", "drag 50,-20", "end 50,-20"));
  // Offsets count from where the drag began, not from the press: 50 - 30 = 20 across and -20 - 0 =
  // -20 down. The first 30 units do not move the handle.
  EXPECT_EQ(d.rect->anchoredPosition, (engine::Vec2{20, -20})) << "moved by the drag's change after it began";
}

TEST(UIEvent, RelaysThePointerEventsWithTheirData) {
  DragWorld d;
  std::vector<std::string> seen;
  auto note = [&seen](const char* what) {
    return [&seen, what](const engine::PointerEventData& e) {
      seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)));
    };
  };
  d.events->onPointerEnter += note("enter");
  d.events->onPointerDown += note("down");
  d.events->onInitializePotentialDrag += note("init");
  d.events->onPointerUp += note("up");
  d.events->onPointerClick += note("click");
  d.events->onPointerExit += note("exit");
  d.input().PushPointerDown(d.center);
  d.input().PushPointerUp(d.center);
  d.world.Frame();
  const std::string x = std::to_string(static_cast<int>(d.center.x));
  // A tap also yields enter and exit although no move was pushed: enter comes ahead of the press
  // and exit after the click. With the handle centred on a 720 pixel wide screen, x is 360 in each
  // entry.
  EXPECT_THAT(seen, ElementsAre("enter " + x, "down " + x, "init " + x, "up " + x, "click " + x, "exit " + x));
}

TEST(UIEvent, SelectionEventsComeFromCode) {
  engine::World world;
  UIEvent* events = world.CreateGameObject("Item")->AddComponent<UIEvent>();
  int selects = 0;
  AxisEventData moved;
  events->onSelect += [&](const BaseEventData&) { ++selects; };
  // Copies the event data, so it can be checked after OnMove has returned.
  events->onMove += [&](const AxisEventData& e) { moved = e; };
  events->OnSelect(BaseEventData{});
  AxisEventData axis;
  axis.moveDir = MoveDirection::Left;
  events->OnMove(axis);
  events->OnSubmit(BaseEventData{});  // nobody listens: nothing happens
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(moved.moveDir, MoveDirection::Left);
}

}  // namespace
