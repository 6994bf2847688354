// The global slow motion: two tweens of the time scale on real time, the fixed step following
// the scale and never reaching 0, one callback, nested requests and the stop.
#include <gtest/gtest.h>

#include <cmath>

#include "data/config/game_setting.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/app/game_application.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

// Each test gets a new world and application object. Tests advance frames by hand, about 60 to a
// second of real time, so the frame counts below stand for durations: 20 frames is about 0.33 s.
class BulletTimeTest : public ::testing::Test {
 protected:
  BulletTimeTest() : app_(a_.StartWithoutScene()) {}

  engine::World& world() { return a_.world(); }
  const engine::Time& time() { return world().time(); }
  double real() { return time().realtimeSinceStartup; }
  void Frames(int n) { a_.driver.Frames(n); }
  ::testing::AssertionResult FixedStepFollowsTheScale() {
    // The floor matters only near scale 0: a scale of 0.25 gives 0.005, while 0 would give a step
    // of 0 without it. The comparison is exact, so the application must compute the step with this
    // same float formula.
    const float expected = std::max(engine::kMinFixedDeltaTime, 0.02f * time().timeScale);
    if (time().fixedDeltaTime == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fixed step " << time().fixedDeltaTime << " at scale " << time().timeScale;
  }

  // Must stay declared before `app_`, whose initializer calls into this world; members are built
  // in declaration order.
  app_test::AppWorld a_;
  GameApplication* app_;
};

TEST_F(BulletTimeTest, SlowsDownToTheTuningScaleAndBackOnRealTime) {
  const float slow = GameSetting::Instance().BulletTimeScale;
  // With a tuning scale of 1 or more there would be no slowdown to observe, so the test stops
  // here.
  ASSERT_LT(slow, 1.0f);
  int calls = 0;
  double calledAt = -1;
  float scaleAtCall = 0;
  const double start = real();
  const float gameStart = time().time;
  app_->BulletTime(1.0f, 0.2f, [&] {
    ++calls;
    calledAt = real() - start;
    scaleAtCall = time().timeScale;
  });
  EXPECT_TRUE(app_->isBulletTime);
  EXPECT_TRUE(world().Get<engine::TweenManager>().IsTweening("bulletTimeEnter"));

  float previous = 1.0f;
  // The small slack absorbs rounding in the summed frame times. Without it one more frame could
  // run, enter the leaving tween and raise the scale, failing the only-slows-down check.
  while (real() - start < 1.0 - 1e-6) {
    Frames(1);
    EXPECT_LE(time().timeScale, previous) << "entering only slows down";
    EXPECT_TRUE(FixedStepFollowsTheScale());
    previous = time().timeScale;
  }
  EXPECT_FLOAT_EQ(time().timeScale, slow) << "the tuning scale after 1 s of real time";
  EXPECT_TRUE(FixedStepFollowsTheScale());
  EXPECT_EQ(calls, 0);

  // The 3 s limit ends the loop if the callback never comes; the count check after it then fails
  // instead of the test hanging.
  while (calls == 0 && real() - start < 3.0) {
    Frames(1);
    EXPECT_TRUE(FixedStepFollowsTheScale());
  }
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt, 1.2, 1.5 / 60.0) << "1.0 s in, 0.2 s out, whatever the game time does";
  EXPECT_FLOAT_EQ(scaleAtCall, 1.0f) << "the callback runs once the scale is back";
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f);
  EXPECT_FALSE(app_->isBulletTime);
  EXPECT_LT(time().time - gameStart, 0.8f) << "game time ran slow meanwhile";

  // Two more seconds, to catch a second call or a late change of the scale.
  Frames(120);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

TEST_F(BulletTimeTest, TheGivenScaleIsTheTarget) {
  // The arguments are seconds in, seconds out, target scale and callback, and an empty callback is
  // accepted.
  app_->BulletTime(0.5f, 0.5f, 0.25f, nullptr);
  while (world().Get<engine::TweenManager>().IsTweening("bulletTimeEnter")) Frames(1);
  EXPECT_FLOAT_EQ(time().timeScale, 0.25f);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f * 0.25f);
  // 40 frames is about 0.67 s, enough for the 0.5 s way back.
  Frames(40);
  EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
  EXPECT_FALSE(app_->isBulletTime);
}

TEST_F(BulletTimeTest, ARequestDuringASlowMotionCallsItsOwnCallbackAtOnce) {
  int first = 0, second = 0;
  app_->BulletTime(1.0f, 0.2f, [&] { ++first; });
  Frames(20);
  const float scale = time().timeScale;
  // The durations differ on purpose. About 1.53 s after the first request its 1.2 s are over, but
  // a slow motion restarted here with 0.1 s and 1.5 s would still be leaving, and the last scale
  // check would fail.
  app_->BulletTime(0.1f, 1.5f, [&] { ++second; });
  EXPECT_EQ(second, 1) << "at once, inside the call";
  EXPECT_FLOAT_EQ(time().timeScale, scale) << "the running slow motion is not changed";
  a_.driver.AdvanceReal(1.2f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
}

TEST_F(BulletTimeTest, StopEndsItAtOnceAndTheCallbackNeverRuns) {
  // Entering takes 60 frames and leaving 12, so 10 and 65 fall in different tweens. Both passes
  // share one application object, so the second also needs the first stop to have cleared the
  // running state: otherwise its request would count as nested and call back at once.
  for (int stopAfterFrames : {10, 65}) {  // while entering, while leaving
    SCOPED_TRACE(stopAfterFrames);
    int calls = 0;
    app_->BulletTime(1.0f, 0.2f, [&] { ++calls; });
    Frames(stopAfterFrames);
    ASSERT_LT(time().timeScale, 1.0f);
    app_->StopBulletTime();
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f);
    EXPECT_FALSE(app_->isBulletTime);
    Frames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(time().timeScale, 1.0f);
  }
  int after = 0;
  app_->BulletTime(0.1f, 0.1f, [&] { ++after; });
  Frames(20);
  EXPECT_EQ(after, 1) << "a new slow motion runs normally after a stop";
}

TEST_F(BulletTimeTest, TheFixedStepNeverBecomesZero) {
  // A slow motion started while the game is paused (scale 0), down to a scale of 0.
  world().SetTimeScale(0.0f);
  int calls = 0;
  app_->BulletTime(0.5f, 0.5f, 0.0f, [&] { ++calls; });
  // The slow motion needs 1 s of real time; 90 frames allow 1.5 s.
  for (int i = 0; i < 90 && calls == 0; ++i) {
    Frames(1);
    EXPECT_GE(time().fixedDeltaTime, engine::kMinFixedDeltaTime);
    EXPECT_TRUE(FixedStepFollowsTheScale());
  }
  EXPECT_EQ(calls, 1) << "real time ran on while the game stood still";
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.02f);

  // The helper sets scale and fixed step together: 0 lands on the floor, and 0.5 gives 0.02 * 0.5
  // = 0.01.
  ApplyGameTimeScale(world(), 0.0f);
  EXPECT_FLOAT_EQ(time().timeScale, 0.0f);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, engine::kMinFixedDeltaTime);
  ApplyGameTimeScale(world(), 0.5f);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime, 0.01f);
}

TEST_F(BulletTimeTest, TheTweensAreFoundByTheirIds) {
  app_->BulletTime(0.2f, 0.2f, nullptr);
  auto& tweens = world().Get<engine::TweenManager>();
  EXPECT_TRUE(tweens.IsTweening("bulletTimeEnter"));
  EXPECT_FALSE(tweens.IsTweening("bulletTimeExit"));
  // 13 frames is about 0.217 s: just past the 0.2 s entering tween and well before the leaving one
  // ends at 0.4 s.
  Frames(13);
  EXPECT_FALSE(tweens.IsTweening("bulletTimeEnter"));
  EXPECT_TRUE(tweens.IsTweening("bulletTimeExit"));
}

}  // namespace
