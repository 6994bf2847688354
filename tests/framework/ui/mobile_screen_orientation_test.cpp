/*
 * Feeds MobileScreenOrientation a constant accelerometer reading and checks the angles it eases
 * towards and what they do to a target object. TiltWorld sets up the screen, the input, the target
 * and the component; each test then runs frames and reads the component's stored angles and the
 * target's transform. The parameterized suite goes through pairs of axis settings after a single
 * frame, where the easing can be worked out by hand.
 */
#include "framework/ui/mobile_screen_orientation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"

namespace {

// Accelerometer (0.5, 0.3, 0.2) with the default tuning: one frame eases each driven angle a
// fifth of the way to its target: turn -35 x 0.5, tilt 35 x 0.3, roll -35 x 0.2.
constexpr float kTurn = -3.5f, kTilt = 2.1f, kRoll = -1.4f;

// The screen is set to landscape before the component is added, as otherwise the switch to
// portrait on creation could not be seen. The settings are assigned after AddComponent, so
// creation runs with the defaults and the first frame is the first to use these values.
struct TiltWorld {
  explicit TiltWorld(MotionAxial a1 = MotionAxial::y, MotionAxial a2 = MotionAxial::None,
                     MotionMode mode = MotionMode::Rotation) {
    world.Get<engine::Screen>().SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    world.Get<engine::Input>().SetAcceleration({0.5f, 0.3f, 0.2f});
    target = world.CreateGameObject("Backdrop");
    // Three different non-zero coordinates make a move along any axis show.
    target->transform()->SetLocalPosition({1, 2, 3});
    tilt = world.CreateGameObject("Tilt")->AddComponent<MobileScreenOrientation>();
    tilt->motionAxial1 = a1;
    tilt->motionAxial2 = a2;
    tilt->motionMode = mode;
    tilt->tager = target;
  }
  engine::World world;
  engine::GameObject* target = nullptr;
  MobileScreenOrientation* tilt = nullptr;
};

TEST(MobileScreenOrientation, ForcesPortraitOnCreation) {
  TiltWorld t;
  EXPECT_EQ(t.world.Get<engine::Screen>().orientation(), engine::ScreenOrientation::Portrait);
}

TEST(MobileScreenOrientation, TheDefaultsTurnTheTargetAboutYOnly) {
  TiltWorld t;
  // A fifth of the remaining way per frame leaves 0.8 to the power 120 of the gap, far below the
  // tolerance, so the angle has settled at -17.5.
  t.world.RunFrames(120);
  EXPECT_NEAR(t.tilt->m_tagerAngles.y, -35.0f * 0.5f, 1e-3f);
  EXPECT_EQ(t.tilt->m_tagerAngles.x, 0);
  EXPECT_EQ(t.tilt->m_tagerAngles.z, 0);
  const engine::Vec3 euler = t.target->transform()->localEulerAngles();
  // Euler angles are read back in the range 0 to 360, so -17.5 appears as 342.5.
  EXPECT_NEAR(euler.y, 360.0f - 17.5f, 0.05f);
  // Folds the angle into a range around zero, so that a tiny negative turn passes: 359.9995
  // becomes 539.9995, then 179.9995, then -0.0005.
  EXPECT_NEAR(std::fmod(euler.x + 180.0f, 360.0f) - 180.0f, 0, 1e-3f);
  EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0, 1e-3f);
  EXPECT_EQ(t.target->transform()->localPosition(), (engine::Vec3{1, 2, 3})) << "rotation mode leaves the position";
  EXPECT_EQ(t.tilt->m_MobileOrientation, (engine::Vec3{0.5f, 0.3f, 0.2f}));
}

struct AxisCase {
  const char* name;
  MotionAxial a1, a2;
  engine::Vec3 angles;  // after one frame
  bool targetMoves;     // the frame went on to the target
};

class MobileScreenOrientationAxes : public ::testing::TestWithParam<AxisCase> {};

// Mode All is used so that the target's position also shows whether the frame got as far as the
// target.
TEST_P(MobileScreenOrientationAxes, DriveTheAxesTheSettingsName) {
  const AxisCase& c = GetParam();
  TiltWorld t(c.a1, c.a2, MotionMode::All);
  t.world.Frame();
  EXPECT_NEAR(t.tilt->m_tagerAngles.x, c.angles.x, 1e-5f);
  EXPECT_NEAR(t.tilt->m_tagerAngles.y, c.angles.y, 1e-5f);
  EXPECT_NEAR(t.tilt->m_tagerAngles.z, c.angles.z, 1e-5f);
  EXPECT_EQ(t.target->transform()->localPosition() != (engine::Vec3{1, 2, 3}), c.targetMoves);
  if (c.targetMoves) {
    // Position eased a quarter of the way (1/60 s x 15) to (turn, -tilt, roll) x 1.5.
    const engine::Vec3 goal = engine::Vec3{c.angles.y, -c.angles.x, c.angles.z} * 1.5f;
    // For YAlone the goal is (-5.25, 0, 0), and a quarter of the way from (1, 2, 3) gives
    // (-0.5625, 1.5, 2.25). With all angles zero the goal is the origin and the target still
    // moves, to (0.75, 1.5, 2.25).
    const engine::Vec3 expected = engine::Lerp(engine::Vec3{1, 2, 3}, goal, 0.25f);
    const engine::Vec3 at = t.target->transform()->localPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.y, expected.y, 1e-4f);
    EXPECT_NEAR(at.z, expected.z, 1e-4f);
  }
}

// The order of the settings can matter: x then None drives the tilt, None then x drives nothing.
// Pairs that drive no axis still let the frame move the target, except None twice, which stops
// before it.
INSTANTIATE_TEST_SUITE_P(
    MobileScreenOrientation, MobileScreenOrientationAxes,
    ::testing::Values(AxisCase{"YAlone", MotionAxial::y, MotionAxial::None, {0, kTurn, 0}, true},
                      AxisCase{"XAlone", MotionAxial::x, MotionAxial::None, {kTilt, 0, 0}, true},
                      AxisCase{"XAndZ", MotionAxial::x, MotionAxial::z, {kTilt, 0, kRoll}, true},
                      AxisCase{"ZAndY", MotionAxial::z, MotionAxial::y, {0, kTurn, kRoll}, true},
                      AxisCase{"AllTwiceRollsTheOtherWay", MotionAxial::All, MotionAxial::All, {kTilt, kTurn, -kRoll}, true},
                      AxisCase{"NoneTwiceStopsTheFrame", MotionAxial::None, MotionAxial::None, {0, 0, 0}, false},
                      AxisCase{"SameAxisTwice", MotionAxial::x, MotionAxial::x, {0, 0, 0}, true},
                      AxisCase{"AllWithAnAxis", MotionAxial::All, MotionAxial::y, {0, 0, 0}, true},
                      AxisCase{"NoneFirst", MotionAxial::None, MotionAxial::x, {0, 0, 0}, true}),
    [](const ::testing::TestParamInfo<AxisCase>& param) { return std::string(param.param.name); });

// The stored accelerometer reading stays zero as well, so without a target the frame ends before
// it records any input.
TEST(MobileScreenOrientation, WithoutATargetNothingHappens) {
  TiltWorld t;
  t.tilt->tager.reset();
  t.world.RunFrames(10);
  EXPECT_EQ(t.tilt->m_tagerAngles, (engine::Vec3{}));
  EXPECT_EQ(t.tilt->m_MobileOrientation, (engine::Vec3{}));
}

}  // namespace
