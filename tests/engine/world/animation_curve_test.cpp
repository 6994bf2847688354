/*
 * Checks curve evaluation against values worked out by hand. The first test builds one curve for
 * each shape or wrap mode and runs a shared table of times over them, so a new case is one more
 * row. The second covers odd inputs: no keys, one key, a NaN time and two keys at one time.
 */
#include "engine/world/animation_curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, Table) {
  // Linear and EaseInOut take start time, start value, end time, end value. Smoothstep at 0.25 is
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve tangents({{0, 0, 0, 2}, {1, 1, 0, 0}});
  AnimationCurve straight({{0, 0, 0, 5}, {1, 1, 5, 0}});
  straight.SetInterpolation(CurveInterpolation::Linear);
  AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 3, 0, 0}});
  // The range starts at 1, not 0, so wrapping has to work relative to the first key. Time 4 is 3
  // past the start, 1 after removing a period of 2, so it reads as time 2.
  AnimationCurve loop = AnimationCurve::Linear(1, 0, 3, 1);
  loop.SetPreWrapMode(CurveWrap::Loop);
  loop.SetPostWrapMode(CurveWrap::Loop);
  AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 1, 1);
  pingPong.SetPostWrapMode(CurveWrap::PingPong);
  struct Case {
    const char* what;
    const AnimationCurve* curve;
    float t;
    float want;
  };
  const Case cases[] = {
      {"linear start", &linear, 0, 0},
      {"linear middle", &linear, 0.5f, 2.5f},
      {"linear end", &linear, 2, 10},
      {"linear clamps after", &linear, 5, 10},
      {"linear clamps before", &linear, -1, 0},
      {"ease middle", &ease, 0.5f, 0.5f},
      {"ease quarter is smoothstep", &ease, 0.25f, 0.15625f},
      // h10 * dt * out0 + h01 * v1 at s = 0.5: 0.125 * 2 + 0.5
      {"hermite uses tangents", &tangents, 0.5f, 0.75f},
      {"linear mode ignores tangents", &straight, 0.3f, 0.3f},
      {"infinite tangent holds", &step, 0.99f, 1},
      {"step reaches the next key", &step, 1, 3},
      {"loop after the end", &loop, 4, 0.5f},
      {"loop before the start", &loop, 0, 0.5f},
      {"ping-pong comes back", &pingPong, 1.25f, 0.75f},
      {"ping-pong goes out again", &pingPong, 2.25f, 0.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.want, 1e-5f) << c.what;
}

TEST(AnimationCurve, KeysStaySortedAndDegenerateCurvesAreSafe) {
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  AnimationCurve c;
  c.AddKey(2, 20);
  EXPECT_EQ(c.Evaluate(-5), 20.0f) << "one key: its value everywhere";
  // AddKey returns the index where the key landed, here in front of the existing one.
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(3, 30), 2);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[1].time, 2.0f);
  // NaN compares false with everything, so a key search needs a defined result: the first key's
  // value.
  EXPECT_EQ(c.Evaluate(std::nanf("")), 10.0f);
  // The looped span is zero long here, which could divide by zero. Only a finite result is
  // required, not which key wins.
  AnimationCurve sameTime({{1, 5, 0, 0}, {1, 7, 0, 0}});
  sameTime.SetPostWrapMode(CurveWrap::Loop);
  EXPECT_TRUE(std::isfinite(sameTime.Evaluate(3)));
}

}  // namespace
}  // namespace engine
