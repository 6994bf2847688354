/*
 * Runs a particle system on the CPU: each step ages, removes and moves the live particles, then
 * emits new ones from bursts and rate. Play and enabling lead to Restart, which reseeds and resets
 * the clock; after that Simulate drives Step with scaled time and applies the stop action when the
 * system ends by itself. Every random value comes from one state that moves on with each draw, so
 * the order of draws is part of the result.
 */
#include "engine/world/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/world/particle_simulation.hpp"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Rates times frame times summed land a hair short of whole particles; that hair counts.
constexpr double kEmitSlack = 1e-6;

// Advances the state by a fixed step and returns a scrambled copy of it, so equal states give
// equal sequences.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::Seed() {
  randomState_ = useAutoRandomSeed && gameObject() ? world().Get<ParticleSimulation>().NextAutoSeed() : randomSeed;
  SplitMix(randomState_);
  seeded_ = true;
}

float ParticleSystem::Random01() {
  if (!seeded_) Seed();
  // Keeps the top 24 bits, which a float holds exactly. The result is at least 0 and stays below
  // 1, with no rounding up.
  return static_cast<float>(SplitMix(randomState_) >> 40) / static_cast<float>(1u << 24);
}

// Live particles are kept; a caller that wants an empty start clears first. Prewarming comes last
// because Step emits only while playing_ and emitting_ are set.
void ParticleSystem::Restart() {
  Seed();
  time_ = 0;
  emitCarry_ = 0;
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  if (main.prewarm && main.looping) Prewarm();
}

void ParticleSystem::Prewarm() {
  // Short steps, so particles made early in the cycle have moved and aged like ones made in
  // frames.
  constexpr double kPrewarmStep = 1.0 / 30.0;
  const double cycle = std::max(main.duration, 0.05f);
  // Rounds the count up and then divides the cycle evenly, so no step exceeds 1/30 s: a cycle of
  // 0.05 s takes 2 steps of 0.025 s.
  const int steps = static_cast<int>(std::ceil(cycle / kPrewarmStep));
  for (int i = 0; i < steps; ++i) Step(cycle / steps);
}

void ParticleSystem::ApplyStopAction() {
  if (!gameObject() || !alive()) return;
  switch (main.stopAction) {
    case ParticleStopAction::Disable:
      gameObject()->SetActive(false);
      return;
    case ParticleStopAction::Destroy:
      world().Destroy(gameObject());
      return;
    case ParticleStopAction::None:
      return;
  }
}

void ParticleSystem::Play() {
  // Pausing a stopped system also sets paused_, so clearing it resumes only if playing_ is still
  // set; otherwise control falls through to Restart.
  if (paused_) {
    paused_ = false;
    if (playing_) return;
  } else if (playing_) {
    return;
  }
  Restart();
}

void ParticleSystem::Stop(bool clear) {
  // With playing_ cleared here, Simulate never sees it turn false during a step, so a manual stop
  // doesn't trigger the stop action.
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  time_ = 0;
  if (clear) Clear();
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // Every particle draws the same randoms whatever the settings, so changing one setting
  // leaves the others' sequence alone.
  float rLife = Random01(), rSpeed = Random01(), rSize = Random01();
  float rA = Random01(), rB = Random01(), rC = Random01();
  // Draws from the state directly, which relies on the Random01 calls above having seeded it.
  std::uint32_t seed = static_cast<std::uint32_t>(SplitMix(randomState_));
  // Tested after the draws, so a particle refused at the cap still uses up its share of the
  // sequence.
  if (particleCount() >= std::max(main.maxParticles, 0)) return;

  Particle p;
  p.startLifetime = std::max(main.startLifetime.Pick(rLife), 0.0f);
  p.remainingLifetime = p.startLifetime;
  p.size = main.startSize.Pick(rSize);
  p.color = main.startColor;
  p.randomSeed = seed;
  float speed = main.startSpeed.Pick(rSpeed);

  Vec3 position, direction{0, 0, 1};
  if (shape.enabled && shape.shape == ParticleShape::Sphere) {
    // A uniform z with a uniform angle spreads directions evenly over the sphere. The cube root
    // below evens out the volume: rC 0.125 lands at half the radius.
    float z = 2.0f * rA - 1.0f;
    float phi = 2.0f * kPi * rB;
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    direction = {ring * std::cos(phi), ring * std::sin(phi), z};
    position = direction * (shape.radius * std::cbrt(rC));
  } else if (shape.enabled && shape.shape == ParticleShape::Cone) {
    float phi = 2.0f * kPi * rA;
    float reach = std::sqrt(rB);  // uniform over the base disc
    position = {shape.radius * reach * std::cos(phi), shape.radius * reach * std::sin(phi), 0};
    // With rB 0.25, reach is 0.5: the particle starts halfway to the rim and, at an angle of 25,
    // leans out 12.5 degrees.
    float tilt = shape.angle * kDeg2Rad * reach;  // rim particles lean out the full angle
    direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
  }
  if (main.simulationSpace == ParticleSpace::World && gameObject()) {
    p.position = transform()->TransformPoint(position);
    // Only the rotation is applied, so the object's scale affects where a particle starts but not
    // its speed.
    p.velocity = transform()->rotation() * direction * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::EmitForRate(double seconds) {
  if (!emission.enabled || !(seconds > 0.0) || !(emission.rateOverTime > 0.0f)) return;
  // The fraction is carried between steps: at 10 a second, 0.25 s owes 2.5, emits 2 and keeps 0.5,
  // and the next 0.25 s emits 3. The slack can leave the carry slightly negative, which the next
  // step makes up.
  emitCarry_ += emission.rateOverTime * seconds;
  double whole = std::floor(emitCarry_ + kEmitSlack);
  emitCarry_ -= whole;
  Emit(static_cast<int>(whole));
}

void ParticleSystem::EmitBursts(double from, double to) {
  if (!emission.enabled) return;
  const double duration = std::max(main.duration, 0.05f);
  for (const ParticleBurst& b : emission.bursts) {
    // cycles 0 repeats the burst for the whole duration
    int cycles = b.cycles > 0 ? b.cycles : 1 << 30;
    // The floor keeps the burst times rising, so the loop ends at the break even when cycles is
    // huge.
    double interval = std::max(b.interval, 0.0001f);
    for (int c = 0; c < cycles; ++c) {
      double at = b.time + c * interval;
      // The window includes from but not to, so a burst on the boundary between two steps fires
      // once, in the later one.
      if (at >= to || at >= duration) break;
      if (at >= from) Emit(b.count);
    }
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (paused_) return;
  const bool wasPlaying = playing_;
  Step(static_cast<double>(deltaTime) * main.simulationSpeed);
  // Runs after the step is complete, since the action may disable or destroy the object that owns
  // this system.
  if (wasPlaying && !playing_) ApplyStopAction();
}

void ParticleSystem::Step(double dt) {
  if (!(dt > 0.0)) return;
  const float dtf = static_cast<float>(dt);

  // Ageing and moving come before emission, so new particles keep their full lifetime and starting
  // position until the next step.
  for (Particle& p : particles_) p.remainingLifetime -= dtf;
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  Vec3 gravity{0, -kGravity * main.gravityModifier, 0};
  // Local particles turn with the object, so gravity is rotated the opposite way to keep pulling
  // down in the world.
  if (main.simulationSpace == ParticleSpace::Local && gameObject()) gravity = transform()->rotation().inverse() * gravity;
  for (Particle& p : particles_) {
    p.velocity += gravity * dtf;
    p.position += p.velocity * dtf;
  }

  if (playing_ && emitting_) {
    const double duration = std::max(main.duration, 0.05f);
    const double from = time_, to = time_ + dt;
    if (to < duration) {
      EmitBursts(from, to);
      EmitForRate(dt);
      time_ = to;
    } else {
      // Finishes this cycle before wrapping: with duration 5, time 4.9 and dt 0.3, it emits for
      // 4.9 to 5, then for 0 to 0.2, and the clock continues at 0.2.
      EmitBursts(from, duration);
      EmitForRate(duration - from);
      if (main.looping) {
        double rest = std::fmod(to - duration, duration);
        EmitBursts(0.0, rest);
        EmitForRate(rest);
        time_ = rest;
      } else {
        time_ = duration;
        emitting_ = false;
      }
    }
  }
  // Checked after emission, so particles born in the final step keep the system playing until they
  // die.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  particles_.clear();
  const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
  // Dead entries don't count toward the cap; beyond it, the earliest live ones win.
  for (const Particle& p : particles)
    if (p.remainingLifetime > 0.0f && particles_.size() < cap) particles_.push_back(p);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.color;
  return Multiply(p.color, colorOverLifetime.color.Evaluate(p.normalizedAge()));
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  if (!sizeOverLifetime.enabled) return p.size;
  return p.size * sizeOverLifetime.size.Evaluate(p.normalizedAge());
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (main.simulationSpace == ParticleSpace::World || !gameObject()) return p.position;
  return transform()->TransformPoint(p.position);
}

void ParticleSystem::OnEnable() {
  world().Get<ParticleSimulation>().Add(this);
  if (main.playOnAwake) {
    // Restart alone would keep particles left from before the system was disabled.
    Clear();
    Restart();
  }
}

void ParticleSystem::OnDisable() {
  // Only the stepping ends here; particles and play state stay as they are. TryGet covers a world
  // that has no simulation to remove from.
  if (auto* simulation = world().TryGet<ParticleSimulation>()) simulation->Remove(this);
}

}  // namespace engine
