// The pull of a drop effect: live particles move towards the target, the older the further;
// without a target they are left alone; with the finish sound on, a particle ending its life
// sounds once.
#include <gtest/gtest.h>

#include "combat/effects/particle_system_target.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/particle_system.hpp"

namespace {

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
  void Seed(float age, float life = 2) {
    engine::Particle p;
    p.startLifetime = life;
    p.remainingLifetime = life - age;
    particles_->SetParticles({&p, 1});
  }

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
    Seed(c.age);
    d_.Frames(1);
    EXPECT_NEAR(X(), c.x, 1e-3f) << c.speed << " " << c.smoothness << " " << c.age;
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
  Seed(1.0f, 1.05f);
  d_.Frames(1);
  EXPECT_LT(pull_->finishSoundPlayTime, 0.06f) << "the particle's remaining life";
  d_.Advance(0.2f);
  EXPECT_GT(pull_->finishSoundPlayTime, 990.0f) << "sounded, then waiting for the next";
}

}  // namespace
