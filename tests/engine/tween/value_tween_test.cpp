/*
 * Moves local variables with tweens made by TweenManager::To, which reads them through a getter
 * lambda and writes them through a setter lambda. Each test advances the fixture's world by chosen
 * frame lengths, then compares the variable and often the list of values the setter received. A
 * typed suite runs one exact-end check on several value types; the other tests cover delays,
 * loops, relative ends, overshoot and the rounding of int tweens. Steps such as 0.25 and 0.125 are
 * exact in binary, so those tests can compare floats with plain equality.
 */
#include "engine/tween/value_tween.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/tween_test_world.hpp"

namespace engine {
namespace {

// Start and end values per type, with ends that start + (end - start) misses in float.
template <class T>
struct Ends;
template <>
struct Ends<float> {
  static float start() { return -2.0f; }
  static float end() { return 0.7f; }
};
template <>
struct Ends<int> {
  static int start() { return -3; }
  static int end() { return 250; }
};
template <>
struct Ends<Vec2> {
  static Vec2 start() { return {0.1f, -2}; }
  static Vec2 end() { return {0.3f, 7.77f}; }
};
template <>
struct Ends<Vec3> {
  static Vec3 start() { return {-2, 0.2f, -3}; }
  static Vec3 end() { return {0.9f, -0.07f, 5.9f}; }
};
template <>
struct Ends<Color> {
  static Color start() { return {1, 0.5f, 0.3f, 0}; }
  static Color end() { return {0.001f, 0.9f, 0.7f, 1}; }
};

template <class T>
class ValueTweenTyped : public TweenWorld {};
using ValueTypes = ::testing::Types<float, int, Vec2, Vec3, Color>;
TYPED_TEST_SUITE(ValueTweenTyped, ValueTypes);

// The lambdas refer to locals of one loop pass, so the tween has to be over before the pass ends;
// the zero active count confirms that. The ends are compared with ==, since a tiny rounding miss
// is what the test looks for.
TYPED_TEST(ValueTweenTyped, EndsExactlyOnTheEndValueWithOneComplete) {
  using T = TypeParam;
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack}) {
    T value = Ends<T>::start();
    std::vector<T> seen;
    int completes = 0;
    this->tweens.To([&] { return value; }, [&](T v) { value = v; seen.push_back(v); }, Ends<T>::end(), 0.7f)
        .SetEase(ease)
        .OnComplete([&] { ++completes; });
    // 77 frames of 0.013 s make 1.001 s. The duration of 0.7 s is no multiple of the step, so the
    // last step runs past the end and must be cut back to it.
    this->Run(1.0, 0.013);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back() == Ends<T>::end());
    EXPECT_TRUE(value == Ends<T>::end());
    EXPECT_GT(seen.size(), 2u) << "passes through values in between";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(this->tweens.activeCount(), 0);
  }
}

class ValueTweenTest : public TweenWorld {};

// Two frames of 0.25 use up the delay of 0.5 exactly, and the start is read then, as 5. One frame
// later x is 5 + (10 - 5) * 0.25 = 6.25; a start read at creation would give 2.5.
TEST_F(ValueTweenTest, StartIsReadWhenTheDelayEnds) {
  float x = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(1, 0.25);
  EXPECT_EQ(x, 0.0f) << "nothing during the delay";
  x = 5;  // moved by someone else before the tween starts
  Frames(1, 0.25);
  EXPECT_EQ(x, 5.0f) << "starts where the value stands";
  Frames(1, 0.25);
  EXPECT_EQ(x, 6.25f);
  Frames(3, 0.25);
  EXPECT_EQ(x, 10.0f);
}

// Of the 0.5 s frame, 0.25 s goes to the delay and 0.25 s to the tween, so x is 8 * 0.25 = 2.
TEST_F(ValueTweenTest, TimePastTheDelayCountsInTheSameFrame) {
  float x = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 8.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  Frames(1, 0.5);
  EXPECT_EQ(x, 2.0f);
}

TEST_F(ValueTweenTest, NoDelayStartsInTheFrameItIsMade) {
  float x = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1, 0.5);
  EXPECT_EQ(x, 0.5f);
}

TEST_F(ValueTweenTest, ZeroDurationJumpsToTheEndAtOnce) {
  float x = 0;
  int completes = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; }, 3.0f, 0.0f).OnComplete([&] { ++completes; });
  Frames(1);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(completes, 1);
}

struct LoopCase {
  int loops;
  LoopType type;
  float probeAt;     // seconds
  float probeValue;  // linear from 0 to 10 over a second
  // Where x rests after all loops: back at 0 for an even number of Yoyo loops, at loops * 10 for
  // Incremental, else at 10.
  float endValue;
};

TEST_F(ValueTweenTest, LoopsTable) {
  const LoopCase cases[] = {
      {1, LoopType::Restart, 0.5f, 5, 10},     {2, LoopType::Restart, 1.25f, 2.5f, 10},
      {2, LoopType::Yoyo, 1.25f, 7.5f, 0},     {3, LoopType::Yoyo, 2.25f, 2.5f, 10},
      {3, LoopType::Incremental, 1.5f, 15, 30}, {2, LoopType::Incremental, 0.5f, 5, 20},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.loops << " loops of type " << static_cast<int>(c.type));
    float x = 0;
    int completes = 0;
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completes; });
    // Probe times are multiples of 0.125, so the cast drops nothing: 1.25 gives 10 frames. With
    // two Yoyo loops that is a quarter into the way back, 10 - 2.5 = 7.5.
    const int probeFrames = static_cast<int>(c.probeAt / 0.125f);
    Frames(probeFrames, 0.125);
    EXPECT_FLOAT_EQ(x, c.probeValue);
    EXPECT_EQ(completes, 0);
    // These are more frames than remain, so the extra ones would reveal a second OnComplete or a
    // value that still moves.
    Frames(8 * c.loops, 0.125);
    EXPECT_EQ(x, c.endValue);
    EXPECT_EQ(completes, 1) << "OnComplete after the last loop only";
  }
}

TEST_F(ValueTweenTest, EndlessLoopsRunUntilKilled) {
  float x = 0;
  TweenRef t = tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo);
  // 812 frames reach 101.5 loops. Counted from zero, loop 101 is odd and runs from 10 to 0, so x
  // is half way back.
  Run(101.5, 0.125);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(x, 5.0f);
  t.Complete();
  EXPECT_EQ(x, 0.0f) << "an endless tween completes at the end of its current loop (a way back)";
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ValueTweenTest, RelativeEndCountsFromTheStart) {
  Vec3 p{1, 2, 3};
  tweens.To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{0, 10, 0}, 0.5f).SetRelative();
  Run(0.6);
  EXPECT_EQ(p, (Vec3{1, 12, 3}));
}

TEST_F(ValueTweenTest, OvershootingEaseStillLandsOnTheEnd) {
  float x = 0, highest = 0;
  tweens.To([&] { return x; }, [&](float v) { x = v; highest = std::max(highest, v); }, 1.0f, 1.0f)
      .SetEase(Ease::OutBack);
  Run(1.1);
  EXPECT_GT(highest, 1.05f);
  EXPECT_EQ(x, 1.0f);
}

// ---- int tweens: a counter on screen

struct FramePattern {
  const char* name;
  std::vector<double> deltas;  // repeated until the tween ends
};

// The eases listed here never run backwards; OutBack would pass 137 and return, breaking the
// strictly rising order. The 0.0 delta must not report a number twice, and the single 50 s frame
// must give one report, 137, with one update.
TEST_F(ValueTweenTest, IntTweenReportsEachNewIntegerOnceAndEndsExactly) {
  const FramePattern patterns[] = {
      {"irregular", {0.001, 0.5, 0.016, 3.0}},
      {"mixed", {0.016, 0.001, 0.2, 0.033, 0.0}},
      {"tiny", {0.0005}},
      {"one huge", {50.0}},
      {"sixtieths", {1.0 / 60.0}},
  };
  for (const FramePattern& p : patterns) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine}) {
      SCOPED_TRACE(::testing::Message() << p.name << " ease " << static_cast<int>(ease));
      int gold = 0;
      std::vector<int> shown;
      int updates = 0, completes = 0;
      TweenRef t = tweens.To([&] { return gold; }, [&](int v) { gold = v; shown.push_back(v); }, 137, 2.5f)
                       .SetEase(ease)
                       .OnUpdate([&] { ++updates; })
                       .OnComplete([&] { ++completes; });
      // The cap stops the loop if the tween never ends. The slowest pattern needs about 5000
      // frames, 2.5 / 0.0005.
      for (int i = 0; t.IsActive() && i < 100000; ++i) world.Frame(p.deltas[i % p.deltas.size()]);
      ASSERT_FALSE(shown.empty());
      for (size_t i = 1; i < shown.size(); ++i) ASSERT_LT(shown[i - 1], shown[i]) << "at " << i;
      EXPECT_GT(shown.front(), 0) << "the start value is not reported again";
      EXPECT_EQ(shown.back(), 137);
      EXPECT_EQ(gold, 137);
      EXPECT_EQ(updates, static_cast<int>(shown.size())) << "OnUpdate only when the integer changes";
      EXPECT_EQ(completes, 1);
    }
  }
}

// Each frame adds 0.02 to the count, far less than one, so no number can be skipped.
TEST_F(ValueTweenTest, IntTweenWithSmallStepsShowsEveryNumber) {
  int gold = 0;
  std::vector<int> shown;
  tweens.To([&] { return gold; }, [&](int v) { gold = v; shown.push_back(v); }, 20, 1.0f).SetEase(Ease::Linear);
  Run(1.1, 0.001);
  std::vector<int> all;
  for (int i = 1; i <= 20; ++i) all.push_back(i);
  EXPECT_EQ(shown, all);
}

// Truncation would still give 1 at 1.6, so the second check tells rounding and truncation apart.
TEST_F(ValueTweenTest, IntTweenRoundsToTheNearest) {
  int n = 0;
  tweens.To([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f).SetEase(Ease::Linear);
  Frames(1, 0.14);  // 1.4
  EXPECT_EQ(n, 1);
  Frames(1, 0.02);  // 1.6
  EXPECT_EQ(n, 2);
}

TEST_F(ValueTweenTest, IntTweenCountsDown) {
  int n = 9;
  std::vector<int> shown;
  tweens.To([&] { return n; }, [&](int v) { n = v; shown.push_back(v); }, 0, 1.0f).SetEase(Ease::Linear);
  Run(1.2, 0.01);
  EXPECT_EQ(shown, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

}  // namespace
}  // namespace engine
