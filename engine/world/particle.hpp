#pragma once
// One live particle of a ParticleSystem, and the small value types its settings use.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

struct Particle {
  Vec3 position;  // in the system's simulation space
  Vec3 velocity;  // units per second, same space
  float remainingLifetime = 0;  // seconds; at 0 or below the particle is gone
  float startLifetime = 0;
  float size = 1;  // at birth; the size-over-lifetime curve scales it
  Color color = Color::white();  // at birth; the colour-over-lifetime gradient tints it
  std::uint32_t randomSeed = 0;

  float age() const { return startLifetime - remainingLifetime; }
  // 0 at birth, 1 at the end of its life.
  float normalizedAge() const { return startLifetime > 0.0f ? Clamp01(age() / startLifetime) : 1.0f; }
};

// A constant, or a value picked uniformly between two constants for each particle.
struct MinMaxFloat {
  float min = 0;
  float max = 0;
  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
  constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  float Pick(float random01) const { return min + (max - min) * random01; }
  constexpr bool operator==(const MinMaxFloat&) const = default;
};

// `count` particles at `time` into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 30;
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleSpace { Local, World };
enum class ParticleShape { None, Sphere, Cone };

}  // namespace engine
