/*
 * Steps particle systems through simulated frames and checks counts, positions and lifetimes
 * against simple sums. A system emits by rate, by bursts or by a direct Emit; its particles then
 * move, age and are removed as the world runs. Playing, emitting and having live particles are
 * separate states, and several tests check the moments where they differ. The last tests cover
 * repeatable randomness, simulation space, time scale and the modules that alter only what is
 * drawn.
 */
#include "engine/world/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// A world at 60 frames a second; systems emit along +z from a point unless a test says otherwise.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object is active, so the system is playing as soon as it is added. No frame has run yet,
  // so the settings made here still apply from the first particle on.
  ParticleSystem* MakeSystem(float rate = 10, float lifetime = 5) {
    GameObject* o = world.CreateGameObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = 1;
    ps->emission.rateOverTime = rate;
    ps->shape.shape = ParticleShape::None;
    return ps;
  }
  World world;
};

TEST_F(ParticleSystemTest, EmitsAtItsRate) {
  ParticleSystem* ps = MakeSystem(10);
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  world.RunFrames(60);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_NEAR(ps->time(), 1.0f, 1e-5f);
  world.RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 15);

  World coarse;
  auto* other = coarse.CreateGameObject("fx")->AddComponent<ParticleSystem>();
  other->emission.rateOverTime = 10;
  // Ten steps of 0.1 s cover the same second as sixty normal frames.
  for (int i = 0; i < 10; ++i) coarse.Frame(0.1);
  EXPECT_EQ(other->particleCount(), 10) << "the count does not depend on the frame rate";
}

TEST_F(ParticleSystemTest, ParticlesDieWhenTheirLifetimeRunsOut) {
  ParticleSystem* ps = MakeSystem(10, 0.55f);
  world.RunFrames(60);
  // Born at 0.1, 0.2, ... 1.0 s; those older than 0.55 s are gone.
  EXPECT_EQ(ps->particleCount(), 6);
  for (const Particle& p : ps->particles()) {
    EXPECT_GT(p.remainingLifetime, 0.0f);
    EXPECT_LE(p.remainingLifetime, 0.55f);
    EXPECT_EQ(p.startLifetime, 0.55f);
  }
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "stopping lets the live particles finish";
  // 33 frames are 0.55 s, just enough for the particle born last to expire.
  world.RunFrames(33);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveByVelocityAndGravity) {
  // A rate of 0 leaves the particle from Emit as the only one.
  ParticleSystem* ps = MakeSystem(0);
  ps->main.startSpeed = 2;
  ps->main.gravityModifier = 1;
  ps->Emit(1);
  world.RunFrames(30);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  // Half a second of gravity gives -4.905. Along z the particle covers 2 * 0.5 = 1.
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(p.position.z, 1.0f, 1e-4f);
  // The exact fall depends on how the steps are summed; the ideal is about -1.23, so only a bound
  // is checked.
  EXPECT_LT(p.position.y, -1.0f);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionUnlessLooping) {
  ParticleSystem* once = MakeSystem(10, 0.5f);
  once->main.duration = 1;
  once->main.looping = false;
  // The lifetime of 100 keeps the looping system's particles alive, so its count is the number
  // emitted.
  ParticleSystem* loop = MakeSystem(10, 100);
  loop->main.duration = 1;
  world.RunFrames(60);
  // At 1 s emission has ended, but particles born shortly before still have up to half a second to
  // live.
  EXPECT_FALSE(once->isEmitting());
  EXPECT_TRUE(once->isPlaying()) << "playing while its particles live";
  world.RunFrames(60);
  EXPECT_EQ(once->particleCount(), 0);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(once->isStopped());
  // Two cycles of 10 each, with no gap or double particle where the cycle restarts.
  EXPECT_EQ(loop->particleCount(), 20);
  EXPECT_TRUE(loop->isEmitting());
  EXPECT_LT(loop->time(), 1.0f) << "time runs within the cycle";
}

TEST_F(ParticleSystemTest, BurstsFireOnTimeEachCycle) {
  ParticleSystem* ps = MakeSystem(0, 100);
  ps->main.duration = 1;
  // A burst is time, count, cycles and interval: 5 at 0 s, then 3 at 0.5 s and 3 more at 0.6 s, 11
  // per cycle.
  ps->emission.bursts = {{0, 5, 1, 0.01f}, {0.5f, 3, 2, 0.1f}};
  world.Frame();
  EXPECT_EQ(ps->particleCount(), 5) << "a burst at 0 fires on the first step";
  world.RunFrames(49);  // 0.83 s
  EXPECT_EQ(ps->particleCount(), 11);
  // At 1.83 s both bursts of the second cycle have fired as well, making 2 * 11.
  world.RunFrames(60);
  EXPECT_EQ(ps->particleCount(), 22) << "the next cycle repeats them";
}

TEST_F(ParticleSystemTest, NeverMoreThanMaxParticles) {
  ParticleSystem* ps = MakeSystem(100);
  ps->main.maxParticles = 4;
  // At this rate 100 would be emitted in the second; those over the limit are not made.
  world.RunFrames(60);
  EXPECT_EQ(ps->particleCount(), 4);
  std::vector<Particle> many(10, Particle{{}, {}, 1, 1, 1, Color::white(), 0});
  // The limit holds for particles handed in as well, so six of the ten are dropped.
  ps->SetParticles(many);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, SetAndGetParticlesRoundTrip) {
  ParticleSystem* ps = MakeSystem(10);
  // Half a second at 10 a second gives 5 particles.
  world.RunFrames(30);
  std::vector<Particle> got;
  ASSERT_EQ(ps->GetParticles(got), 5);
  ASSERT_EQ(got.size(), 5u);
  for (size_t i = 0; i < got.size(); ++i) {
    // The x value records the original index, which shows later which particle was dropped.
    got[i].position = {float(i), 7, 0};
    got[i].velocity = {};
    got[i].color = {1, 0, 0, 1};
  }
  got[2].remainingLifetime = 0;  // a particle set to die is dropped
  ps->SetParticles(got);
  std::vector<Particle> back;
  ASSERT_EQ(ps->GetParticles(back), 4);
  EXPECT_EQ(back[0].position, (Vec3{0, 7, 0}));
  // Entry 2 was removed, so the old entry 3 moves up and the order is kept.
  EXPECT_EQ(back[2].position, (Vec3{3, 7, 0}));
  EXPECT_EQ(back[3].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(back[1].remainingLifetime, got[1].remainingLifetime);
  // Emission is switched off so that the next frame only ages the particles that are there.
  ps->emission.enabled = false;
  world.Frame();
  ps->GetParticles(back);
  // The velocity was set to zero, so the position stays exact while the lifetime falls by one
  // frame.
  EXPECT_EQ(back[0].position, (Vec3{0, 7, 0})) << "set particles go on simulating from where they were put";
  EXPECT_NEAR(back[0].remainingLifetime, got[0].remainingLifetime - 1.0f / 60.0f, 1e-6f);
}

TEST_F(ParticleSystemTest, RandomChoicesRepeatFromTheSeed) {
  auto run = [](std::uint32_t seed) {
    World w;
    auto* ps = w.CreateGameObject("fx")->AddComponent<ParticleSystem>();
    // The fixed seed is used only with automatic seeding off.
    ps->useAutoRandomSeed = false;
    ps->randomSeed = seed;
    ps->shape.shape = ParticleShape::Cone;
    ps->main.startLifetime = MinMaxFloat(1, 3);
    ps->main.startSize = MinMaxFloat(0.5f, 2);
    // The system has been playing since it was added, so it is restarted to begin again with this
    // seed and these ranges.
    ps->Stop(true);
    ps->Play();
    w.RunFrames(60);
    std::vector<Particle> out;
    ps->GetParticles(out);
    return out;
  };
  // Two runs share a seed and must agree exactly; the third shows that the seed has an effect.
  auto a = run(42), b = run(42), c = run(43);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].size, b[i].size);
    // Sizes are picked from the range given above, ends included.
    EXPECT_GE(a[i].size, 0.5f);
    EXPECT_LE(a[i].size, 2.0f);
  }
  EXPECT_NE(a[0].position, c[0].position);
  // A cone of 25 degrees: every direction within it.
  for (const Particle& p : a) EXPECT_GE(p.velocity.normalized().z, std::cos(25.0f * kDeg2Rad) - 1e-4f);
}

TEST_F(ParticleSystemTest, AutomaticSeedsRepeatWorldToWorld) {
  auto run = [] {
    World w;
    // A second system is made first, so the one under test must get the same automatic seed even
    // when it is not alone in its world.
    w.CreateGameObject("other")->AddComponent<ParticleSystem>();
    auto* ps = w.CreateGameObject("fx")->AddComponent<ParticleSystem>();
    ps->shape.shape = ParticleShape::Sphere;
    w.RunFrames(30);
    // Sphere directions are random, so the velocity of one particle reveals the seed. at() throws
    // if there are fewer than four.
    return ps->particles().at(3).velocity;
  };
  Vec3 first = run();
  EXPECT_EQ(run(), first) << "a new world repeats the last one, whatever else the process made";
}

TEST_F(ParticleSystemTest, LocalParticlesRideWithTheObject) {
  ParticleSystem* local = MakeSystem(0);
  ParticleSystem* global = MakeSystem(0);
  global->main.simulationSpace = ParticleSpace::World;
  for (ParticleSystem* ps : {local, global}) {
    // Without speed a particle moves only if its object carries it.
    ps->main.startSpeed = 0;
    ps->transform()->SetPosition({10, 0, 0});
    // Emitted at 10, then the object moves to 20: the local particle follows, the world-space one
    // stays behind. No frame is needed, since WorldPosition applies the transform when asked.
    ps->Emit(1);
    ps->transform()->SetPosition({20, 0, 0});
  }
  EXPECT_EQ(local->WorldPosition(local->particles()[0]), (Vec3{20, 0, 0}));
  EXPECT_EQ(global->WorldPosition(global->particles()[0]), (Vec3{10, 0, 0}));
}

TEST_F(ParticleSystemTest, PauseTimeScaleAndPlayOnAwake) {
  ParticleSystem* scaled = MakeSystem(10);
  ParticleSystem* real = MakeSystem(10);
  real->main.useUnscaledTime = true;
  // Scale 0 stops game time, so only the system on unscaled time emits.
  world.SetTimeScale(0);
  world.RunFrames(60);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_EQ(real->particleCount(), 10);
  world.SetTimeScale(1);
  real->Pause();
  EXPECT_FALSE(real->isPlaying());
  world.RunFrames(60);
  EXPECT_EQ(real->particleCount(), 10);
  real->Play();
  world.RunFrames(60);
  // The paused second adds nothing and is not made up afterwards, so the count is 20 and not 30.
  EXPECT_EQ(real->particleCount(), 20) << "play after pause goes on";

  GameObject* o = world.CreateGameObject("quiet");
  // The object is inactive while playOnAwake is cleared, otherwise the system would already be
  // playing.
  o->SetActive(false);
  auto* quiet = o->AddComponent<ParticleSystem>();
  quiet->main.playOnAwake = false;
  o->SetActive(true);
  EXPECT_FALSE(quiet->isPlaying());
  quiet->Play();
  EXPECT_TRUE(quiet->isPlaying());
}

TEST_F(ParticleSystemTest, LifetimeModulesShapeWhatIsDrawn) {
  ParticleSystem* ps = MakeSystem(0, 2);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient::Between({1, 1, 1, 1}, {1, 0, 0, 0});
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
  ps->main.startSize = 2;
  ps->Emit(1);
  // One second of a two-second life, so the age is 0.5: size 2 * 0.5 = 1, and green and alpha are
  // halfway from 1 to 0.
  world.RunFrames(60);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.normalizedAge(), 0.5f, 1e-5f);
  EXPECT_NEAR(ps->CurrentSize(p), 1.0f, 1e-4f);
  Color c = ps->CurrentColor(p);
  EXPECT_NEAR(c.g, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  // The curves are applied when size and colour are asked for, so the stored values stay as they
  // were at birth.
  EXPECT_EQ(p.size, 2.0f) << "the particle keeps its start size";
}

}  // namespace
}  // namespace engine
