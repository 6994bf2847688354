/*
 * Runs the ready-made transform tweens (move, scale, yaw, rotate, punch and jump) on a child
 * object and checks where they pass and where they land. The fixture puts the object under a
 * parent, so that world and local variants can give different results. A test sets the starting
 * pose, creates the tween, advances the world and reads the transform back. Angles are compared
 * through DeltaYaw or Angle, because equal rotations can have different numbers. The last part
 * builds a shortcut for a component of its own from TweenProperty.
 */
#include "engine/tween/transform_tweens.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween_property.hpp"
#include "tests/engine/tween/tween_test_world.hpp"

namespace engine {
namespace {

class TransformTweensTest : public TweenWorld {
 protected:
  // These three initialisers run in the order of declaration and each uses the one before, so they
  // must not be reordered.
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* object = world.CreateGameObject("object", parent->transform());
  Transform* t = object->transform();
};

TEST_F(TransformTweensTest, MoveAndLocalMoveEndOnTheirPoints) {
  parent->transform()->SetPosition({10, 0, 0});
  TweenMove(t, {1, 2, 3}, 0.5f);
  Run(0.6);
  // The world position goes through the parent, at x = 10, and may pick up rounding, hence the
  // tolerance. The local move below writes the stored value itself and is compared exactly.
  EXPECT_NEAR(Distance(t->position(), {1, 2, 3}), 0.0f, 1e-5f);
  TweenLocalMove(t, {0.1f, 0.2f, 0.3f}, 0.5f).SetEase(Ease::InOutSine);
  Run(0.6);
  EXPECT_EQ(t->localPosition(), (Vec3{0.1f, 0.2f, 0.3f}));
}

TEST_F(TransformTweensTest, ScaleEndsOnItsValue) {
  TweenScale(t, 1.7f, 0.3f);
  Run(0.4);
  EXPECT_EQ(t->localScale(), (Vec3{1.7f, 1.7f, 1.7f}));
  TweenScale(t, Vec3{0.1f, 2, 3}, 0.3f);
  Run(0.4);
  EXPECT_EQ(t->localScale(), (Vec3{0.1f, 2, 3}));
}

struct YawCase {
  float from, to;
  YawPath path;
  // For 350 to 10 the short way is +20, which gives 360 or 0 at half time; taken as given it is
  // -340, which gives 180. For 30 to 250 the short way is -140, so half way is -40, the same as
  // 320.
  float halfWay;  // yaw at half time, linear
};

TEST_F(TransformTweensTest, YawTurnsTheShortWayUnlessToldOtherwise) {
  const YawCase cases[] = {
      {350, 10, YawPath::Shortest, 0},  {10, 350, YawPath::Shortest, 0},  {0, 90, YawPath::Shortest, 45},
      {90, 270, YawPath::AsGiven, 180}, {350, 10, YawPath::AsGiven, 180}, {30, 250, YawPath::Shortest, 320},
  };
  for (const YawCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    t->SetEulerAngles({0, c.from, 0});
    TweenYaw(t, c.to, 1.0f, c.path).SetEase(Ease::Linear);
    // Two frames reach half time, and the three below go to 1.25 s. That ends the tween before the
    // next case sets a new yaw on the same transform.
    Frames(2, 0.25);
    EXPECT_NEAR(DeltaYaw(t->eulerAngles().y, c.halfWay), 0.0f, 0.01f);
    Frames(3, 0.25);
    EXPECT_NEAR(DeltaYaw(t->eulerAngles().y, c.to), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(t->rotation(), Quat::Euler(0, c.to, 0)), 0.0f, 0.05f);
  }
}

TEST_F(TransformTweensTest, YawKeepsPitchAndRoll) {
  // Pitch and roll start away from zero, since a yaw tween that wrote them as 0 would otherwise go
  // unnoticed.
  t->SetEulerAngles({20, 0, 10});
  TweenYaw(t, 120, 0.5f);
  Run(0.6);
  const Vec3 e = t->eulerAngles();
  EXPECT_NEAR(e.x, 20, 0.01f);
  EXPECT_NEAR(e.y, 120, 0.01f);
  EXPECT_NEAR(e.z, 10, 0.01f);
}

struct RotateCase {
  const char* name;
  Vec3 from, to;
  Vec3 halfWay;  // Euler angles at half time, linear
};

// Both ends of a rotation tween, and the short way round for each angle on the way.
TEST_F(TransformTweensTest, RotationsTurnEachAngleTheShortWay) {
  const RotateCase cases[] = {
      {"a quarter turn left", {0, 0, 0}, {0, -90, 0}, {0, -45, 0}},
      {"across north", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
      {"a half turn", {0, 90, 0}, {0, 270, 0}, {0, 180, 0}},
      {"two axes", {10, 0, 0}, {30, 60, 0}, {20, 30, 0}},
  };
  // With the parent turned by 90 degrees, a tween that mixed up local and world rotation would
  // miss by 90 degrees in every case.
  parent->transform()->SetEulerAngles({0, 90, 0});
  for (bool local : {true, false}) {
    for (const RotateCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (local ? " (local)" : " (world)"));
      const auto rotation = [&] { return local ? t->localRotation() : t->rotation(); };
      if (local)
        t->SetLocalEulerAngles(c.from);
      else
        t->SetEulerAngles(c.from);
      (local ? TweenLocalRotate(t, c.to, 1.0f) : TweenRotate(t, c.to, 1.0f)).SetEase(Ease::Linear);
      Frames(2, 0.25);
      EXPECT_NEAR(Angle(rotation(), Quat::Euler(c.halfWay)), 0.0f, 0.05f);
      Frames(3, 0.25);
      EXPECT_NEAR(Angle(rotation(), Quat::Euler(c.to)), 0.0f, 0.05f);
    }
  }
}

TEST_F(TransformTweensTest, LocalRotationFollowsTheParentWorldRotationDoesNot) {
  parent->transform()->SetEulerAngles({0, 90, 0});
  t->SetLocalEulerAngles({0, 0, 0});
  TweenLocalRotate(t, {0, 90, 0}, 0.3f);
  Run(0.4);
  // Local 90 plus the parent's 90 gives 180 in the world. The world tween to 45 below has to take
  // the parent out again: 45 - 90 = -45 local.
  EXPECT_NEAR(Angle(t->rotation(), Quat::Euler(0, 180, 0)), 0.0f, 0.05f) << "the parent's turn adds to it";
  TweenRotate(t, {0, 45, 0}, 0.3f);
  Run(0.4);
  EXPECT_NEAR(Angle(t->rotation(), Quat::Euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(Angle(t->localRotation(), Quat::Euler(0, -45, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, AZeroLengthRotationLandsAtTheNextFrameAndCompletes) {
  t->SetLocalEulerAngles({0, 0, 0});
  bool completed = false;
  TweenLocalRotate(t, {0, 180, 0}, 0.0f).OnComplete([&] { completed = true; });
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_NEAR(Angle(t->localRotation(), Quat::Euler(0, 180, 0)), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchShakesAndEndsExactlyOnTheOriginal) {
  for (int vibrato : {1, 4, 10}) {
    for (float elasticity : {0.0f, 0.5f, 1.0f}) {
      SCOPED_TRACE(::testing::Message() << "vibrato " << vibrato << " elasticity " << elasticity);
      // Has no round numbers, so adding an offset and taking it off again could leave a rounding
      // error; the exact comparison after the run rules that out.
      const Vec3 home{0.3f, 1.1f, -0.7f};
      t->SetLocalPosition(home);
      float furthest = 0, lowest = 0;
      TweenRef punch = TweenPunchPosition(t, {0, 1, 0}, 0.5f, vibrato, elasticity).OnUpdate([&] {
        furthest = std::max(furthest, t->localPosition().y - home.y);
        lowest = std::min(lowest, t->localPosition().y - home.y);
      });
      // Small steps, because the extremes are gathered from OnUpdate and coarse frames could skip
      // the peak of a fast swing.
      Run(0.6, 1.0 / 120.0);
      EXPECT_EQ(t->localPosition(), home);
      EXPECT_GT(furthest, 0.5f) << "goes towards the punch";
      // The punch vector is 1 long, and the swing must not go beyond it.
      EXPECT_LE(furthest, 1.0f);
      if (elasticity == 0.0f) {
        EXPECT_GE(lowest, -1e-6f) << "never past the original";
      } else {
        // The bound grows with elasticity: at 0.5 the object must dip at least 0.025 below home,
        // at 1.0 at least 0.05.
        EXPECT_LT(lowest, -0.05f * elasticity) << "swings past the original";
      }
    }
  }
}

TEST_F(TransformTweensTest, PunchScaleKilledMidwayWithCompleteRestoresTheScale) {
  t->SetLocalScale({2, 2, 2});
  TweenPunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f);
  Frames(7);
  // Makes sure the punch really is under way; otherwise the check after the kill would pass on a
  // scale that had never changed.
  EXPECT_NE(t->localScale(), (Vec3{2, 2, 2}));
  tweens.Kill(t, true);
  EXPECT_EQ(t->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TransformTweensTest, LocalJumpArcsAndLandsOnItsEndPoint) {
  for (int jumps : {1, 3}) {
    SCOPED_TRACE(jumps);
    t->SetLocalPosition({0, 0, 0});
    float highest = 0;
    std::vector<float> heights;
    TweenLocalJump(t, {4, 0, 2}, 2.0f, jumps, 1.2f).OnUpdate([&] {
      highest = std::max(highest, t->localPosition().y);
      heights.push_back(t->localPosition().y);
    });
    // Three jumps in 1.2 s leave about 40 frames for an arc, enough to sample its top within the
    // 0.01 allowed below.
    Run(1.3, 0.01);
    EXPECT_EQ(t->localPosition(), (Vec3{4, 0, 2}));
    EXPECT_NEAR(highest, 2.0f, 0.01f) << "each arc tops out at the jump's power";
    int landings = 0;  // between two arcs the height stops falling and rises again
    // Looks for a low point among three neighbouring heights. The final landing is followed by no
    // rise and is not counted, so three jumps show two landings.
    for (size_t i = 2; i < heights.size(); ++i)
      if (heights[i - 2] > heights[i - 1] && heights[i] > heights[i - 1]) ++landings;
    EXPECT_EQ(landings, jumps - 1);
  }
  t->SetLocalPosition({0, 0, 0});
  // OutBack overshoots, the end point is off the ground and 0.013 does not divide 0.5 s evenly;
  // the landing must be exact all the same.
  TweenLocalJump(t, {1.1f, 0.7f, -0.3f}, 1.0f, 2, 0.5f).SetEase(Ease::OutBack);
  Run(0.6, 0.013);
  EXPECT_EQ(t->localPosition(), (Vec3{1.1f, 0.7f, -0.3f}));
}

TEST_F(TransformTweensTest, ShortcutsTargetTheTransform) {
  TweenMove(t, {1, 1, 1}, 1.0f).SetId("walk");
  TweenScale(t, 2.0f, 1.0f);
  EXPECT_TRUE(tweens.IsTweening(t));
  EXPECT_FALSE(tweens.IsTweening(object)) << "the target is the transform itself";
  EXPECT_EQ(tweens.Kill(t), 2);
}

TEST_F(TransformTweensTest, DestroyingTheObjectStopsItsTransformTweens) {
  TweenMove(t, {5, 5, 5}, 1.0f);
  TweenPunchScale(t, {1, 1, 1}, 1.0f);
  Frames(10);
  world.Destroy(parent);  // the object goes with its parent
  Frames(120);            // no setter on freed memory (run under the sanitizers)
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TransformTweensTest, NullAndDestroyedTargetsGiveInactiveRefs) {
  LogCapture capture(world.log());
  // A refused shortcut still returns a ref, an inactive one, so a caller can go on chaining
  // setters without checking.
  EXPECT_FALSE(TweenMove(nullptr, {1, 1, 1}, 1.0f).IsActive());
  EXPECT_TRUE(capture.Contains("no target"));
  world.Destroy(object);
  EXPECT_FALSE(TweenLocalJump(t, {1, 1, 1}, 1, 1, 1.0f).IsActive());
  EXPECT_EQ(tweens.activeCount(), 0);
}

// The pattern a module follows for its own shortcut (a canvas group fade, a camera's field of
// view): one TweenProperty line over its getter and setter.
class Dimmer : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }

 private:
  // Starts at full so that the first fade, to 0, has a distance to cover.
  float alpha_ = 1;
};

TweenRef TweenFadeForTest(Dimmer* d, float alpha, float seconds) {
  return TweenProperty(d, &Dimmer::alpha, &Dimmer::SetAlpha, alpha, seconds);
}

TEST_F(TransformTweensTest, ModuleShortcutOverTweenProperty) {
  auto* dimmer = object->AddComponent<Dimmer>();
  TweenFadeForTest(dimmer, 0.0f, 0.25f).SetUnscaled();
  EXPECT_TRUE(tweens.IsTweening(dimmer));
  // Stops scaled time for the rest of the test. Both fades are unscaled, or they would wait at
  // their start.
  world.SetTimeScale(0);
  Run(0.3);
  EXPECT_EQ(dimmer->alpha(), 0.0f);

  TweenFadeForTest(dimmer, 1.0f, 1.0f).SetUnscaled();
  Frames(5);
  // Destroys the component alone. Its object lives on, so the tween has to follow the component it
  // was given as target.
  world.Destroy(dimmer);
  Frames(120);
  EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace engine
