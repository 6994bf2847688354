/*
 * Drives a small UI screen through Driver and checks what its widgets receive, what it reads back
 * from them, how its clocks run and what its recorders keep. The DriverTest cases share a fixture
 * that builds the screen, hangs a Clicks component on two buttons and runs one frame before any
 * input. The two plain tests at the end need no screen and make their own Driver. Input goes in
 * through Driver calls, and the handlers' logs show where it arrived.
 */
#include "engine/testing/driver.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"

namespace engine::testing {
namespace {

// A canvas with two buttons, the second partly under a cover, a hidden one, a bar and a label.
const char* kScreen = R"({
  "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Play", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [200, 80]},
     "components": [{"type": "Image", "color": "#33aa33"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [200, 80]},
                   "components": [{"type": "Text", "text": "开始", "raycastTarget": false}]}]},
    {"name": "Shop", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [200, 80]},
     "components": [{"type": "Image"}]},
    {"name": "Secret", "active": false, "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 80]},
     "components": [{"type": "Image"}]},
    {"name": "Bar", "rect": {"anchoredPosition": [0, 400], "sizeDelta": [300, 20]},
     "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25}]},
    {"name": "Cover", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [400, 200]},
     "components": [{"type": "Image", "color": "#00000080"}]}
  ]})";

// Counts the pointer events a widget receives.
struct Clicks : Component, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  // Events in order of arrival; tests compare the whole list, so an extra event fails them as
  // surely as a missing one.
  std::vector<std::string> seen;
  void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(PointerEventData&) override {
    // A run of drag events is stored once, because their number depends on how many frames the
    // slide takes. Begin, three drags and end are kept as begin, drag, end.
    if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

struct DriverTest : ::testing::Test {
  Driver d;
  Clicks* play = nullptr;
  Clicks* shop = nullptr;
  // The handlers are added after the build because they are not part of the JSON. A failed ASSERT
  // here keeps the test body from running, so the pointers are set whenever a test uses them.
  void SetUp() override {
    ASSERT_NE(Instantiate(d.world(), nlohmann::json::parse(kScreen)), nullptr);
    play = d.Find("Canvas/Play")->AddComponent<Clicks>();
    shop = d.Find("Canvas/Shop")->AddComponent<Clicks>();
    d.Frames(1);
  }
};

TEST_F(DriverTest, ClickGoesThroughTheRaycast) {
  EXPECT_TRUE(d.Click("Canvas/Play"));
  EXPECT_EQ(play->seen, std::vector<std::string>{"click"});
  // The cover shares the shop's centre, is larger (400x200 against 200x80) and comes later among
  // the children. Its half-transparent colour does not let the click through.
  EXPECT_FALSE(d.Click("Canvas/Shop")) << "the cover is on top";
  EXPECT_TRUE(shop->seen.empty());
  EXPECT_FALSE(d.Click("Canvas/Secret")) << "an inactive widget cannot be found, let alone clicked";
  EXPECT_FALSE(d.Click("Canvas/Nowhere"));
}

TEST_F(DriverTest, WhatThePlayerSees) {
  EXPECT_TRUE(d.Visible("Canvas/Play"));
  EXPECT_FALSE(d.Visible("Canvas/Secret"));
  // Play has no Text component of its own; the string comes from its child Label.
  EXPECT_EQ(d.Text("Canvas/Play"), "开始");
  // 0.25 has an exact float value, so plain equality is enough.
  EXPECT_EQ(d.Fill("Canvas/Bar"), 0.25f);
}

TEST_F(DriverTest, SlideDragsAndDoesNotClick) {
  // The result is dereferenced unchecked, which relies on the fixture's Play being active and
  // found.
  Vec2 at = *d.CenterOf("Canvas/Play");
  d.Slide(at, at + Vec2{0, 100}, 0.2f);
  EXPECT_EQ(play->seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(DriverTest, LongPressHoldsForItsTime) {
  Vec2 at = *d.CenterOf("Canvas/Play");
  double before = d.world().time().realtimeSinceStartup;
  d.LongPress(at, 1.0f);
  // The hold itself is 1 s, and two more frames are allowed for around it, with one step of
  // tolerance.
  EXPECT_NEAR(d.world().time().realtimeSinceStartup - before, 1.0 + 2 * d.step(), d.step());
  EXPECT_EQ(play->seen, std::vector<std::string>{"click"}) << "released where it was pressed";
}

TEST(DriverTime, AdvanceFollowsGameTimeAndGivesUpWhenTimeStandsStill) {
  Driver d;
  d.world().SetTimeScale(0.1f);
  double real = d.world().time().realtimeSinceStartup;
  EXPECT_TRUE(d.Advance(1.0f));
  // At time scale 0.1 one second of game time takes ten real seconds.
  EXPECT_NEAR(d.world().time().realtimeSinceStartup - real, 10.0, 0.02);
  d.world().SetTimeScale(0.0f);
  // At scale 0 the game clock cannot reach its target, so only the second argument, the limit,
  // ends the call, and the result is false.
  EXPECT_FALSE(d.Advance(1.0f, 2.0f));
  int frames = 0;
  // The condition is asked again until it holds: the counter passes 5 at the sixth call.
  EXPECT_TRUE(d.RunUntil([&] { return ++frames > 5; }));
  EXPECT_FALSE(d.RunUntil([] { return false; }, 0.5f));
}

TEST(DriverRecorders, SoundsTriggersAndPlatformCallsAreRecorded) {
  Driver d;
  // The clip and the controller are registered under their paths before the components below ask
  // for them by the same paths.
  d.world().Get<AudioLibrary>().AddClip("Audio/click", 0.2f);
  d.world().Get<AnimatorControllerLibrary>().Add("Animators/door", nlohmann::json::parse(R"({
    "parameters": [{"name": "open", "type": "trigger"}],
    "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "open", "length": 0.5}],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Open", "clip": "open"}],
    "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"trigger": "open"}]}],
    "defaultState": "Idle"})"));
  GameObject* door = d.world().CreateGameObject("door");
  auto* source = door->AddComponent<AudioSource>();
  auto* animator = door->AddComponent<Animator>();
  animator->SetController("Animators/door");
  source->SetClip(d.world().Get<AudioLibrary>().Load("Audio/click"));
  source->Play();
  animator->SetTrigger("open");
  d.platform().Record("TapticImpact", {"Light"});
  // Setting the trigger does not change the state by itself; the animator needs frames to take the
  // transition from Idle to Open.
  d.Frames(2);
  EXPECT_EQ(d.audio().Count("Audio/click"), 1);
  EXPECT_TRUE(d.animator().HasTrigger("door", "open"));
  // "open" above is the parameter, "Open" here the state it leads to; names differ by case alone.
  EXPECT_TRUE(d.animator().HasEntered("door", "Open"));
  EXPECT_EQ(d.platform().Count("TapticImpact"), 1);
}

}  // namespace
}  // namespace engine::testing
