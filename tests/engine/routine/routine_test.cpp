// Starting routines, each kind of wait, nesting and exceptions.
#include "engine/routine/routine.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/routine/routine_test_support.hpp"

namespace engine {
namespace {

using routine_test::FrameMarker;
using routine_test::Journal;
using routine_test::kFrame;
using routine_test::Owner;

class RoutineTest : public ::testing::Test {
 protected:
  // Member order matters: object is created from world and owner from object in these
  // initializers. The hooks of owner stay silent until a test points owner->journal at journal.
  World world;
  GameObject* object = world.CreateGameObject("hero");
  Owner* owner = object->AddComponent<Owner>();
  Journal journal;

  // Runs frames until `done` holds or `limit` frames passed; returns the frames run.
  int FramesUntil(const std::function<bool()>& done, int limit, double delta = kFrame) {
    // The condition is asked after a frame has run, so one that already holds still costs a frame
    // and gives 1. The count starts anew with each call, and -1 means the limit ran out first.
    for (int i = 1; i <= limit; ++i) {
      world.Frame(delta);
      if (done()) return i;
    }
    return -1;
  }
};

// The wait is taken by value because the routine starts lazily: a reference to a temporary such as
// WaitSeconds(1.0f) would dangle by the time the body first runs. The journal is held by pointer
// and has to outlive the routine.
Routine WriteAround(Journal* j, RoutineWait wait) {
  j->push_back("before");
  co_await std::move(wait);
  j->push_back("after");
}

// The flag is written after the wait, so it stays false both while the wait lasts and when the
// wait ends in an exception.
Routine Flag(bool* done, RoutineWait wait) {
  co_await std::move(wait);
  *done = true;
}

TEST_F(RoutineTest, NothingRunsUntilStartedThenRunsToTheFirstWait) {
  Routine routine = WriteAround(&journal, WaitSeconds(1.0f));
  EXPECT_TRUE(journal.empty()) << "a routine starts lazily";
  // The move hands the coroutine over, which leaves the local handle invalid; from here the test
  // follows the routine by its id.
  RoutineId id = owner->StartRoutine(std::move(routine));
  EXPECT_NE(id, 0u);
  EXPECT_EQ(journal, (Journal{"before"})) << "StartRoutine runs it up to its first suspension";
  EXPECT_FALSE(routine.valid());
  EXPECT_TRUE(world.Get<RoutineScheduler>().IsRunning(id));
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsEndsInsideStartRoutine) {
  int freed = 0;
  // The lambda takes what it needs as parameters, which are copied into the coroutine frame.
  // Captures would stay in the lambda object and dangle if that object died before the routine
  // resumed.
  auto body = [](Journal* j, int* f) -> Routine {
    FrameMarker marker(f);
    j->push_back("ran");
    // Without a wait in the body, this statement is what makes the lambda a coroutine.
    co_return;
  };
  RoutineId id = owner->StartRoutine(body(&journal, &freed));
  EXPECT_NE(id, 0u);
  EXPECT_EQ(journal, (Journal{"ran"}));
  EXPECT_EQ(freed, 1) << "a finished routine's frame is freed at once";
  EXPECT_FALSE(world.Get<RoutineScheduler>().IsRunning(id));
  EXPECT_EQ(world.Get<RoutineScheduler>().routineCount(), 0u);
}

// Scaled seconds: the frame in which the wait ends, by time scale and frame length.
TEST_F(RoutineTest, SecondsWaitFollowsTheTimeScale) {
  struct Case {
    float scale;
    double delta;
    float seconds;
    int frames;  // the frame, counted from the start, in which it resumes
    double realSeconds;
  };
  // A frame adds delta * scale of game time. With scale 0.5 and delta 0.1 that is 0.05 s, so a
  // 0.25 s wait ends in frame 5, after 0.5 s of real time.
  const Case cases[] = {
      {1.0f, kFrame, 1.0f, 60, 1.0},
      {0.1f, kFrame, 1.0f, 600, 10.0},  // a second of game time takes ten of real time
      {1.0f, 0.1, 1.0f, 10, 1.0},       // ten 0.1 s frames reach 1 s, though their double sum falls short
      {2.0f, 0.1, 1.0f, 5, 0.5},
      {0.5f, 0.1, 0.25f, 5, 0.5},
      {1.0f, kFrame, 0.0f, 1, kFrame},  // over in the next frame, never the same one
      {1.0f, kFrame, -3.0f, 1, kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + ", " + std::to_string(c.seconds) + " s");
    // A new world for each case starts the real-time clock from zero, so its reading at the end is
    // the length of the wait.
    World w;
    Owner* o = w.CreateGameObject("o")->AddComponent<Owner>();
    w.SetTimeScale(c.scale);
    bool done = false;
    o->StartRoutine(Flag(&done, WaitSeconds(c.seconds)));
    int frames = 0;
    // The cap turns a wait that does not end into a failed comparison instead of a hang; the
    // longest case needs 600 frames.
    while (!done && frames < 10000) {
      w.Frame(c.delta);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NEAR(w.time().realtimeSinceStartup, c.realSeconds, 1e-9);
  }
}

TEST_F(RoutineTest, SecondsWaitNeverEndsAtTimeScaleZero) {
  world.SetTimeScale(0.0f);
  bool done = false;
  owner->StartRoutine(Flag(&done, WaitSeconds(0.5f)));
  // 3000 frames are 50 s of real time, a hundred times the wait, yet they add no game time.
  EXPECT_EQ(FramesUntil([&] { return done; }, 3000), -1);
  world.SetTimeScale(1.0f);
  // The frozen frames counted for nothing: the full 0.5 s is still due, which is 30 frames of 1/60
  // s.
  EXPECT_EQ(FramesUntil([&] { return done; }, 100), 30) << "it goes on once time runs again";
}

// The wait ends in the first frame whose game time reaches start + seconds, from any start.
TEST_F(RoutineTest, SecondsWaitEndsAtTheFirstFrameReachingItsDeadline) {
  // At scale 0.75 a frame adds 0.0125 s, so 0.1, 0.35 and 2 s fall nominally on a frame's edge
  // (frames 8, 28 and 160), where rounding decides. A third of a second falls between frames 26
  // and 27.
  const float durations[] = {0.1f, 0.35f, 1.0f / 3.0f, 2.0f};
  for (int startFrame : {0, 7, 61}) {
    for (float seconds : durations) {
      SCOPED_TRACE(std::to_string(startFrame) + " + " + std::to_string(seconds));
      World w;
      Owner* o = w.CreateGameObject("o")->AddComponent<Owner>();
      w.SetTimeScale(0.75f);
      for (int i = 0; i < startFrame; ++i) w.Frame(kFrame);
      const double deadline = static_cast<double>(w.time().time) + seconds;
      bool done = false;
      o->StartRoutine(Flag(&done, WaitSeconds(seconds)));
      double before = w.time().time;
      while (!done) {
        // After the loop this holds the game time of the frame before the one that resumed the
        // routine. Together the two checks below pin the end to the first frame at or past the
        // deadline, neither later nor earlier.
        before = w.time().time;
        w.Frame(kFrame);
      }
      EXPECT_GE(static_cast<double>(w.time().time), deadline);
      EXPECT_LT(before, deadline);
    }
  }
}

TEST_F(RoutineTest, RealSecondsWaitIgnoresTheTimeScale) {
  // Ten frames of 0.1 s make the real second at each scale. If the wait used game time, scale 4
  // would end it in frame 3 (0.4, 0.8, 1.2) and scale 0 would hold it for good.
  for (float scale : {0.0f, 0.1f, 1.0f, 4.0f}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    World w;
    Owner* o = w.CreateGameObject("o")->AddComponent<Owner>();
    w.SetTimeScale(scale);
    bool done = false;
    o->StartRoutine(Flag(&done, WaitRealSeconds(1.0f)));
    int frames = 0;
    while (!done && frames < 100) {
      w.Frame(0.1);
      ++frames;
    }
    EXPECT_EQ(frames, 10);
  }
}

TEST_F(RoutineTest, NextFrameResumesBetweenUpdateAndLateUpdateOfTheNextFrame) {
  world.SetFixedDeltaTime(1.0f);  // no fixed steps in the way
  owner->journal = &journal;
  owner->onUpdate = [&] {
    // The frame check keeps the second Update from starting another routine. Starting in Update
    // puts the wait ahead of the Routines phase of the same frame, which must not end it: "after"
    // has to come behind the second Update.
    if (world.time().frameCount == 1) owner->StartRoutine(WriteAround(&journal, NextFrame()));
  };
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"Update", "before", "LateUpdate", "Update", "after", "LateUpdate"}));
}

TEST_F(RoutineTest, NextFrameAdvancesOneFrameEachTime) {
  // The first entry is 0 because StartRoutine runs the body before any frame. Frames 1 and 2 add
  // theirs, and in frame 3 the loop ends without writing; the other two frames would expose an
  // extra entry.
  auto counter = [](World* w, Journal* j) -> Routine {
    for (int i = 0; i < 3; ++i) {
      j->push_back(std::to_string(w->time().frameCount));
      co_await NextFrame();
    }
  };
  owner->StartRoutine(counter(&world, &journal));
  world.RunFrames(5);
  EXPECT_EQ(journal, (Journal{"0", "1", "2"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileResumeInTheFrameTheConditionTurns) {
  bool open = false;
  bool untilDone = false, whileDone = false;
  // The conditions hold a reference to `open` and are asked in later frames, so the variable has
  // to live as long as the routines wait.
  owner->StartRoutine(Flag(&untilDone, WaitUntil([&] { return open; })));
  owner->StartRoutine(Flag(&whileDone, WaitWhile([&] { return !open; })));
  world.RunFrames(10);
  EXPECT_FALSE(untilDone);
  EXPECT_FALSE(whileDone);
  owner->onUpdate = [&] { open = true; };  // Update runs before the Routines phase
  world.Frame(kFrame);
  EXPECT_TRUE(untilDone);
  EXPECT_TRUE(whileDone);
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueStillWaitsForTheNextFrame) {
  bool done = false;
  owner->StartRoutine(Flag(&done, WaitUntil([] { return true; })));
  EXPECT_FALSE(done);
  world.Frame(kFrame);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitFixedStepResumesAfterTheFixedUpdatesOfTheNextStep) {
  // 1/60 s is about 0.0167 s: one step of 0.01 fits and the rest is too short for a second.
  world.SetFixedDeltaTime(0.01f);  // one step in a 1/60 s frame
  owner->journal = &journal;
  bool inFixedStep = false;
  auto afterStep = [](World* w, Journal* j, bool* fixed) -> Routine {
    // The clock is read right after the resumption, from inside the routine, so the flag shows
    // that the step is still in progress and Update has not begun.
    co_await WaitFixedStep();
    *fixed = w->time().inFixedStep;
    j->push_back("after fixed step");
  };
  owner->StartRoutine(afterStep(&world, &journal, &inFixedStep));
  world.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"FixedUpdate", "after fixed step", "Update", "LateUpdate"}));
  EXPECT_TRUE(inFixedStep);
}

TEST_F(RoutineTest, WaitFixedStepFromFixedUpdateResumesAfterThatStep) {
  // 0.1 / 0.04 is 2.5, so the frame runs two steps and leaves 0.02 s over.
  world.SetFixedDeltaTime(0.04f);  // two steps in a 0.1 s frame
  owner->journal = &journal;
  int steps = 0;
  owner->onFixedUpdate = [&] {
    // Only the first step starts a routine. Its "after" must stand before the second FixedUpdate,
    // which shows that the wait ends with the step it began in and not with the following one.
    if (++steps == 1) owner->StartRoutine(WriteAround(&journal, WaitFixedStep()));
  };
  world.Frame(0.1);
  EXPECT_EQ(journal, (Journal{"FixedUpdate", "before", "after", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(RoutineTest, WaitFixedStepNeverEndsWithoutFixedSteps) {
  world.SetTimeScale(0.0f);
  bool done = false;
  owner->StartRoutine(Flag(&done, WaitFixedStep()));
  world.RunFrames(200);
  EXPECT_FALSE(done);
  world.SetTimeScale(1.0f);
  // This test leaves the step length at its default, so it asks for an end within five frames
  // rather than in an exact one.
  EXPECT_NE(FramesUntil([&] { return done; }, 5), -1);
}

// The tag is taken by value so that the string lives in the coroutine frame. For "third" the
// temporary argument is gone before the body first runs.
Routine Inner(Journal* j, std::string tag) {
  j->push_back(tag + " begins");
  co_await NextFrame();
  j->push_back(tag + " ends");
}

Routine Outer(World* w, Journal* j) {
  j->push_back("outer begins");
  // The outer routine continues in the same frame in which the inner one ends. Frame 1 ends
  // "inner" and begins "second", frame 2 ends that and begins "third", and frame 3 ends "third"
  // and the outer routine.
  co_await Inner(j, "inner");
  j->push_back("outer resumes in frame " + std::to_string(w->time().frameCount));
  co_await Inner(j, "second");
  // Creating the routine does not run it; "third begins" is written at the first await. It has a
  // name here so that it can be awaited twice.
  Routine ready = Inner(j, "third");
  co_await ready;
  co_await ready;  // an awaited routine that already ended continues at once
  j->push_back("outer ends");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheOuterOneInOrder) {
  owner->StartRoutine(Outer(&world, &journal));
  EXPECT_EQ(journal, (Journal{"outer begins", "inner begins"}));
  world.RunFrames(4);
  EXPECT_EQ(journal, (Journal{"outer begins", "inner begins", "inner ends", "outer resumes in frame 1", "second begins",
                              "second ends", "third begins", "third ends", "outer ends"}));
  EXPECT_EQ(world.Get<RoutineScheduler>().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineStartedFromARoutineRunsOnItsOwn) {
  auto child = [](Journal* j) -> Routine {
    j->push_back("child");
    co_await NextFrame();
    j->push_back("child again");
  };
  // The copy of `child` lives in the `parent` lambda, not in the coroutine frame, so `parent` must
  // stay alive until the body has used it.
  auto parent = [child](Owner* o, Journal* j) -> Routine {
    j->push_back("parent");
    // The child runs to its first wait inside this call, hence "child" before "started". Without
    // co_await the parent does not wait for the child's end.
    RoutineId id = o->StartRoutine(child(j));
    j->push_back(id != 0 ? "started" : "refused");
    co_await WaitSeconds(10.0f);
    j->push_back("parent again");
  };
  owner->StartRoutine(parent(owner, &journal));
  world.RunFrames(2);
  EXPECT_EQ(journal, (Journal{"parent", "child", "started", "child again"}));
  // The child ended in frame 1; the one left is the parent in its ten-second wait.
  EXPECT_EQ(world.Get<RoutineScheduler>().routineCount(), 1u);
}

// rightAway chooses where the exception arises: inside StartRoutine, or in a later frame when the
// scheduler resumes the routine. The marker counts the unwinding in both cases.
Routine Throws(Journal* j, int* freed, bool rightAway) {
  FrameMarker marker(freed);
  if (!rightAway) co_await NextFrame();
  j->push_back("throwing");
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnEngineError) {
  LogCapture capture(world.log());
  int freed = 0;
  bool other = false;
  RoutineId id = owner->StartRoutine(Throws(&journal, &freed, false));
  // This routine is due in the same frame as the throwing one and was started after it, so it
  // shows that the exception does not stop the others.
  owner->StartRoutine(Flag(&other, NextFrame()));
  world.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"throwing"}));
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(capture.lines().front().level, LogLevel::Error);
  EXPECT_EQ(capture.lines().front().source, LogSource::Engine);
  EXPECT_EQ(freed, 1);
  EXPECT_FALSE(world.Get<RoutineScheduler>().IsRunning(id));
  EXPECT_TRUE(other) << "the frame goes on";

  RoutineId early = owner->StartRoutine(Throws(&journal, &freed, true));
  // A nonzero id says that the routine was started, not that it is still running.
  EXPECT_NE(early, 0u) << "an exception before the first wait ends it inside StartRoutine";
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineReachesTheAwaitingOne) {
  LogCapture capture(world.log());
  int freed = 0;
  auto catching = [](Journal* j, int* f) -> Routine {
    try {
      // The exception is rethrown here, out of the co_await, so an ordinary try block catches it.
      // Since it does not leave the outer routine, nothing is logged.
      co_await Throws(j, f, false);
    } catch (const std::runtime_error& e) {
      j->push_back(std::string("caught ") + e.what());
    }
    // C++ does not allow co_await inside a catch handler, so the wait stands after it.
    co_await NextFrame();
    j->push_back("goes on");
  };
  owner->StartRoutine(catching(&journal, &freed));
  world.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"throwing", "caught boom", "goes on"}));
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, AThrowingConditionEndsTheRoutine) {
  LogCapture capture(world.log());
  bool done = false;
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // is no condition.
  owner->StartRoutine(Flag(&done, WaitUntil([]() -> bool { throw std::logic_error("bad condition"); })));
  world.RunFrames(2);
  EXPECT_FALSE(done);
  EXPECT_TRUE(capture.Contains("bad condition"));
  EXPECT_EQ(world.Get<RoutineScheduler>().routineCount(), 0u);
}

}  // namespace
}  // namespace engine
