// Prewarmed systems start with a cycle behind them; stop actions clean up a system that ended
// by itself.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/world/particle_system.hpp"

namespace engine {
namespace {

// Switched off, so the settings are in place before the system plays on awake.
ParticleSystem* MakeSystem(World& world, bool looping, bool prewarm) {
  GameObject* o = world.CreateGameObject("fx");
  o->SetActive(false);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->main.duration = 1;
  ps->main.looping = looping;
  ps->main.prewarm = prewarm;
  // Longer than the one-second cycle, so no particle dies during the prewarm and the count equals
  // the number emitted.
  ps->main.startLifetime = 5;
  ps->emission.rateOverTime = 10;
  ps->shape.shape = ParticleShape::None;
  return ps;
}

TEST(ParticlePrewarm, ALoopingSystemStartsWithOneCycleOfSpreadParticles) {
  World world;
  ParticleSystem* ps = MakeSystem(world, true, true);
  // Activation wakes the system, which plays and prewarms within this call.
  ps->gameObject()->SetActive(true);
  ASSERT_EQ(ps->particleCount(), 10) << "one second at 10 a second, before any frame";
  EXPECT_TRUE(ps->isPlaying());
  // The lifetime of 5 less 0.9 s leaves 4.1. If the whole cycle were emitted in one go, the ages
  // would not be spread like this.
  EXPECT_NEAR(ps->particles().front().remainingLifetime, 4.1f, 0.01f) << "the first one (made at 0.1 s) aged 0.9 s";
  EXPECT_GT(ps->particles().back().remainingLifetime, 4.9f) << "the last one is new";
}

TEST(ParticlePrewarm, ASystemThatDoesNotLoopIgnoresIt) {
  World world;
  ParticleSystem* ps = MakeSystem(world, false, true);
  ps->gameObject()->SetActive(true);
  // Prewarm is set but looping is not, so it starts empty and then emits 5 in half a second at the
  // normal rate.
  EXPECT_EQ(ps->particleCount(), 0);
  world.RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST(ParticleStopAction, AppliesWhenTheSystemEndsByItself) {
  struct Case {
    const char* name;
    ParticleStopAction action;
    bool alive, active;
  };
  const Case cases[] = {
      {"none", ParticleStopAction::None, true, true},
      {"disable", ParticleStopAction::Disable, true, false},
      {"destroy", ParticleStopAction::Destroy, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case, so a destroyed object cannot affect the next one.
    World world;
    ParticleSystem* ps = MakeSystem(world, false, false);
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = c.action;
    // The handle turns false once the object is destroyed, where a raw pointer would dangle.
    Handle<GameObject> object = ps->gameObject();
    object->SetActive(true);
    // At 1.33 s emission is over, but the particle made at 1.0 s lives until 1.5 s, so the action
    // must not have fired yet.
    world.RunFrames(80);  // 1 s of emission, the last particle still alive
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf());
    // Now at 2 s the last particle is gone and the action has been applied.
    world.RunFrames(40);
    EXPECT_EQ(static_cast<bool>(object), c.alive);
    // In the destroy case there is no object left to ask.
    if (object) {
      EXPECT_EQ(object->activeSelf(), c.active);
    }
  }
}

TEST(ParticleStopAction, AStoppedSystemIsLeftAlone) {
  World world;
  ParticleSystem* ps = MakeSystem(world, true, false);
  // Destroy is the action that would be easiest to notice if it fired wrongly. The system loops,
  // so only the explicit Stop ends it.
  ps->main.stopAction = ParticleStopAction::Destroy;
  Handle<GameObject> object = ps->gameObject();
  object->SetActive(true);
  world.RunFrames(10);
  ps->Stop(true);
  world.RunFrames(10);
  EXPECT_TRUE(object);
}

TEST(ParticleSystemFields, PrewarmAndStopActionComeFromTemplates) {
  World world;
  // The object starts inactive, so the fields are read before the system could play.
  GameObject* o = Instantiate(world, nlohmann::json::parse(R"({
    "name": "fx", "active": false,
    "components": [{"type": "ParticleSystem", "prewarm": true, "stopAction": "Destroy"}]})"));
  ASSERT_NE(o, nullptr);
  auto* ps = o->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->main.prewarm);
  // The action is given by name in the JSON and has to arrive as the matching enum value.
  EXPECT_EQ(ps->main.stopAction, ParticleStopAction::Destroy);
}

}  // namespace
}  // namespace engine
