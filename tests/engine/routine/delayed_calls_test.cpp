// Named delayed calls: Invoke, CancelInvoke, CancelAllInvokes, IsInvoking.
#include "engine/routine/delayed_calls.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/routine/routine_test_support.hpp"

namespace engine {
namespace {

using routine_test::Journal;
using routine_test::kFrame;
using routine_test::Owner;

class DelayedCallsTest : public ::testing::Test {
 protected:
  // The initializers run in this order and each needs the one before: the object comes from the
  // world, the component from the object.
  World world;
  GameObject* object = world.CreateGameObject("hero");
  Owner* owner = object->AddComponent<Owner>();
  Journal journal;

  std::function<void()> Note(std::string text) {
    // The text is moved into the closure, so it lives as long as the scheduled call does.
    return [this, text = std::move(text)] { journal.push_back(text); };
  }
};

TEST_F(DelayedCallsTest, RunsOnceItsScaledDelayHasPassed) {
  struct Case {
    float scale;
    float delay;
    int frame;  // the frame in which it runs, 0.1 s frames
  };
  // A call runs in the first frame whose scaled time reaches its delay. At scale 0.5 a 0.1 s frame
  // adds 0.05, so a delay of 1 needs 20 frames. At scale 4 it adds 0.4, which gives 0.8 after two
  // frames and 1.2 after three. Zero and negative delays run in the next frame, not inside Invoke.
  const Case cases[] = {{1.0f, 1.0f, 10}, {0.5f, 1.0f, 20}, {4.0f, 1.0f, 3}, {1.0f, 0.0f, 1}, {1.0f, -1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + ", delay " + std::to_string(c.delay));
    // A new world for each row starts the frame count afresh and keeps one row's time scale out of
    // the next.
    World w;
    Owner* o = w.CreateGameObject("o")->AddComponent<Owner>();
    w.SetTimeScale(c.scale);
    int ranIn = 0;
    o->Invoke("Fire", c.delay, [&] { ranIn = w.time().frameCount; });
    EXPECT_TRUE(o->IsInvoking("Fire"));
    // Runs well past the latest expected frame, 20. A second run of the call would overwrite ranIn
    // and fail the check.
    for (int i = 0; i < 40; ++i) w.Frame(0.1);
    EXPECT_EQ(ranIn, c.frame);
    EXPECT_FALSE(o->IsInvoking("Fire"));
  }
}

TEST_F(DelayedCallsTest, NeverRunsAtTimeScaleZero) {
  world.SetTimeScale(0.0f);
  owner->Invoke("Fire", 0.5f, Note("fired"));
  // Scaled time stands still at scale zero, so however many frames pass the call stays pending and
  // is not dropped.
  world.RunFrames(500);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(owner->IsInvoking("Fire"));
}

TEST_F(DelayedCallsTest, RunsInTheRoutinesPhase) {
  world.SetFixedDeltaTime(1.0f);
  // With a journal set, the component notes its own callbacks there, which shows the call's place
  // between them.
  owner->journal = &journal;
  owner->Invoke("Fire", 0.0f, Note("fired"));
  world.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"Update", "fired", "LateUpdate"}));
}

TEST_F(DelayedCallsTest, TheSameNameTwiceRunsTwiceAndCancelTakesBoth) {
  owner->Invoke("Fire", 0.1f, Note("first"));
  owner->Invoke("Fire", 0.2f, Note("second"));
  owner->Invoke("Other", 0.2f, Note("other"));
  // Time is now 0.15, past the first delay of 0.1 but short of 0.2. The next frame brings it to
  // 0.25 and makes the other two due together.
  world.Frame(0.15);
  EXPECT_EQ(journal, (Journal{"first"}));
  EXPECT_TRUE(owner->IsInvoking("Fire")) << "the second is still pending";
  world.Frame(0.1);
  EXPECT_EQ(journal, (Journal{"first", "second", "other"}));

  journal.clear();
  owner->Invoke("Fire", 0.1f, Note("first"));
  owner->Invoke("Fire", 0.2f, Note("second"));
  owner->Invoke("Other", 0.2f, Note("other"));
  // Cancelling goes by name and takes every pending call of that name, while "Other" keeps its
  // place.
  owner->CancelInvoke("Fire");
  EXPECT_FALSE(owner->IsInvoking("Fire"));
  EXPECT_TRUE(owner->IsInvoking("Other"));
  world.RunFrames(30);
  EXPECT_EQ(journal, (Journal{"other"}));
}

TEST_F(DelayedCallsTest, CancelAllInvokesTouchesOnlyItsComponent) {
  // A second component of the same type on the same object, so the test shows that names belong to
  // the component and not to the object.
  Owner* other = object->AddComponent<Owner>();
  owner->Invoke("A", 0.1f, Note("a"));
  owner->Invoke("B", 0.1f, Note("b"));
  other->Invoke("A", 0.1f, Note("other a"));
  owner->CancelAllInvokes();
  EXPECT_FALSE(owner->IsInvoking("A"));
  EXPECT_TRUE(other->IsInvoking("A"));
  other->CancelInvoke("B");  // another component's name: nothing to cancel
  world.RunFrames(10);
  EXPECT_EQ(journal, (Journal{"other a"}));
}

TEST_F(DelayedCallsTest, DueCallsRunByDueTimeThenBySchedulingOrder) {
  owner->Invoke("late", 0.3f, Note("late"));
  owner->Invoke("early", 0.1f, Note("early"));
  owner->Invoke("tie 1", 0.2f, Note("tie 1"));
  owner->Invoke("tie 2", 0.2f, Note("tie 2"));
  // One long frame makes all four due at once. They were scheduled with "late" first, so the
  // expected order can only come from sorting by due time, with ties left in scheduling order.
  world.Frame(0.5);
  EXPECT_EQ(journal, (Journal{"early", "tie 1", "tie 2", "late"}));
}

TEST_F(DelayedCallsTest, OwnerDestroyedOrSwitchedOffDropsItsCalls) {
  struct Case {
    const char* what;
    void (*end)(World&, GameObject*, Owner*);
  };
  const Case cases[] = {
      {"object destroyed", [](World& w, GameObject* o, Owner*) { w.Destroy(o); }},
      {"component destroyed", [](World& w, GameObject*, Owner* c) { w.Destroy(c); }},
      {"object switched off", [](World&, GameObject* o, Owner*) { o->SetActive(false); }},
      {"object switched off and on", [](World&, GameObject* o, Owner*) {
         o->SetActive(false);
         // Switching back on before any frame has run must not bring the call back.
         o->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    GameObject* o = w.CreateGameObject("o");
    Owner* own = o->AddComponent<Owner>();
    int runs = 0;
    own->Invoke("Fire", 0.1f, [&] { ++runs; });
    c.end(w, o, own);
    // After some rows the component may already be gone, so only a live one is asked.
    if (own->alive()) {
      EXPECT_FALSE(own->IsInvoking("Fire"));
    }
    w.RunFrames(30);
    EXPECT_EQ(runs, 0);
    // Checks that the entry itself has left the queue, since a call that was merely skipped would
    // still be counted.
    EXPECT_EQ(w.Get<RoutineScheduler>().delayedCalls().pendingCount(), 0u);
  }
}

TEST_F(DelayedCallsTest, DisablingTheComponentKeepsItsCalls) {
  owner->Invoke("Fire", 0.1f, Note("fired"));
  // Unlike switching the object off, clearing the component's enabled flag leaves its pending
  // calls alone.
  owner->SetEnabled(false);
  world.RunFrames(10);
  EXPECT_EQ(journal, (Journal{"fired"}));
}

TEST_F(DelayedCallsTest, InvokeOnAnInactiveObjectIsRefused) {
  LogCapture capture(world.log());
  object->SetActive(false);
  owner->Invoke("Fire", 0.1f, Note("fired"));
  EXPECT_FALSE(owner->IsInvoking("Fire"));
  EXPECT_TRUE(capture.Contains("Invoke"));
  // The call was refused when it was made, not put aside, so activating the object later does not
  // run it.
  object->SetActive(true);
  world.RunFrames(10);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DelayedCallsTest, ACallMayRescheduleItselfAndCancelOthersDueWithIt) {
  int repeats = 0;
  // A std::function, because the body has to name itself in order to schedule itself again.
  std::function<void()> repeat = [&] {
    ++repeats;
    EXPECT_FALSE(owner->IsInvoking("Repeat")) << "a running call is no longer pending";
    // With no delay the new call is due at once. Running it in the same pass would use up all
    // three repeats in one frame.
    if (repeats < 3) owner->Invoke("Repeat", 0.0f, repeat);
  };
  owner->Invoke("Repeat", 0.1f, repeat);
  // Both calls are due at the same moment and this one was scheduled first. The cancel must
  // therefore reach a call that is already due in the current pass.
  owner->Invoke("Canceller", 0.1f, [&] { owner->CancelInvoke("Victim"); });
  owner->Invoke("Victim", 0.1f, Note("victim ran"));
  world.Frame(0.1);
  EXPECT_EQ(repeats, 1) << "rescheduled with no delay, it waits for the next frame";
  world.Frame(kFrame);
  EXPECT_EQ(repeats, 2);
  world.RunFrames(5);
  EXPECT_EQ(repeats, 3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DelayedCallsTest, AThrowingCallIsLoggedAndTheOthersRun) {
  LogCapture capture(world.log());
  // Scheduled before "Good", so the exception is thrown while another due call is still waiting
  // its turn.
  owner->Invoke("Bad", 0.1f, [] { throw std::runtime_error("bad call"); });
  owner->Invoke("Good", 0.1f, Note("good"));
  world.Frame(0.2);
  EXPECT_TRUE(capture.Contains("bad call"));
  EXPECT_TRUE(capture.Contains("'Bad'"));
  EXPECT_EQ(journal, (Journal{"good"}));
}

}  // namespace
}  // namespace engine
