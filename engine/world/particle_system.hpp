#pragma once
// CPU particles. While playing, the system emits `rateOverTime` particles a second plus its
// bursts, each with a start lifetime, speed, size and colour, from its shape; particles move by
// their velocity (and gravity) and die when their lifetime runs out. A system lasts `duration`
// seconds, then loops or stops emitting (it counts as playing until its last particle is gone).
//
// The world steps every enabled system on an active object after the LateUpdates, by game time
// (or real time). Random choices come from the system's own seed, so a run repeats exactly:
// with useAutoRandomSeed each play takes the next seed of the world's sequence, otherwise
// every play starts from randomSeed.
// Particles live in the object's space (Local) or in world space (World).
//
// A prewarmed looping system starts as if it had already run one whole cycle, so its
// particles are spread out from the first frame (a system that does not loop ignores it).
// When a system comes to its end by itself (it stopped emitting and its last particle died),
// its stop action may switch its object off or destroy it: effects that clean up after
// themselves.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/world/animation_curve.hpp"
#include "engine/world/gradient.hpp"
#include "engine/world/particle.hpp"

namespace engine {

enum class ParticleStopAction { None, Disable, Destroy };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5};
    MinMaxFloat startSpeed{5};
    MinMaxFloat startSize{1};
    Color startColor = Color::white();
    float gravityModifier = 0;  // times the world's gravity, 9.81 down
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool prewarm = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
  };
  // Where particles start and which way they go, in the object's space along its +z.
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;   // cone: the spread at the rim, degrees
    float radius = 1;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size;  // over normalised age 0..1
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  // From the start when stopped; goes on when paused; nothing when already playing.
  void Play();
  // Stops emitting; the live particles go on to the end of their lives unless cleared.
  void Stop(bool clear = false);
  void Pause();
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once, playing or not.
  void Emit(int count);
  // Advances by `deltaTime` seconds (already scaled); the world's frames call it.
  void Simulate(float deltaTime);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return isPlaying() && emitting_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Copies the live particles into `out` (resized to fit) and returns their count.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles; those with no lifetime left are dropped, and at most
  // maxParticles are kept.
  void SetParticles(std::span<const Particle> particles);
  const std::vector<Particle>& particles() const { return particles_; }

  // What the renderer draws for a particle: its colour and size through the lifetime modules,
  // and its position in world space.
  Color CurrentColor(const Particle& p) const;
  float CurrentSize(const Particle& p) const;
  Vec3 WorldPosition(const Particle& p) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Random01();
  void Seed();
  void EmitOne();
  void EmitForRate(double seconds);
  void EmitBursts(double from, double to);
  void Restart();
  // One step of `dt` seconds of simulation time (simulationSpeed applied).
  void Step(double dt);
  void Prewarm();
  void ApplyStopAction();

  std::vector<Particle> particles_;
  double time_ = 0;
  double emitCarry_ = 0;  // fractional particles owed by the rate
  std::uint64_t randomState_ = 0;
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
};

}  // namespace engine
