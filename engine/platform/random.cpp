/*
 * Generates random numbers and lets queued values take their place. Seed fills the four state
 * words, and NextUInt steps them and yields raw bits. Value and the int Range take a scripted
 * value first and fall back to NextUInt, while the float Range gets its number through Value. A
 * scripted value leaves the generator state untouched.
 */
#include "engine/platform/random.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/crypto_random.hpp"

namespace engine {

namespace {

constexpr std::uint32_t kMax24 = (1u << 24) - 1;

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

Random::Random(CryptoRandom& seedSource) : Random(seedSource.NextUInt64()) {}

// The same seed restarts the same sequence; values still queued by Script stay queued.
void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix64(x);
  std::uint64_t b = SplitMix64(x);
  state_[0] = static_cast<std::uint32_t>(a);
  state_[1] = static_cast<std::uint32_t>(a >> 32);
  state_[2] = static_cast<std::uint32_t>(b);
  state_[3] = static_cast<std::uint32_t>(b >> 32);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // all-zero never moves
}

std::uint32_t Random::NextUInt() {
  std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

bool Random::PopScripted(float& value) {
  if (script_.empty()) return false;
  value = script_.front();
  script_.pop_front();
  return true;
}

float Random::Value() {
  float scripted;
  if (PopScripted(scripted)) return scripted;
  return UnitFromBits(NextUInt());
}

float Random::UnitFromBits(std::uint32_t bits) {
  // Every k is exact in a float, the quotient is rounded once, and k = 2^24 - 1 gives 1.
  return static_cast<float>(bits >> 8) / static_cast<float>(kMax24);
}

float Random::Range(float min, float max) {
  float v = Value();
  // The ends are returned as given, since the formula below could round to a neighbour of max.
  if (v <= 0.0f) return min;
  if (v >= 1.0f) return max;
  float r = min + (max - min) * v;
  // Rounding must not step outside the two ends.
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
  // An empty range uses up neither a scripted value nor a generator step.
  if (maxExclusive <= min) return min;
  // Subtracting in 64 bits avoids int overflow; the widest range, INT_MIN to INT_MAX, gives 2^32 -
  // 1 and still fits.
  auto count = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  std::uint32_t offset;
  float scripted;
  if (PopScripted(scripted)) {
    auto k = static_cast<std::uint64_t>(std::floor(static_cast<double>(scripted) * count));
    // For Range(10, 14) count is 4: a scripted 0.5 gives k = 2 and so 12, while 1 gives k = 4, cut
    // to 3, and so 13.
    offset = static_cast<std::uint32_t>(std::min<std::uint64_t>(k, count - 1));
  } else {
    // Lemire's multiply-and-reject: no modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * count;
    auto low = static_cast<std::uint32_t>(m);
    if (low < count) {
      // This is 2^32 mod count, the number of surplus raw values to reject. For count 6 it is 4,
      // which leaves 715827882 raw values for each offset. It is below count, so the outer test
      // skips the division when no rejection is possible.
      std::uint32_t threshold = (0u - count) % count;
      while (low < threshold) {
        m = static_cast<std::uint64_t>(NextUInt()) * count;
        low = static_cast<std::uint32_t>(m);
      }
    }
    offset = static_cast<std::uint32_t>(m >> 32);
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

void Random::Script(std::initializer_list<float> values) {
  Script(std::span<const float>(values.begin(), values.size()));
}

void Random::Script(std::span<const float> values) {
  // NaN needs its own case because clamp would let it through. New values go behind those already
  // queued.
  for (float v : values) script_.push_back(std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f));
}

}  // namespace engine
