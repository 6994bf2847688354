// When routines end: their owner destroyed or switched off, stops from outside and from inside,
// and that their coroutine frames are freed each time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/routine/routine_test_support.hpp"

namespace engine {
namespace {

using routine_test::FrameMarker;
using routine_test::Journal;
using routine_test::kFrame;
using routine_test::Owner;

// Writes "tick N" each frame for `frames` frames, holding a marker in its frame.
Routine Ticker(Journal* j, int* freed, int frames) {
  // The marker is a local of the coroutine, so it counts up when the frame is destroyed, whether
  // the routine finished or was dropped while waiting. It exists only once the body has begun to
  // run.
  FrameMarker marker(freed);
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame();
    j->push_back("tick " + std::to_string(i + 1));
  }
}

Routine WaitThenWrite(Journal* j, int* freed, float seconds) {
  FrameMarker marker(freed);
  // Written inside StartRoutine, which runs the body up to its first wait. It appears even if the
  // owner is destroyed straight afterwards.
  j->push_back("started");
  co_await WaitSeconds(seconds);
  j->push_back("resumed");
}

// A hero under a parent, a component on the hero that owns the routines.
struct Scene {
  // Kept apart from the fixture so that the table tests can build a fresh scene for each row.
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* object = world.CreateGameObject("hero", parent->transform());
  Owner* owner = object->AddComponent<Owner>();
  Journal journal;
  int freed = 0;
};

class RoutineLifetimeTest : public ::testing::Test, protected Scene {
 protected:
  RoutineScheduler& routines() { return world.Get<RoutineScheduler>(); }
};

// The game's way to delay a call: a helper makes the routine, the caller starts it on itself.
Routine DelayToInvokeDo(std::function<void()> action, float seconds) {
  // The action is taken by value and so lives in the coroutine frame through the wait, after the
  // caller's temporary is gone.
  co_await WaitSeconds(seconds);
  action();
}

TEST_F(RoutineLifetimeTest, AHelperRoutineBelongsToTheComponentThatStartsIt) {
  Owner* other = world.CreateGameObject("other")->AddComponent<Owner>();
  // The helper knows nothing of an owner. StartRoutine ties the routine to the component it is
  // called on, so destroying the hero ends this one and spares the other.
  owner->StartRoutine(DelayToInvokeDo([&] { journal.push_back("hero's call"); }, 0.5f));
  other->StartRoutine(DelayToInvokeDo([&] { journal.push_back("other's call"); }, 0.5f));
  world.Destroy(object);
  world.RunFrames(40);
  EXPECT_EQ(journal, (Journal{"other's call"}));
}

TEST(RoutineLifetime, OwnerGoneBeforeTheWaitEndsNeverResumesAndFreesTheFrame) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> end;
  };
  // The rows differ in how and when the owner goes. In the last, destruction after 0.2 s falls
  // inside the 0.5 s wait, so the routine is still suspended at that point.
  const Case cases[] = {
      {"object destroyed", [](Scene& s) { s.world.Destroy(s.object); }},
      {"component destroyed", [](Scene& s) { s.world.Destroy(s.owner); }},
      {"parent destroyed", [](Scene& s) { s.world.Destroy(s.parent); }},
      {"object destroyed at once", [](Scene& s) { s.world.DestroyImmediate(s.object); }},
      {"object destroyed after a delay", [](Scene& s) { s.world.Destroy(s.object, 0.2f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.owner->StartRoutine(WaitThenWrite(&s.journal, &s.freed, 0.5f));
    c.end(s);
    s.world.RunFrames(60);
    EXPECT_EQ(s.journal, (Journal{"started"}));
    // Exactly one: zero would be a leaked frame, two a frame freed twice.
    EXPECT_EQ(s.freed, 1);
    EXPECT_EQ(s.world.Get<RoutineScheduler>().routineCount(), 0u);
  }
}

TEST_F(RoutineLifetimeTest, DestructionFreesTheFrameBeforeTheOwnerGoes) {
  owner->StartRoutine(WaitThenWrite(&journal, &freed, 5.0f));
  world.Destroy(object);
  EXPECT_EQ(freed, 0) << "the object lives to the end of the frame";
  world.Frame(kFrame);
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, AnOwnerDestroyedAfterTheRoutinesPhaseTakesItsFramesAlong) {
  owner->StartRoutine(WaitThenWrite(&journal, &freed, 5.0f));
  owner->Invoke("Later", 5.0f, [] {});
  // LateUpdate comes after the routines' phase, so no later pass in this frame can clear up. The
  // frame and the delayed call have to go with the component itself.
  owner->onLateUpdate = [&] { world.Destroy(object); };
  world.Frame(kFrame);
  EXPECT_EQ(freed, 1) << "freed with the component at the frame end, not a frame later";
  EXPECT_EQ(routines().routineCount(), 0u);
  EXPECT_EQ(routines().delayedCalls().pendingCount(), 0u);
}

TEST_F(RoutineLifetimeTest, SwitchingTheObjectOffEndsItForGood) {
  // The second round switches off only the parent. The hero is then inactive through its parent,
  // and that must end the routine just the same.
  for (GameObject* switched : {object, parent}) {
    SCOPED_TRACE(switched->name());
    journal.clear();
    freed = 0;
    object->SetActive(true);
    parent->SetActive(true);
    owner->StartRoutine(Ticker(&journal, &freed, 10));
    world.Frame(kFrame);
    switched->SetActive(false);
    world.Frame(kFrame);
    EXPECT_EQ(freed, 1) << "its frame goes at the next look";
    switched->SetActive(true);
    world.RunFrames(5);
    EXPECT_EQ(journal, (Journal{"tick 1"})) << "switching back on does not revive it";
  }
}

TEST_F(RoutineLifetimeTest, AConditionIsNotAskedOnceItsOwnerIsSwitchedOff) {
  int asked = 0;
  // The condition is passed as a parameter because parameters are copied into the coroutine frame.
  // A lambda's captures stay in the closure object and would dangle if that went first.
  auto wait = [](std::function<bool()> condition) -> Routine { co_await WaitUntil(std::move(condition)); };
  // Stays false for the whole test, so the count shows one question per frame: two after two
  // frames, and no more once the object is off.
  owner->StartRoutine(wait([&] { return ++asked > 100; }));
  world.RunFrames(2);
  EXPECT_EQ(asked, 2);
  object->SetActive(false);
  world.RunFrames(2);
  EXPECT_EQ(asked, 2);
}

TEST_F(RoutineLifetimeTest, AConditionThatEndsItsOwnRoutineIsNotDestroyedWhileItRuns) {
  struct Case {
    const char* what;
    void (*end)(Scene&);
  };
  // The condition is held in the coroutine frame, so freeing that frame from within the condition
  // would destroy the very function being executed. Each row tries to cause this in a different
  // way.
  const Case cases[] = {
      {"stops its owner's routines", [](Scene& s) { s.owner->StopAllRoutines(); }},
      {"switches its owner off", [](Scene& s) { s.object->SetActive(false); }},
      {"destroys its owner at once", [](Scene& s) { s.world.DestroyImmediate(s.object); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto wait = [](std::function<bool()> condition, int* f) -> Routine {
      FrameMarker marker(f);
      co_await WaitUntil(std::move(condition));
    };
    s.owner->StartRoutine(wait(
        [&s, &c] {
          c.end(s);
          // Read after the routine has been ended but before the condition returns. The frame must
          // still exist here and go only afterwards, as the final count of 1 checks.
          s.journal.push_back(s.freed == 0 ? "condition intact" : "condition freed while running");
          return true;
        },
        &s.freed));
    s.world.RunFrames(2);
    EXPECT_EQ(s.journal, (Journal{"condition intact"}));
    EXPECT_EQ(s.freed, 1);
  }
}

TEST_F(RoutineLifetimeTest, SwitchedOffAndOnWithinAFrameStillEnds) {
  owner->StartRoutine(Ticker(&journal, &freed, 10));
  // A check of the active state made at the next frame would find the object on again. The
  // switch-off itself has to mark the routine as ended.
  object->SetActive(false);
  object->SetActive(true);
  world.RunFrames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, DisablingTheComponentDoesNotStopIt) {
  owner->StartRoutine(Ticker(&journal, &freed, 2));
  owner->SetEnabled(false);
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"tick 1", "tick 2"}));
  // This frame is freed because the routine ran to its end, not because the component was
  // disabled.
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, ADisabledComponentMayStartRoutines) {
  owner->SetEnabled(false);
  // StartRoutine returns 0 when it refuses, so any other value means the routine was accepted.
  EXPECT_NE(owner->StartRoutine(Ticker(&journal, &freed, 1)), 0u);
  world.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"tick 1"}));
}

TEST_F(RoutineLifetimeTest, StartingOnAnInactiveOrDestroyedOwnerIsRefused) {
  LogCapture capture(world.log());
  parent->SetActive(false);
  // The count stays 0 although the frame is freed, because the body never ran and its marker was
  // never made.
  EXPECT_EQ(owner->StartRoutine(WaitThenWrite(&journal, &freed, 0.1f)), 0u);
  EXPECT_TRUE(journal.empty()) << "the body never runs";
  EXPECT_EQ(freed, 0) << "its frame is freed unrun";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(capture.lines()[0].text.find("'hero'"), std::string::npos);

  parent->SetActive(true);
  // No frame runs between this and the next call, so the refusal must come as soon as the
  // component is marked for destruction.
  world.Destroy(owner);
  EXPECT_EQ(owner->StartRoutine(WaitThenWrite(&journal, &freed, 0.1f)), 0u);
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineLifetimeTest, ARoutineStartedByAComponentDestroyedThatFrameStopsAtItsFirstWait) {
  // The routine starts during Update and its object is marked for destruction in the same
  // callback. It must not reach "tick 1", in this frame or any later one.
  owner->onUpdate = [&] {
    owner->StartRoutine(Ticker(&journal, &freed, 3));
    world.Destroy(object);
    owner->onUpdate = nullptr;
  };
  world.RunFrames(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, ARoutineDestroyingItsOwnObjectRunsOnToItsNextWait) {
  auto selfDestruct = [](World* w, GameObject* o, Journal* j, int* f) -> Routine {
    FrameMarker marker(f);
    co_await NextFrame();
    // A coroutine gives up control only where it suspends, so the line after Destroy still runs.
    // The routine is then dropped at its next wait and "resumed" is never written.
    w->Destroy(o);
    j->push_back("still running after Destroy");
    co_await NextFrame();
    j->push_back("resumed");
  };
  owner->StartRoutine(selfDestruct(&world, object, &journal, &freed));
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"still running after Destroy"}));
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, ARoutineDestroyingItsOwnerAtOnceIsFreedWhenItSuspends) {
  auto selfDestruct = [](World* w, GameObject* o, Journal* j, int* f) -> Routine {
    FrameMarker marker(f);
    co_await NextFrame();
    // Freeing a coroutine that is not suspended is undefined behaviour, and the parameters used in
    // the next line live in its frame. The scheduler therefore has to put off the release until
    // the body suspends.
    w->DestroyImmediate(o);  // the component is gone; this frame must not be
    j->push_back(*f == 0 ? "frame intact" : "frame freed while running");
    co_await NextFrame();
    j->push_back("resumed");
  };
  owner->StartRoutine(selfDestruct(&world, object, &journal, &freed));
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"frame intact"}));
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, StopAllRoutinesFromInsideOneEndsThemAllAtTheirNextSuspension) {
  Owner* other = world.CreateGameObject("other")->AddComponent<Owner>();
  Journal otherJournal;
  int otherFreed = 0;
  auto stopper = [](Owner* o, Journal* j, int* f) -> Routine {
    FrameMarker marker(f);
    co_await NextFrame();
    o->StopAllRoutines();
    // The ticker is suspended, so the stop frees it at once and the count is 1. The stopper is
    // running and keeps its frame until its next wait, which brings the count to 2.
    j->push_back(*f == 1 ? "running on after the stop" : "frame freed too early");
    co_await NextFrame();
    j->push_back("resumed after the stop");
  };
  // Started before the stopper, so it is resumed first and writes "tick 1" before the stop in that
  // same frame.
  owner->StartRoutine(Ticker(&journal, &freed, 5));
  owner->StartRoutine(stopper(owner, &journal, &freed));
  other->StartRoutine(Ticker(&otherJournal, &otherFreed, 3));
  world.RunFrames(4);
  EXPECT_EQ(journal, (Journal{"tick 1", "running on after the stop"}));
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(otherJournal, (Journal{"tick 1", "tick 2", "tick 3"})) << "another component's routines go on";
  EXPECT_EQ(routines().routineCount(), 0u);
}

TEST_F(RoutineLifetimeTest, StopAllRoutinesFromANestedRoutineEndsTheWholeChain) {
  auto inner = [](Owner* o, Journal* j) -> Routine {
    co_await NextFrame();
    o->StopAllRoutines();
    j->push_back("inner goes on");
    co_await NextFrame();
    j->push_back("inner resumed");
  };
  // This closure keeps a copy of inner outside the coroutine frame, so it has to outlive the
  // routine. As a local of the test it does.
  auto outer = [inner](Owner* o, Journal* j, int* f) -> Routine {
    FrameMarker marker(f);
    // Only outer is started on the component, and inner runs as part of it. Stopping from inside
    // inner must end both, or outer would resume once inner was done.
    co_await inner(o, j);
    j->push_back("outer resumed");
  };
  owner->StartRoutine(outer(owner, &journal, &freed));
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"inner goes on"}));
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineLifetimeTest, StopRoutineEndsOnlyThatRoutineOfThatComponent) {
  Owner* other = world.CreateGameObject("other")->AddComponent<Owner>();
  Journal a, b;
  RoutineId first = owner->StartRoutine(Ticker(&a, &freed, 3));
  owner->StartRoutine(Ticker(&b, &freed, 3));
  // An id works only through the component that started the routine, so this has no effect and the
  // ticker still writes "tick 1".
  other->StopRoutine(first);  // not its routine
  world.Frame(kFrame);
  owner->StopRoutine(first);
  EXPECT_EQ(freed, 1) << "stopped from outside, the frame goes at once";
  EXPECT_FALSE(routines().IsRunning(first));
  // Stopping an id that has already ended, or the refused id 0, does nothing.
  owner->StopRoutine(first);
  owner->StopRoutine(0);
  world.RunFrames(3);
  EXPECT_EQ(a, (Journal{"tick 1"}));
  EXPECT_EQ(b, (Journal{"tick 1", "tick 2", "tick 3"}));
}

TEST_F(RoutineLifetimeTest, StoppingItselfFromInside) {
  // The id is not known until StartRoutine returns, so the routine reads it through a pointer. By
  // then its first run has stopped at NextFrame, and the variable is set before the pointer is
  // read.
  RoutineId self = 0;
  auto stopSelf = [](Owner* o, RoutineId* id, Journal* j) -> Routine {
    co_await NextFrame();
    o->StopRoutine(*id);
    j->push_back("to the next wait");
    co_await NextFrame();
    j->push_back("resumed");
  };
  self = owner->StartRoutine(stopSelf(owner, &self, &journal));
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"to the next wait"}));
}

TEST_F(RoutineLifetimeTest, FinishedRoutinesAreFreedAndTheirSlotsReused) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) owner->StartRoutine(Ticker(&journal, &freed, 2));
    // Two frames finish the tickers and the third is spare. The next round then starts with every
    // earlier routine gone, and three rounds of 50 give the 150 below.
    world.RunFrames(3);
  }
  EXPECT_EQ(freed, 150);
  EXPECT_EQ(routines().routineCount(), 0u);
}

TEST_F(RoutineLifetimeTest, TheWorldGoingFreesWaitingFrames) {
  {
    World w;
    Owner* o = w.CreateGameObject("o")->AddComponent<Owner>();
    o->StartRoutine(WaitThenWrite(&journal, &freed, 100.0f));
    o->StartRoutine(WaitThenWrite(&journal, &freed, 100.0f));
    w.Frame(kFrame);
  }
  EXPECT_EQ(freed, 2);
}

}  // namespace
}  // namespace engine
