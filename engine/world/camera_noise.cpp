/*
 * Turns a seed and a running time into smooth position and rotation offsets by summing Perlin
 * octaves per axis. SetSeed fixes where the six axes read the noise field; Sample then depends on
 * those places, the profile, the amplitude gain and the time, and changes none of them, so
 * repeated calls without Advance agree.
 */
#include "engine/world/camera_noise.hpp"

#include <cmath>

#include "engine/world/perlin_noise.hpp"

namespace engine {

namespace {

// Scrambles the bits so that neighbouring inputs, such as consecutive seeds, give unrelated
// offsets.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

NoiseProfile NoiseProfile::Shake6D() {
  NoiseProfile p;
  for (auto& axis : p.position) axis = {{0.8f, 0.05f}, {3.1f, 0.02f}};
  p.rotation[0] = {{0.9f, 0.6f}, {3.7f, 0.25f}};
  p.rotation[1] = {{0.7f, 0.6f}, {3.3f, 0.25f}};
  p.rotation[2] = {{0.5f, 0.3f}, {2.9f, 0.1f}};
  return p;
}

bool NoiseProfile::empty() const {
  for (const auto& a : position)
    if (!a.empty()) return false;
  for (const auto& a : rotation)
    if (!a.empty()) return false;
  return true;
}

void CameraNoise::SetSeed(std::uint32_t seed) {
  seed_ = seed;
  for (int axis = 0; axis < 6; ++axis)
    for (int k = 0; k < 2; ++k) {
      // axis * 2 + k runs from 0 to 11, below the 16 values set aside for a seed, so no two seeds
      // share an input.
      std::uint64_t h = Mix(static_cast<std::uint64_t>(seed) * 16u + static_cast<std::uint64_t>(axis * 2 + k));
      // A point inside the field's 256-cell period, away from the integer lattice.
      offsets_[axis][k] = static_cast<float>(h % 25600u) / 100.0f + 0.37f;
    }
}

// The phase is wrapped at 256 while still a double, so a long run keeps its fine steps in float;
// the field's period of 256 cells hides the wrap.
float CameraNoise::Axis(const std::vector<NoiseOctave>& octaves, int axis) const {
  float sum = 0;
  for (size_t k = 0; k < octaves.size(); ++k) {
    const NoiseOctave& o = octaves[k];
    // Each octave reads its own row of the field; noise in [0, 1] becomes [-1, 1].
    float x = static_cast<float>(std::fmod(time_ * o.frequency, 256.0)) + offsets_[axis][0];
    float y = offsets_[axis][1] + 17.0f * static_cast<float>(k);
    sum += o.amplitude * (PerlinNoise(x, y) * 2.0f - 1.0f);
  }
  return sum * amplitudeGain;
}

NoiseSample CameraNoise::Sample() const {
  NoiseSample s;
  if (amplitudeGain == 0.0f) return s;
  s.position = {Axis(profile.position[0], 0), Axis(profile.position[1], 1), Axis(profile.position[2], 2)};
  s.rotation = {Axis(profile.rotation[0], 3), Axis(profile.rotation[1], 4), Axis(profile.rotation[2], 5)};
  return s;
}

}  // namespace engine
