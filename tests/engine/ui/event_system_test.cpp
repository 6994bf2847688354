/*
 * Feeds pointer downs, moves and ups into the input queue, runs a frame, and checks which objects
 * the event system calls and in what order. The scenes put recorders on objects, and these write
 * to one journal that the tests compare or search. Several events may be queued for one frame;
 * they are handled one by one in the order pushed. Some tests clear the journal between steps to
 * look at the events of one step alone.
 */
#include "engine/ui/event_system.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/event_recorders.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::DragRecorder;
using testing::Journal;
using testing::PressRecorder;
using testing::UiFixture;

bool Has(const Journal& j, const std::string& line) { return std::find(j.begin(), j.end(), line) != j.end(); }

// Returns the name in front of the first ":down" line, or an empty string if nobody was pressed:
// "button:down" gives "button". The size test also keeps size() - 5 from wrapping around on short
// lines.
std::string FirstDown(const Journal& j) {
  for (const std::string& line : j)
    if (line.size() > 5 && line.compare(line.size() - 5, 5, ":down") == 0) return line.substr(0, line.size() - 5);
  return "";
}

// A full-screen button below, and a button at (100, 100) 200 x 100 inside a panel above it.
struct PressScene {
  UiFixture ui;
  Journal j;
  GameObject* below;
  GameObject* panel;
  GameObject* button;
  PressScene() {
    below = ui.ImageBox("below", {0, 0}, {720, 1280});
    below->AddComponent<PressRecorder>(&j);
    // The panel has no image, so it takes no hits itself, and a press beside the button falls
    // through to below.
    panel = ui.Box("panel", {0, 0}, {720, 1280});
    button = ui.ImageBox("button", {100, 100}, {200, 100}, panel);
    button->AddComponent<PressRecorder>(&j);
  }
};

TEST(EventSystemPress, TheTopmostTargetTakesThePress) {
  struct Case {
    const char* name;
    std::function<void(PressScene&)> change;
    Vec2 at;
    std::string receiver;
  };
  // The button covers x from 100 to 300 and y from 100 to 200, so (200, 150) is its centre and
  // (350, 150) misses it. An empty receiver means that no recorder hears a press.
  const Case cases[] = {
      {"the button itself", [](PressScene&) {}, {200, 150}, "button"},
      {"beside the button", [](PressScene&) {}, {350, 150}, "below"},
      {"inactive button", [](PressScene& s) { s.button->SetActive(false); }, {200, 150}, "below"},
      {"its image switched off", [](PressScene& s) { s.button->GetComponent<Image>()->SetEnabled(false); }, {200, 150}, "below"},
      {"not a raycast target", [](PressScene& s) { s.button->GetComponent<Image>()->raycastTarget = false; }, {200, 150}, "below"},
      {"faded out and not blocking",
       [](PressScene& s) {
         auto* g = s.button->AddComponent<CanvasGroup>();
         g->alpha = 0;
         g->blocksRaycasts = false;
       },
       {200, 150}, "below"},
      {"faded out but blocking: a transparent button still takes it",
       [](PressScene& s) { s.button->AddComponent<CanvasGroup>()->alpha = 0; }, {200, 150}, "button"},
      {"panel does not block", [](PressScene& s) { s.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {200, 150}, "below"},
      {"panel does not block, the button ignores its parents",
       [](PressScene& s) {
         // The panel's group alone would rule the button out, but ignoreParentGroups cuts the
         // button off from the groups above it.
         s.panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         s.button->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       {200, 150}, "button"},
      {"covered by a later button",
       [](PressScene& s) { s.ui.ImageBox("cover", {0, 0}, {720, 400})->AddComponent<PressRecorder>(&s.j); }, {200, 150}, "cover"},
      {"covered by a plain image: nobody gets it", [](PressScene& s) { s.ui.ImageBox("cover", {0, 0}, {720, 400}); }, {200, 150}, ""},
      {"a label on the button passes the press up",
       [](PressScene& s) { s.ui.Box("label", {0, 0}, {200, 100}, s.button)->AddComponent<Text>()->text = "OK"; }, {200, 150}, "button"},
      {"outside the mask that clips it",
       [](PressScene& s) {
         // A mask over the button's left half; the button keeps its place on the screen.
         GameObject* mask = s.ui.Box("mask", {100, 100}, {100, 100}, s.panel);
         mask->AddComponent<RectMask2D>();
         s.button->transform()->SetParent(mask->transform(), false);
         // The button's centre, (200, 150), is (100, 50) away from the mask's corner at (100,
         // 100). The mask ends at x = 200, so a press at 250 is on the button but in its clipped
         // half, while 150 is in the visible one.
         UiFixture::Rect(s.button)->anchoredPosition = {100, 50};
       },
       {250, 150}, "below"},
      {"inside the mask that clips it",
       [](PressScene& s) {
         GameObject* mask = s.ui.Box("mask", {100, 100}, {100, 100}, s.panel);
         mask->AddComponent<RectMask2D>();
         s.button->transform()->SetParent(mask->transform(), false);
         UiFixture::Rect(s.button)->anchoredPosition = {100, 50};
       },
       {150, 150}, "button"},
  };
  for (const Case& c : cases) {
    PressScene s;
    c.change(s);
    // Cleared after the change, so the journal holds just what the tap causes.
    s.j.clear();
    s.ui.Tap(c.at);
    EXPECT_EQ(FirstDown(s.j), c.receiver) << c.name;
    if (!c.receiver.empty()) {
      EXPECT_TRUE(Has(s.j, c.receiver + ":click")) << c.name;
    }
  }
}

// One object that takes every event, on a background that takes presses.
struct DragScene {
  UiFixture ui;
  Journal j;
  GameObject* a;
  GameObject* bg;
  // The object a is made after bg and lies on top of it. It records presses and drags in the same
  // journal, so their order can be checked together; bg records no drags.
  DragScene() {
    bg = ui.ImageBox("bg", {0, 0}, {720, 1280});
    bg->AddComponent<PressRecorder>(&j);
    a = ui.ImageBox("a", {100, 100}, {200, 100});
    a->AddComponent<PressRecorder>(&j);
    a->AddComponent<DragRecorder>(&j);
  }
  void Step(std::function<void(Input&)> push) {
    push(ui.input());
    ui.world.Frame();
  }
};

// Depth counts levels below the canvas: panel 1, slot 2, frame 3. Children lie above their
// parents, so (30, 30), which is inside all three, gives the frame. A miss has a null object and
// depth 0.
TEST(EventSystemRaycast, AHitHasTheDepthOfItsObjectBelowTheCanvasAndAMissHasNone) {
  UiFixture ui;
  GameObject* panel = ui.ImageBox("panel", {0, 0}, {400, 400});
  GameObject* slot = ui.ImageBox("slot", {10, 10}, {100, 100}, panel);
  ui.ImageBox("frame", {0, 0}, {50, 50}, slot);
  ui.world.Frame();
  struct Case {
    Vec2 at;
    const char* hit;
    int depth;
  };
  for (const Case c : {Case{{300, 300}, "panel", 1}, Case{{100, 100}, "slot", 2}, Case{{30, 30}, "frame", 3},
                       Case{{600, 600}, "", 0}}) {
    SCOPED_TRACE(c.hit);
    RaycastResult r = ui.events().Raycast(ui.Px(c.at));
    EXPECT_EQ(r.gameObject ? r.gameObject->name() : "", c.hit);
    EXPECT_EQ(r.depth, c.depth);
  }
}

TEST(EventSystemPress, PressDragOutDragBackRelease) {
  DragScene s;
  Input& in = s.ui.input();
  in.PushPointerDown({150, 150});
  s.ui.world.Frame();
  EXPECT_THAT(s.j, ElementsAre("a:enter", "a:down", "a:potentialDrag"));
  s.j.clear();

  in.PushPointerMove({155, 150});
  s.ui.world.Frame();
  EXPECT_TRUE(s.j.empty()) << "5 units: below the drag threshold";

  // Three moves in one frame are not merged: each gives its own events. At 400 the pointer is
  // outside a, which ends at 300, so the hover goes to bg while the drag stays with a.
  in.PushPointerMove({170, 150});
  in.PushPointerMove({400, 150});
  in.PushPointerMove({160, 150});
  s.ui.world.Frame();
  EXPECT_THAT(s.j, ElementsAre("a:beginDrag", "a:drag",         // 20 units from the press
                               "a:exit", "bg:enter", "a:drag",  // out over the background
                               "bg:exit", "a:enter", "a:drag")); // and back
  s.j.clear();

  // The object under the release is a itself, so it also gets the drop, which comes before the end
  // of the drag.
  in.PushPointerUp({160, 150});
  s.ui.world.Frame();
  EXPECT_THAT(s.j, ElementsAre("a:up", "a:drop", "a:endDrag", "a:exit")) << "no click after a drag";
  EXPECT_FALSE(s.ui.events().pointer().pointerEnter) << "a lifted finger is over nothing";
}

TEST(EventSystemPress, ClickOnlyOnReleaseOverThePressedObjectWithoutDrag) {
  struct Case {
    const char* name;
    bool dragHandler;  // the pressed object also takes drags
    std::vector<Vec2> moves;
    Vec2 release;
    bool click;
  };
  // The wobble goes at most 6.7 units from the press, under the threshold of 10. With no drag
  // handler no drag begins, so leaving and returning still clicks; with one, the drag to 400 rules
  // the click out.
  const Case cases[] = {
      {"tap", true, {}, {150, 150}, true},
      {"small wobble", true, {{156, 153}, {152, 149}}, {152, 149}, true},
      {"slid off, no drag handler", false, {{400, 150}}, {400, 150}, false},
      {"slid off and back, no drag handler", false, {{400, 150}, {150, 150}}, {150, 150}, true},
      {"slid off and back, dragged", true, {{400, 150}, {150, 150}}, {150, 150}, false},
      {"released elsewhere at once", false, {}, {400, 150}, false},
  };
  for (const Case& c : cases) {
    UiFixture ui;
    Journal j;
    ui.ImageBox("bg", {0, 0}, {720, 1280})->AddComponent<PressRecorder>(&j);
    GameObject* a = ui.ImageBox("a", {100, 100}, {200, 100});
    a->AddComponent<PressRecorder>(&j);
    if (c.dragHandler) a->AddComponent<DragRecorder>(&j);
    ui.input().PushPointerDown({150, 150});
    for (Vec2 m : c.moves) ui.input().PushPointerMove(m);
    // The release carries its own position, so a jump to 400 counts as leaving the object even
    // without a move before it.
    ui.input().PushPointerUp(c.release);
    ui.world.Frame();
    EXPECT_EQ(Has(j, "a:click"), c.click) << c.name;
    EXPECT_TRUE(Has(j, "a:up")) << c.name << ": the pressed object always hears the release";
    EXPECT_FALSE(Has(j, "bg:click")) << c.name;
  }
}

// 14 / 1.5 = 9.3 units stays below the threshold and 15 / 1.5 = 10 reaches it, so the limit itself
// already starts a drag.
TEST(EventSystemPress, DragThresholdIsInCanvasUnits) {
  UiFixture ui(1080, 2400);  // 1.5 pixels per canvas unit
  Journal j;
  GameObject* a = ui.ImageBox("a", {100, 100}, {200, 100});
  a->AddComponent<DragRecorder>(&j);
  Vec2 press = ui.Px({150, 150});
  ui.input().PushPointerDown(press);
  ui.input().PushPointerMove(press + Vec2{14, 0});  // 9.3 units
  ui.world.Frame();
  EXPECT_FALSE(Has(j, "a:beginDrag"));
  ui.input().PushPointerMove(press + Vec2{15, 0});  // 10 units
  ui.world.Frame();
  EXPECT_TRUE(Has(j, "a:beginDrag"));
}

TEST(EventSystemPress, OnePressPerFrameOrSeveral) {
  DragScene s;
  s.ui.Tap({150, 150});
  EXPECT_THAT(s.j, ElementsAre("a:enter", "a:down", "a:potentialDrag", "a:up", "a:click", "a:exit"));
  s.j.clear();
  s.ui.input().PushPointerDown({150, 150});
  // A second press while the first is held ends the first: a gets one up, and bg then gets a
  // normal press and click.
  s.ui.input().PushPointerDown({500, 500});  // the first release got lost
  s.ui.input().PushPointerUp({500, 500});
  s.ui.world.Frame();
  EXPECT_EQ(std::count(s.j.begin(), s.j.end(), "a:up"), 1) << "the lost release is made up";
  EXPECT_TRUE(Has(s.j, "bg:click"));
}

// A scroll view (viewport with a mask, tall content) holding one cell.
struct ScrollScene {
  UiFixture ui;
  Journal j;
  ScrollRect* scroll;
  RectTransform* content;
  GameObject* cell;
  explicit ScrollScene(bool cellDrags) {
    GameObject* view = ui.ImageBox("scroll", {100, 200}, {400, 600});
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content stays where the release left it, so its position can be checked.
    scroll->inertia = false;
    GameObject* viewport = ui.Box("viewport", {0, 0}, {400, 600}, view);
    viewport->AddComponent<RectMask2D>();
    GameObject* c = ui.Box("content", {0, 0}, {400, 1200}, viewport);
    content = UiFixture::Rect(c);
    // The content is anchored across the viewport's top edge, with its pivot at its own top. A y
    // of 0 shows the top 600 of its 1200 units, and a greater y moves it up.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1200};
    content->anchoredPosition = {0, 0};
    scroll->SetViewport(UiFixture::Rect(viewport));
    scroll->SetContent(content);
    // Content heights from 600 to 1200 are in view at first, so the cell at 1000 to 1100 can be
    // pressed.
    cell = ui.ImageBox("cell", {50, 1000}, {300, 100}, c);  // near the top of the content
    cell->AddComponent<PressRecorder>(&j);
    if (cellDrags) cell->AddComponent<DragRecorder>(&j);
  }
};

TEST(EventSystemDrag, DragOnACellGoesToTheNearestDragHandler) {
  {
    ScrollScene s(false);
    Vec2 onCell = UiFixture::Rect(s.cell)->screenRect().center();
    s.ui.input().PushPointerDown(onCell);
    s.ui.input().PushPointerMove(onCell + Vec2{0, 30});
    s.ui.input().PushPointerMove(onCell + Vec2{0, 80});
    s.ui.input().PushPointerUp(onCell + Vec2{0, 80});
    s.ui.world.Frame();
    EXPECT_NEAR(s.content->anchoredPosition.y, 50, 1e-3f)
        << "the scroll view took the drag, from where it began (30 past the press) to the release";
    EXPECT_THAT(s.j, ElementsAre("cell:enter", "cell:down", "cell:up", "cell:exit"))
        << "the cell lets go of the press when the drag begins, and is not clicked";
    EXPECT_FALSE(s.scroll->dragging());
  }
  {
    ScrollScene s(true);
    Vec2 onCell = UiFixture::Rect(s.cell)->screenRect().center();
    s.ui.input().PushPointerDown(onCell);
    s.ui.input().PushPointerMove(onCell + Vec2{0, 30});
    s.ui.input().PushPointerUp(onCell + Vec2{0, 30});
    s.ui.world.Frame();
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 0) << "a cell that drags keeps the drag from the scroll view";
    EXPECT_TRUE(Has(s.j, "cell:beginDrag"));
    EXPECT_TRUE(Has(s.j, "cell:endDrag"));
  }
}

// The release at (450, 450) counts as a move first, which gives the second drag although one move
// was pushed. The icon handles no drop, so the event goes up to its parent, the slot.
TEST(EventSystemDrag, DropGoesToTheHandlerUnderTheRelease) {
  UiFixture ui;
  Journal j;
  GameObject* source = ui.ImageBox("source", {100, 100}, {100, 100});
  source->AddComponent<DragRecorder>(&j);
  GameObject* slot = ui.ImageBox("slot", {400, 400}, {100, 100});
  slot->AddComponent<DragRecorder>(&j);
  GameObject* icon = ui.ImageBox("icon", {25, 25}, {50, 50}, slot);  // the release lands on the slot's icon
  (void)icon;
  ui.input().PushPointerDown({150, 150});
  ui.input().PushPointerMove({300, 300});
  ui.input().PushPointerUp({450, 450});
  ui.world.Frame();
  EXPECT_THAT(j, ElementsAre("source:potentialDrag", "source:beginDrag", "source:drag", "source:drag", "slot:drop",
                             "source:endDrag"));
}

// The down handler destroys the object while the move and the up are still queued. The press is
// dropped: no potentialDrag, beginDrag, up or exit follows, and the event system no longer reports
// a pressed pointer.
TEST(EventSystemPress, HandlerThatDestroysItsObjectIsSafe) {
  UiFixture ui;
  Journal j;
  GameObject* a = ui.ImageBox("a", {100, 100}, {200, 100});
  auto* rec = a->AddComponent<PressRecorder>(&j);
  a->AddComponent<DragRecorder>(&j);
  rec->onDown = [&](PointerEventData&) { ui.world.Destroy(a); };
  ui.input().PushPointerDown({150, 150});
  ui.input().PushPointerMove({190, 150});
  ui.input().PushPointerUp({190, 150});
  ui.world.Frame();
  EXPECT_THAT(j, ElementsAre("a:enter", "a:down"));
  EXPECT_FALSE(ui.events().pointerPressed());
  ui.Tap({150, 150});
  EXPECT_EQ(j.size(), 2u) << "nothing left there to press";
}

// The parent has no image, so the hover reaches it through the child that is hit. Going from left
// to right changes the child but not the parent above it, so it gets no exit and no second enter
// until the pointer is over nothing.
TEST(EventSystemPress, MovingBetweenChildrenKeepsTheParentHovered) {
  UiFixture ui;
  Journal j;
  GameObject* parent = ui.Box("p", {0, 0}, {720, 600});
  parent->AddComponent<PressRecorder>(&j);
  ui.ImageBox("left", {0, 0}, {300, 300}, parent);
  ui.ImageBox("right", {400, 0}, {300, 300}, parent);
  ui.input().PushPointerDown({100, 100});
  ui.input().PushPointerMove({500, 100});
  ui.world.Frame();
  EXPECT_THAT(j, ElementsAre("p:enter", "p:down"));
  ui.input().PushPointerMove({500, 1000});  // over nothing
  ui.world.Frame();
  EXPECT_THAT(j, ElementsAre("p:enter", "p:down", "p:exit"));
  EXPECT_EQ(ui.events().pointer().pointerEnter.get(), nullptr);
}

TEST(EventSystemPress, EventDataDescribesThePress) {
  DragScene s;
  PointerEventData seen;
  // Copied at the moment of the press, because the event system's own data goes on changing with
  // the move that follows.
  s.a->GetComponent<PressRecorder>()->onDown = [&](PointerEventData& e) { seen = e; };
  s.ui.input().PushPointerDown({150, 160});
  s.ui.input().PushPointerMove({190, 170});
  s.ui.world.Frame();
  EXPECT_EQ(seen.pressPosition, (Vec2{150, 160}));
  EXPECT_EQ(seen.pointerEnter.get(), s.a);
  EXPECT_EQ(seen.pointerCurrentRaycast.gameObject.get(), s.a);
  const PointerEventData& now = s.ui.events().pointer();
  EXPECT_EQ(now.position, (Vec2{190, 170}));
  // (190, 170) - (150, 160). Its length of about 41 units is past the drag threshold, hence
  // dragging below.
  EXPECT_EQ(now.delta, (Vec2{40, 10}));
  EXPECT_EQ(now.pointerPress.get(), s.a);
  EXPECT_EQ(now.pointerDrag.get(), s.a);
  EXPECT_TRUE(now.dragging);
}

TEST(EventSystemPress, SwitchedOffItLetsGoAndIgnoresInput) {
  DragScene s;
  s.ui.input().PushPointerDown({150, 150});
  s.ui.world.Frame();
  // Cleared before switching off, so a journal that stays empty shows that letting go of the held
  // press sends no up or exit.
  s.j.clear();
  s.ui.events().SetEnabled(false);
  s.ui.Tap({150, 150});
  s.ui.input().PushPointerUp({150, 150});
  s.ui.world.Frame();
  EXPECT_TRUE(s.j.empty());
  s.ui.events().SetEnabled(true);
  // A click here shows that the press held earlier is gone and does not block a new one.
  s.ui.Tap({150, 150});
  EXPECT_TRUE(Has(s.j, "a:click"));
}

TEST(EventSystemPress, WorksWhileTheGameIsPaused) {
  DragScene s;
  s.ui.world.SetTimeScale(0);
  s.ui.Tap({150, 150});
  EXPECT_TRUE(Has(s.j, "a:click"));
}

}  // namespace
}  // namespace engine
