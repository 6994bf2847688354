/*
 * Checks gradients by evaluating them at chosen times. Colour and alpha have separate key lists:
 * each is sorted and looked up on its own, and the results are joined into one colour. The tests
 * cover blending, times outside the keys, the stepping mode and missing keys.
 */
#include "engine/world/gradient.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST(Gradient, EvaluatesBetweenKeys) {
  // Keys given out of order on purpose; alpha runs on its own keys.
  Gradient g({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}},
             {{1.0f, 0.0f}, {0.0f, 1.0f}});
  struct Case {
    float t;
    Color want;
  };
  const Case cases[] = {
      {-1.0f, {1, 0, 0, 1}},      {0.0f, {1, 0, 0, 1}},  {0.25f, {0.5f, 0.5f, 0, 0.75f}},
      {0.5f, {0, 1, 0, 0.5f}},    {0.75f, {0, 0.5f, 0.5f, 0.25f}}, {1.0f, {0, 0, 1, 0}},
      {3.0f, {0, 0, 1, 0}},
  };
  // At 0.25 the colour is halfway from red to green, while alpha, falling from 1 to 0 over the
  // full range, is 0.75.
  for (const Case& c : cases) ExpectColor(g.Evaluate(c.t), c.want, std::to_string(c.t).c_str());
}

TEST(Gradient, KeysInsideTheRangeHoldTheirColourOutsideThem) {
  // The single alpha key holds 0.5 at every time, whatever the colour keys do.
  Gradient g({{{1, 1, 1, 1}, 0.2f}, {{0, 0, 0, 1}, 0.8f}}, {{0.5f, 0.4f}});
  ExpectColor(g.Evaluate(0.0f), {1, 1, 1, 0.5f}, "before the first key");
  ExpectColor(g.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f}, "halfway between them");
  ExpectColor(g.Evaluate(1.0f), {0, 0, 0, 0.5f}, "after the last key");
}

TEST(Gradient, FixedModeSteps) {
  // With no alpha keys the result stays opaque.
  Gradient g({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}}, {});
  g.SetMode(GradientMode::Fixed);
  ExpectColor(g.Evaluate(0.0f), {1, 0, 0, 1}, "at the first key");
  ExpectColor(g.Evaluate(0.3f), {0, 1, 0, 1}, "up to a key, that key's colour");
  ExpectColor(g.Evaluate(0.5f), {0, 1, 0, 1}, "at the key");
  // A step lies just after its key, so 0.5 still gives green and 0.51 gives blue.
  ExpectColor(g.Evaluate(0.51f), {0, 0, 1, 1}, "past it, the next");
}

TEST(Gradient, EmptyIsOpaqueWhiteAndBetweenMakesARamp) {
  ExpectColor(Gradient().Evaluate(0.3f), Color::white(), "no keys");
  // Between puts its two keys at 0 and 1 and ramps alpha along with the colour.
  Gradient ramp = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
  ExpectColor(ramp.Evaluate(0.5f), {0.5f, 0, 0.5f, 0.5f}, "ramp middle");
  ASSERT_EQ(ramp.colorKeys().size(), 2u);
  EXPECT_EQ(ramp.colorKeys()[1].time, 1.0f);
}

}  // namespace
}  // namespace engine
