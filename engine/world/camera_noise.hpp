#pragma once
// The noise stage of a virtual camera: a profile of Perlin octaves per axis (position in the
// camera's own space, rotation as pitch, yaw and roll in degrees), scaled by an amplitude gain
// and run at a frequency gain. Gain 0 adds nothing at all; equal seeds and times give equal
// noise. Noise time advances by frame time times the frequency gain.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct NoiseOctave {
  float frequency = 1;  // cycles per second
  float amplitude = 0;  // world units, or degrees for rotation
};

struct NoiseProfile {
  std::vector<NoiseOctave> position[3];  // x, y, z
  std::vector<NoiseOctave> rotation[3];  // pitch (x), yaw (y), roll (z)

  // A general-purpose shake on all six axes: a slow sway with a faster tremor on it.
  static NoiseProfile Shake6D();
  bool empty() const;
};

struct NoiseSample {
  Vec3 position;  // offset in the camera's own space
  Vec3 rotation;  // Euler degrees, applied after the camera's own rotation
};

class CameraNoise {
 public:
  CameraNoise() { SetSeed(0); }
  explicit CameraNoise(NoiseProfile p, std::uint32_t seed = 0) : profile(std::move(p)) { SetSeed(seed); }

  NoiseProfile profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;

  std::uint32_t seed() const { return seed_; }
  // Also picks where in the noise field each axis reads, so two seeds shake differently.
  void SetSeed(std::uint32_t seed);

  void Advance(float deltaTime) { time_ += static_cast<double>(deltaTime) * frequencyGain; }
  double time() const { return time_; }
  void SetTime(double time) { time_ = time; }
  // The offsets at the current noise time; all zero when amplitudeGain is 0.
  NoiseSample Sample() const;

 private:
  float Axis(const std::vector<NoiseOctave>& octaves, int axis) const;

  std::uint32_t seed_ = 0;
  float offsets_[6][2] = {};  // per axis: where it reads the noise field
  double time_ = 0;
};

}  // namespace engine
