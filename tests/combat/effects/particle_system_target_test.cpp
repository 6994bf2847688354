// The pull of a drop effect: live particles move towards the target, the older the further;
// without a target they are left alone; with the finish sound on, a particle ending its life
// sounds once.
#include <gtest/gtest.h>

#include "combat/effects/particle_system_target.hpp"
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/particle_system.hpp"

namespace {

// The fixture holds a particle system that emits nothing by itself, a ParticleSystemTarget on the
// same object and a target at x = 10. Tests choose the settings, call SetFlyTarget, seed particles
// with chosen remaining lives and run frames; they then read either a particle's position or the
// vibrations recorded by the platform. Seeding goes directly into the particle system, so age and
// end of life are known in advance, and the particles have no speed of their own that could blur
// the effect of the pull.
class PullTest : public ::testing::Test {
 protected:
  PullTest() {
    engine::GameObject* effect = d_.world().CreateGameObject("effect");
    particles_ = effect->AddComponent<engine::ParticleSystem>();
    particles_->main.simulationSpace = engine::ParticleSpace::World;
    particles_->emission.enabled = false;
    particles_->main.startSpeed = 0;
    pull_ = effect->AddComponent<ParticleSystemTarget>();
    target_ = d_.world().CreateGameObject("target")->transform();
    target_->SetLocalPosition({10, 0, 0});
  }

  // One still particle at the origin, `age` seconds into a life of `life`.
  void Seed(float age, float life = 2) { SeedRemaining({life - age}, life); }
  // Still particles at the origin with these remaining lives, all in a life of `life`.
  void SeedRemaining(std::vector<float> remaining, float life = 2, engine::ParticleSystem* into = nullptr) {
    // The age given to Seed arrives here as remaining life: 0.5 seconds into a life of 2 leaves
    // 1.5.
    std::vector<engine::Particle> list;
    for (float r : remaining) {
      engine::Particle p;
      p.startLifetime = life;
      p.remainingLifetime = r;
      list.push_back(p);
    }
    (into ? into : particles_)->SetParticles(list);
  }
  std::vector<std::string> Vibrations() {
    std::vector<std::string> out;
    // The style is the call's first argument, so calls without arguments are passed over before
    // front() is read.
    for (const engine::PlatformCall& c : d_.platform().calls())
      if (c.name == "TapticImpact" && !c.args.empty()) out.push_back(c.args.front());
    return out;
  }

  // Needs at least one live particle, as front() on an empty list is undefined.
  float X() { return particles_->particles().front().position.x; }

  engine::testing::Driver d_;
  engine::ParticleSystem* particles_ = nullptr;
  ParticleSystemTarget* pull_ = nullptr;
  engine::Transform* target_ = nullptr;
};

TEST_F(PullTest, ParticlesMoveTowardsTheTargetByTheirAge) {
  const struct {
    float speed, smoothness, age, x;
  } cases[] = {
      {1, 1, 0.5f, 5},     // half way at half a second
      {1, 2, 0.5f, 2.5f},  // a smoother start
      {2, 1, 0.75f, 10},   // the parameter stops at 1: on the target
  };
  for (const auto& c : cases) {
    pull_->Speed = c.speed;
    pull_->SpeedSmoothness = c.smoothness;
    pull_->SetFlyTarget(target_);
    // Seeded again for each row, since the row before has moved its particle off the origin.
    Seed(c.age);
    d_.Frames(1);
    // With the target at 10 and the start at 0, x is ten times the parameter: 0.5, 0.25 and, after
    // the stop, 1.
    EXPECT_NEAR(X(), c.x, 1e-3f) << c.speed << " " << c.smoothness << " " << c.age;
  }
}

TEST_F(PullTest, InLocalSpaceTheTargetIsTakenIntoTheEffectsSpaceThenScaled) {
  const struct {
    engine::ParticleSpace space;
    float x;
  } cases[] = {
      {engine::ParticleSpace::World, 10},  // (10, 0, 0) times the scale 2, half way
      {engine::ParticleSpace::Local, 4},   // local (4, 0, 0) times 2, half way
  };
  // Position and scale both matter to the conversion: (10 - 2) / 2 is 4 in local space, times 2 is
  // 8, and half way is 4. In world space 10 times 2 is 20, and half way is 10.
  particles_->transform()->SetLocalPosition({2, 0, 0});
  particles_->transform()->SetLocalScale({2, 2, 2});
  pull_->SetFlyTarget(target_);
  for (const auto& c : cases) {
    particles_->main.simulationSpace = c.space;
    Seed(0.5f);
    d_.Frames(1);
    EXPECT_NEAR(X(), c.x, 1e-3f) << (c.space == engine::ParticleSpace::Local ? "local" : "world");
  }
}

TEST_F(PullTest, WithoutATargetParticlesAreLeftAlone) {
  Seed(0.5f);
  d_.Frames(3);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(PullTest, TheFinishSoundCountsDownToTheNearestEnd) {
  pull_->needFinishSound = true;
  pull_->SetFlyTarget(target_);
  // An age of 1.0 in a life of 1.05 leaves 0.05 seconds, which is why the countdown must read
  // below 0.06.
  Seed(1.0f, 1.05f);
  d_.Frames(1);
  EXPECT_LT(pull_->finishSoundPlayTime, 0.06f) << "the particle's remaining life";
  d_.Advance(0.2f);
  EXPECT_GT(pull_->finishSoundPlayTime, 990.0f) << "sounded, then waiting for the next";
}

TEST_F(PullTest, EachParticleEndingVibratesAlternatelyHeavyThenLight) {
  pull_->needFinishSound = true;
  pull_->needFinishVibrate = true;
  pull_->SetFlyTarget(target_);
  // The ends lie 0.2 seconds apart, well over the 0.05 second gap between sounds, so none has to
  // wait for another.
  SeedRemaining({0.1f, 0.3f, 0.5f});
  d_.Advance(0.8f);
  EXPECT_EQ(Vibrations(), (std::vector<std::string>{"Heavy", "Light", "Heavy"})) << "one for each particle";
  EXPECT_EQ(pull_->vibrateCount, 3);
}

TEST_F(PullTest, TwoEffectsEndingTogetherSoundOneAfterTheOtherAGapApart) {
  engine::GameObject* other = d_.world().CreateGameObject("other effect");
  auto* otherParticles = other->AddComponent<engine::ParticleSystem>();
  otherParticles->main.simulationSpace = engine::ParticleSpace::World;
  otherParticles->emission.enabled = false;
  auto* otherPull = other->AddComponent<ParticleSystemTarget>();
  for (ParticleSystemTarget* pull : {pull_, otherPull}) {
    pull->needFinishSound = true;
    pull->needFinishVibrate = true;
    pull->SetFlyTarget(target_);
  }
  SeedRemaining({0.2f});
  SeedRemaining({0.2f}, 2, otherParticles);
  // Stops at the first vibration, so the counts below start from the moment one effect has sounded
  // and the other is due.
  ASSERT_TRUE(d_.RunUntil([&] { return !Vibrations().empty(); }, 1));
  EXPECT_EQ(Vibrations().size(), 1u) << "the second waits out the 0.05 s shared by all effects";
  d_.Frames(1);
  EXPECT_EQ(Vibrations().size(), 1u) << "a frame is less than the gap";
  d_.Advance(0.1f);
  // A count shared between the effects would have made the second one Light.
  EXPECT_EQ(Vibrations(), (std::vector<std::string>{"Heavy", "Heavy"})) << "each effect counts its own";
}

TEST_F(PullTest, WithoutTheFinishSoundNothingSoundsOrVibrates) {
  // Only the vibration is switched on here; it hangs on the finish sound and so stays silent
  // without it.
  pull_->needFinishVibrate = true;
  pull_->SetFlyTarget(target_);
  SeedRemaining({0.1f, 0.2f});
  // Outlasts both particles, so the empty list is not just a matter of stopping too early.
  d_.Advance(0.5f);
  EXPECT_TRUE(Vibrations().empty());
}

}  // namespace
