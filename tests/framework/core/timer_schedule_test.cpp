/*
 * Checks Schedule, which runs a task once after a delay as a routine of the component passed in.
 * The task therefore lives and dies with that component, not with the timer service, while
 * behaviour refers to the component last passed. DoTask makes the routine itself and can be
 * started directly on a component.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "framework/core/timer_manager.hpp"

namespace {

class Owner : public engine::Component {};

TEST(TimerSchedule, RunsTheTaskOnceAsARoutineOfTheGivenComponent) {
  engine::World world;
  TimerManager* timers = TimerManager::Instance();
  Owner* owner = world.CreateGameObject("Owner")->AddComponent<Owner>();
  int calls = 0;
  timers->Schedule(owner, 0.5f, [&] { ++calls; });
  EXPECT_EQ(timers->behaviour.get(), owner);
  world.Frame(0.45);
  EXPECT_EQ(calls, 0);
  // 0.45 + 0.1 = 0.55 s, past the delay of 0.5 s.
  world.Frame(0.1);
  EXPECT_EQ(calls, 1);
  world.RunFrames(60);
  EXPECT_EQ(calls, 1);
}

TEST(TimerSchedule, TheTaskEndsWithItsComponentNotWithTheTimerService) {
  engine::World world;
  TimerManager* timers = TimerManager::Instance();
  engine::GameObject* a = world.CreateGameObject("A");
  Owner* kept = world.CreateGameObject("B")->AddComponent<Owner>();
  int fromA = 0, fromB = 0;
  timers->Schedule(a->AddComponent<Owner>(), 0.2f, [&] { ++fromA; });
  timers->Schedule(kept, 0.2f, [&] { ++fromB; });
  EXPECT_EQ(timers->behaviour.get(), kept) << "the component of the last Schedule";
  world.Destroy(a);
  // The service goes too, and the task on B must still run.
  world.Destroy(timers->gameObject());
  world.RunFrames(30);
  EXPECT_EQ(fromA, 0);
  EXPECT_EQ(fromB, 1);
}

TEST(TimerSchedule, WithoutAComponentNothingIsScheduled) {
  engine::World world;
  engine::LogCapture log(world.log());
  TimerManager* timers = TimerManager::Instance();
  int calls = 0;
  timers->Schedule(nullptr, 0, [&] { ++calls; });
  world.RunFrames(5);
  EXPECT_EQ(calls, 0);
  // The refused call sets no component and only leaves a log entry.
  EXPECT_FALSE(timers->behaviour);
  EXPECT_TRUE(log.Contains("TimerManager.Schedule"));
}

TEST(TimerSchedule, DoTaskWaitsScaledTime) {
  engine::World world;
  Owner* owner = world.CreateGameObject("Owner")->AddComponent<Owner>();
  int calls = 0;
  world.SetTimeScale(0.5f);
  owner->StartRoutine(TimerManager::DoTask([&] { ++calls; }, 0.5f));
  // At half speed 0.9 s counts as 0.45 s; the next 0.2 s brings it to 0.55 s.
  world.Frame(0.9);
  EXPECT_EQ(calls, 0);
  world.Frame(0.2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
