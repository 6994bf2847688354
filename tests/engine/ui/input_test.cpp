/*
 * Drives the input state the way a host does: events are pushed into a queue, a world frame
 * applies them, and the test then reads what a script would see in that frame. Presses, releases
 * and touch phases describe a single frame, while held keys and buttons persist until their
 * release arrives. Acceleration bypasses the queue.
 */
#include "engine/ui/input.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

TEST(InputKeys, PressesLastOneFrameAndHeldKeysStayDown) {
  World world;
  Input& in = world.Get<Input>();
  in.PushKeyPress(KeyCode::Escape);  // the phone's back key
  in.PushKeyDown(KeyCode::F5);
  world.Frame();
  // A press pushes down and up together, so both edges show in the same frame while the key never
  // reads as held.
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.GetKey(KeyCode::Escape));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::F5));
  EXPECT_TRUE(in.anyKeyDown());
  world.Frame();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape)) << "seen for one frame only";
  EXPECT_FALSE(in.GetKeyDown(KeyCode::F5));
  EXPECT_TRUE(in.GetKey(KeyCode::F5));
  in.PushKeyDown(KeyCode::F5);  // a repeat while held is not a new press
  world.Frame();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::F5));
  in.PushKeyUp(KeyCode::F5);
  world.Frame();
  EXPECT_TRUE(in.GetKeyUp(KeyCode::F5));
  EXPECT_FALSE(in.GetKey(KeyCode::F5));
  EXPECT_FALSE(in.anyKeyDown());
}

TEST(InputPointer, ButtonStateAndTouchPhasesPerFrame) {
  World world;
  Input& in = world.Get<Input>();
  world.Frame();
  EXPECT_EQ(in.touchCount(), 0);

  in.PushPointerDown({10, 20});
  world.Frame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);

  world.Frame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

  in.PushPointerMove({15, 20});
  in.PushPointerMove({30, 50});
  world.Frame();
  Touch t = in.GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, (Vec2{30, 50}));
  // Both moves fall into one frame, so the delta spans them: from (10, 20) to (30, 50), not just
  // the last step from (15, 20).
  EXPECT_EQ(t.deltaPosition, (Vec2{20, 30}));
  EXPECT_EQ(in.mousePosition(), (Vec2{30, 50}));

  in.PushPointerUp({30, 50});
  world.Frame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // The ended touch is still readable in the release frame and leaves the count one frame later.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  world.Frame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(InputPointer, EventsWaitForTheNextFrameAndClearDropsThem) {
  World world;
  Input& in = world.Get<Input>();
  in.PushPointerDown({1, 1});
  EXPECT_EQ(in.queuedPointerEvents(), 1u);
  EXPECT_TRUE(in.pointerEvents().empty()) << "nothing happens between frames";
  // Clearing comes before the frame, so the queued press is never applied.
  in.Clear();
  world.Frame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
}

TEST(InputAccelerometer, ReadsWhatTheHostInjects) {
  World world;
  Input& in = world.Get<Input>();
  EXPECT_EQ(in.acceleration(), Vec3{});
  in.SetAcceleration({0.25f, -0.5f, -0.8f});
  // Read back without a frame in between.
  EXPECT_EQ(in.acceleration(), (Vec3{0.25f, -0.5f, -0.8f}));
}

}  // namespace
}  // namespace engine
