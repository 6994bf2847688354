/*
 * Tests the noise function purely through its results: the span of its values, its small change
 * for a small step, and the fixed value it gives at whole-number points and for coordinates it
 * cannot place.
 */
#include "engine/world/perlin_noise.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PerlinNoise, StaysInRangeAndUsesIt) {
  float lo = 1, hi = 0;
  // The factors are no divisors of a cell, so samples fall at many offsets inside cells, on both
  // sides of zero: x runs from about -69.2 to 69.0.
  for (int i = -400; i < 400; ++i)
    for (int j = -40; j < 40; ++j) {
      float v = PerlinNoise(i * 0.173f, j * 0.291f);
      ASSERT_GE(v, 0.0f);
      ASSERT_LE(v, 1.0f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  EXPECT_LT(lo, 0.2f) << "the noise should swing well below the middle";
  EXPECT_GT(hi, 0.8f) << "and well above it";
}

TEST(PerlinNoise, IsContinuous) {
  // Gradient noise has bounded slope: a tiny step gives a tiny change, across cell edges too.
  const float step = 1e-3f;
  for (int i = 0; i < 5000; ++i) {
    float x = -50.0f + i * 0.0213f, y = 3.7f + i * 0.0071f;
    EXPECT_LT(std::fabs(PerlinNoise(x + step, y) - PerlinNoise(x, y)), 0.01f) << x << "," << y;
    EXPECT_LT(std::fabs(PerlinNoise(x, y + step) - PerlinNoise(x, y)), 0.01f) << x << "," << y;
  }
  EXPECT_NEAR(PerlinNoise(2.0f - 1e-5f, 0.5f), PerlinNoise(2.0f, 0.5f), 1e-3f);
}

TEST(PerlinNoise, IsRepeatableAndHalfOnTheLattice) {
  EXPECT_EQ(PerlinNoise(12.34f, 5.67f), PerlinNoise(12.34f, 5.67f));
  for (int x = -3; x <= 3; ++x) EXPECT_EQ(PerlinNoise(float(x), float(x * 7)), 0.5f);
  EXPECT_NE(PerlinNoise(0.5f, 0.5f), PerlinNoise(1.5f, 0.5f)) << "neighbouring cells differ";
  // NaN and a coordinate far beyond int range both give the middle value instead of NaN or an
  // error.
  EXPECT_EQ(PerlinNoise(NAN, 1.0f), 0.5f);
  EXPECT_EQ(PerlinNoise(1e30f, 1.0f), 0.5f);
}

}  // namespace
}  // namespace engine
