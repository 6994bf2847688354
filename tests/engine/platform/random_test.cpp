/*
 * Checks the seeded generator, its mapping from raw bits to floats, and the ranges built on that
 * mapping. Values queued with Script are used ahead of the generator, which lets the tests put
 * exact fractions such as 0 and 1 into Range and compare the results exactly. The statistical
 * tests use fixed seeds, so their counts are the same on every run.
 */
#include "engine/platform/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/platform/crypto_random.hpp"

namespace engine {
namespace {

// Takes the generator by reference, so the draws advance the caller's sequence.
std::vector<std::uint32_t> Draw(Random& random, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(random.NextUInt());
  return out;
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestarts) {
  Random a(42);
  Random b(42);
  Random c(43);
  std::vector<std::uint32_t> first = Draw(a, 100);
  EXPECT_EQ(first, Draw(b, 100));
  EXPECT_NE(first, Draw(c, 100));
  // By now this generator is 100 draws in, so a match below shows that seeding returns it to the
  // start.
  a.Seed(42);
  EXPECT_EQ(first, Draw(a, 100));
  EXPECT_EQ(a.seed(), 42u);
}

// Some generators stay at zero for good when their state starts as zero.
TEST(RandomTest, SeedZeroStillMoves) {
  Random random(0);
  std::vector<std::uint32_t> values = Draw(random, 8);
  EXPECT_NE(values[0], values[1]);
}

TEST(RandomTest, SeedsFromTheCryptoSource) {
  // Read as a big-endian 64-bit number: 0x3039 is 48 * 256 + 57 = 12345.
  ScriptedCryptoRandom bytes(Bytes{0, 0, 0, 0, 0, 0, 0x30, 0x39});
  Random random(bytes);
  EXPECT_EQ(random.seed(), 12345u);
}

// Proof by construction: the mapping from raw bits covers both ends and puts the 2^24
// possible values at strictly increasing, evenly spaced points.
TEST(RandomTest, UnitMappingReachesBothEndsEvenly) {
  // The low 8 bits are ignored and the top 24 are divided by 2^24 - 1, so 0xff still gives 0 and
  // 0xffffff00 already gives exactly 1.
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0x000000ffu), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xffffff00u), 1.0f);
  EXPECT_EQ(Random::UnitFromBits(0xffffffffu), 1.0f);
  const double step = 1.0 / 16777215.0;
  float previous = -1.0f;
  for (std::uint32_t k = 0; k < (1u << 24); ++k) {
    float v = Random::UnitFromBits(k << 8);
    ASSERT_GT(v, previous) << k;
    // The tolerance is about 2^-24, the gap between neighbouring floats just below 1.
    ASSERT_NEAR(v, k * step, 6e-8) << k;
    previous = v;
  }
}

TEST(RandomTest, ValueStaysInsideAndSpreadsEvenly) {
  Random random(1);
  int buckets[10] = {};
  const int n = 200'000;
  for (int i = 0; i < n; ++i) {
    float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // A value of exactly 1 would give index 10, so it is counted in the last bucket.
    ++buckets[std::min(9, static_cast<int>(v * 10))];
  }
  for (int count : buckets) EXPECT_NEAR(count, n / 10, n / 100);
}

TEST(RandomTest, ScriptedValuesComeFirstThenTheGenerator) {
  Random scripted(5);
  Random plain(5);
  scripted.Script({0.25f, 1.0f, 0.0f, 2.0f, -1.0f});
  EXPECT_EQ(scripted.scripted(), 5u);
  EXPECT_EQ(scripted.Value(), 0.25f);
  EXPECT_EQ(scripted.Value(), 1.0f);
  EXPECT_EQ(scripted.Value(), 0.0f);
  EXPECT_EQ(scripted.Value(), 1.0f);  // clamped
  EXPECT_EQ(scripted.Value(), 0.0f);
  // The second generator has the same seed and has not been drawn from, so equality means the five
  // scripted values left the sequence untouched.
  EXPECT_EQ(scripted.Value(), plain.Value());  // the script used no draws
}

// The value is a fraction of the way from min to max: -3 to 5 at 0.5 gives 1. Reversed bounds are
// allowed and run downwards. Both ends must come out exactly, although min + (max - min) can miss
// max through rounding, for instance between 0.3 and 1e7.
TEST(RandomTest, FloatRangeIncludesBothEnds) {
  struct Case {
    float min, max, value, expected;
  } cases[] = {
      {0.1f, 0.7f, 0.0f, 0.1f},   {0.1f, 0.7f, 1.0f, 0.7f},  {-3.0f, 5.0f, 0.5f, 1.0f},
      {5.0f, -3.0f, 0.0f, 5.0f},  {5.0f, -3.0f, 1.0f, -3.0f}, {2.0f, 2.0f, 0.3f, 2.0f},
      {0.3f, 1e7f, 1.0f, 1e7f},
  };
  Random random(3);
  for (const auto& c : cases) {
    random.Script({c.value});
    EXPECT_EQ(random.Range(c.min, c.max), c.expected) << c.min << ".." << c.max << " at " << c.value;
  }
  for (int i = 0; i < 10'000; ++i) {
    float v = random.Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
  }
}

// The fraction is scaled by the width and rounded down: 0 to 10 at 0.999 gives 9.99, so 9. A
// fraction of 1 would land on the excluded max and is held to max - 1. Empty and reversed ranges
// give min. The width from INT_MIN to INT_MAX does not fit in an int, so the arithmetic needs a
// wider type.
TEST(RandomTest, IntRangeExcludesMaxAndFallsBackToMin) {
  struct Case {
    int min, maxExclusive;
    float scripted;  // < 0: draw from the generator
    int expected;    // checked when scripted
  } cases[] = {
      {0, 10, 0.0f, 0},           {0, 10, 1.0f, 9},          {0, 10, 0.999f, 9},
      {0, 10, 0.5f, 5},           {-3, 3, 0.0f, -3},         {-3, 3, 1.0f, 2},
      {5, 5, -1, 5},              {5, 3, -1, 5},             {7, 8, -1, 7},
      {INT_MIN, INT_MAX, 0.0f, INT_MIN}, {INT_MIN, INT_MAX, 1.0f, INT_MAX - 1},
  };
  Random random(11);
  for (const auto& c : cases) {
    if (c.scripted >= 0) random.Script({c.scripted});
    int v = random.Range(c.min, c.maxExclusive);
    // Unscripted rows can be compared too when just one result is possible, as with 7 to 8.
    if (c.scripted >= 0 || c.maxExclusive <= c.min + 1) {
      EXPECT_EQ(v, c.expected) << c.min << ".." << c.maxExclusive;
    }
  }
  // Each scripted value was consumed by its own row, so none can leak into the draws below.
  EXPECT_EQ(random.scripted(), 0u);
  for (int i = 0; i < 10'000; ++i) {
    int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    int small = random.Range(-3, 3);
    ASSERT_GE(small, -3);
    ASSERT_LT(small, 3);
  }
}

TEST(RandomTest, IntRangeHitsEveryValueEvenly) {
  Random random(9);
  int counts[6] = {};
  const int n = 120'000;
  for (int i = 0; i < n; ++i) ++counts[random.Range(0, 6)];
  // Each of the six values is expected 20,000 times, give or take 1,200.
  for (int count : counts) EXPECT_NEAR(count, n / 6, n / 100);
}

}  // namespace
}  // namespace engine
