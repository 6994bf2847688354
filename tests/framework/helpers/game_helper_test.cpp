/*
 * Checks that a routine made by DelayToInvokeDo calls its callback once, after a delay in game
 * time, and only while its owner lives and stays active. DelayWorld holds a world, an object and
 * the component that owns the routine; Start hands the routine to that component, then the tests
 * step frames and read `calls`. Making the routine runs nothing: the wait begins when StartRoutine
 * takes it.
 */
#include "framework/helpers/game_helper.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace {

class Owner : public engine::Component {};

struct DelayWorld {
  DelayWorld() {
    object = world.CreateGameObject("Panel");
    owner = object->AddComponent<Owner>();
  }
  void Start(float delay) {
    // The callback holds `this`, so a DelayWorld must not be moved or copied while its routine can
    // still run.
    owner->StartRoutine(GameHelper::DelayToInvokeDo([this] { ++calls; }, delay));
  }
  engine::World world;
  engine::GameObject* object = nullptr;
  Owner* owner = nullptr;
  int calls = 0;
};

TEST(DelayToInvokeDo, CallsOnceAfterTheDelay) {
  DelayWorld d;
  d.Start(0.5f);
  d.world.Frame(0.45);
  EXPECT_EQ(d.calls, 0);
  d.world.Frame(0.1);
  EXPECT_EQ(d.calls, 1);
  d.world.RunFrames(60);
  EXPECT_EQ(d.calls, 1);
}

TEST(DelayToInvokeDo, NothingRunsBeforeTheRoutineIsStarted) {
  DelayWorld d;
  // Even a delay of 0 does nothing during these five frames, as nobody owns the routine yet.
  engine::Routine routine = GameHelper::DelayToInvokeDo([&d] { ++d.calls; }, 0);
  d.world.RunFrames(5);
  EXPECT_EQ(d.calls, 0);
  d.owner->StartRoutine(std::move(routine));
  d.world.RunFrames(2);
  EXPECT_EQ(d.calls, 1);
}

TEST(DelayToInvokeDo, FollowsTheGameTimeScale) {
  DelayWorld d;
  d.world.SetTimeScale(0.1f);
  d.Start(1.0f);
  for (int i = 0; i < 99; ++i) d.world.Frame(0.1);  // 9.9 s real, 0.99 s game
  EXPECT_EQ(d.calls, 0);
  // Two frames, because the summed float steps may end up a hair short of 1.0 after the hundredth.
  d.world.Frame(0.1);
  d.world.Frame(0.1);
  EXPECT_EQ(d.calls, 1);
}

TEST(DelayToInvokeDo, StopsAtTimeScaleZero) {
  DelayWorld d;
  d.Start(0.2f);
  d.world.SetTimeScale(0);
  d.world.RunFrames(120);
  EXPECT_EQ(d.calls, 0);
  d.world.SetTimeScale(1);
  d.world.RunFrames(20);
  EXPECT_EQ(d.calls, 1);
}

TEST(DelayToInvokeDo, DiesWithItsOwner) {
  struct Case {
    const char* name;
    void (*end)(DelayWorld&);
  };
  const Case cases[] = {
      {"object destroyed", [](DelayWorld& d) { d.world.Destroy(d.object); }},
      {"component destroyed", [](DelayWorld& d) { d.world.Destroy(d.owner); }},
      {"object switched off and on again",
       [](DelayWorld& d) {
         // Switching off ends the routine for good; switching on again does not resume it.
         d.object->SetActive(false);
         d.object->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DelayWorld d;
    d.Start(0.5f);
    d.world.RunFrames(10);
    c.end(d);
    d.world.RunFrames(60);
    EXPECT_EQ(d.calls, 0);
  }
}

}  // namespace
