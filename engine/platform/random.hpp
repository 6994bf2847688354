#pragma once
// The world's random numbers: xoshiro128** seeded through SplitMix64. Seeded from the
// crypto source in play, from a fixed number in tests. Tests can also queue exact values
// that Value() (and the ranges built on it) hand out next, to force a drop or a miss.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>

namespace engine {

class CryptoRandom;

class Random {
 public:
  explicit Random(std::uint64_t seed);
  explicit Random(CryptoRandom& seedSource);

  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  // 32 raw bits; never scripted.
  std::uint32_t NextUInt();

  // A float in [0, 1], both ends included: one of 2^24 evenly spaced steps k / (2^24 - 1).
  float Value();
  // The mapping Value() applies to 32 raw bits: their top 24 bits as k.
  static float UnitFromBits(std::uint32_t bits);

  // A float between min and max, both included (either order).
  float Range(float min, float max);

  // An int in [min, maxExclusive); min when maxExclusive <= min. Unbiased. A scripted value v
  // maps to min + floor(v * count), with v = 1 giving the last one.
  int Range(int min, int maxExclusive);

  // Values handed out before the generator's own; each is clamped to [0, 1].
  void Script(std::initializer_list<float> values);
  void Script(std::span<const float> values);
  void ClearScript() { script_.clear(); }
  std::size_t scripted() const { return script_.size(); }

 private:
  bool PopScripted(float& value);

  std::uint32_t state_[4];
  std::uint64_t seed_ = 0;
  std::deque<float> script_;
};

}  // namespace engine
