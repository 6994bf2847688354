#include "engine/world/perlin_noise.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The lattice hash: a fixed shuffle of 0..255, repeated once so that p[p[x] + y] needs no wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
  std::uint64_t state = 0x5EEDC0FFEE123457ull;
  for (int i = 255; i > 0; --i) {
    state += 0x9E3779B97F4A7C15ull;  // splitmix64
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    size_t j = static_cast<size_t>(z % static_cast<std::uint64_t>(i + 1));
    std::uint8_t t = p[static_cast<size_t>(i)];
    p[static_cast<size_t>(i)] = p[j];
    p[j] = t;
  }
  std::array<std::uint8_t, 512> twice{};
  for (size_t i = 0; i < 512; ++i) twice[i] = p[i & 255];
  return twice;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The gradient set of improved noise, taken in the plane z = 0.
float Grad(int hash, float x, float y) {
  switch (hash & 15) {
    case 0: case 12: return x + y;
    case 1: case 14: return -x + y;
    case 2: case 13: return x - y;
    case 3: case 15: return -x - y;
    case 4: case 8: return x;
    case 5: case 10: return -x;
    case 6: case 9: return y;
    default: return -y;  // 7, 11
  }
}

float LerpF(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float PerlinNoise(float x, float y) {
  // Far out (or not a number) there is no fraction left to vary: the lattice value.
  if (!(std::fabs(x) < 1e18f) || !(std::fabs(y) < 1e18f)) return 0.5f;
  float fx = std::floor(x), fy = std::floor(y);
  int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  x -= fx;
  y -= fy;
  float u = Fade(x), v = Fade(y);
  int a = kPerm[static_cast<size_t>(xi)] + yi;
  int b = kPerm[static_cast<size_t>(xi + 1)] + yi;
  float n = LerpF(LerpF(Grad(kPerm[static_cast<size_t>(a)], x, y), Grad(kPerm[static_cast<size_t>(b)], x - 1, y), u),
                  LerpF(Grad(kPerm[static_cast<size_t>(a + 1)], x, y - 1),
                        Grad(kPerm[static_cast<size_t>(b + 1)], x - 1, y - 1), u),
                  v);
  float value = (n + 1.0f) * 0.5f;
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace engine
