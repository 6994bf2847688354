/*
 * Runs small worlds frame by frame and checks where the brain puts its camera. Virtual cameras are
 * the candidates: on each frame the brain picks a live one by priority, then recency, and copies
 * or blends its pose and lens onto the real camera. Changes to rigs therefore show only after a
 * frame has run, which is why nearly every check follows one. The later tests add noise on top of
 * a rig's pose and compare whole sequences of poses.
 */
#include "engine/world/camera_brain.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {
namespace {

// A real camera with a brain (cutting by default) and helpers to place rigs.
class CameraBrainTest : public ::testing::Test {
 protected:
  // The brain sits on the same object as the camera it drives. A blend time of 0 makes a switch
  // complete within one frame, so tests that are not about blending can check exact positions.
  CameraBrainTest() {
    GameObject* o = world.CreateGameObject("Main Camera");
    camera = o->AddComponent<Camera>();
    brain = o->AddComponent<CameraBrain>();
    brain->defaultBlend.time = 0;
  }
  // Position, priority and lens are set before the next frame, so the brain first sees the rig
  // complete. The world holds the object; the returned pointer is usable only until that object is
  // destroyed.
  VirtualCamera* Rig(const char* name, int priority, Vec3 position, float fov = 40) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(position);
    auto* rig = o->AddComponent<VirtualCamera>();
    rig->priority = priority;
    rig->lens.fieldOfView = fov;
    return rig;
  }
  Vec3 cameraPosition() const { return camera->transform()->position(); }

  World world;
  Camera* camera;
  CameraBrain* brain;
};

TEST_F(CameraBrainTest, TheHighestPriorityRigDrivesTheCamera) {
  VirtualCamera* low = Rig("low", 10, {1, 0, 0}, 30);
  VirtualCamera* high = Rig("high", 20, {2, 0, 0}, 50);
  high->transform()->SetEulerAngles({0, 45, 0});
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), high);
  EXPECT_TRUE(high->isLive());
  EXPECT_FALSE(low->isLive());
  EXPECT_EQ(cameraPosition(), (Vec3{2, 0, 0}));
  // Rotations are compared by the angle between them, which tolerates rounding in the quaternions,
  // while position and field of view must match exactly.
  EXPECT_LT(Angle(camera->transform()->rotation(), high->transform()->rotation()), 1e-3f);
  EXPECT_EQ(camera->fieldOfView, 50.0f);
  const CameraState& s = brain->state();
  EXPECT_EQ(s.virtualCamera, high);
  EXPECT_EQ(s.position, (Vec3{2, 0, 0}));
  EXPECT_EQ(s.fieldOfView, 50.0f);
  EXPECT_FALSE(s.orthographic);
}

TEST_F(CameraBrainTest, SwitchesWhenTheLiveRigGoesAndHoldsWhenNoneIsLeft) {
  VirtualCamera* low = Rig("low", 10, {1, 0, 0});
  VirtualCamera* high = Rig("high", 20, {2, 0, 0});
  world.Frame();
  // Disabling the component and deactivating its object are separate ways to lose a candidate, so
  // both are tried.
  high->SetEnabled(false);
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), low);
  EXPECT_EQ(cameraPosition(), (Vec3{1, 0, 0}));
  high->SetEnabled(true);
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), high);
  high->gameObject()->SetActive(false);
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), low) << "a rig on an inactive object is not a candidate";
  // With low destroyed and high inactive no rig is left. The low pointer must not be used after
  // this.
  world.Destroy(low->gameObject());
  high->gameObject()->SetActive(false);
  world.Frame();
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  // The state's rig reference must be empty too, not left pointing at the destroyed rig.
  EXPECT_FALSE(brain->state().virtualCamera);
  EXPECT_EQ(cameraPosition(), (Vec3{1, 0, 0})) << "the camera stays where it was";
}

TEST_F(CameraBrainTest, TiesGoToTheRigEnabledLast) {
  VirtualCamera* a = Rig("a", 10, {1, 0, 0});
  VirtualCamera* b = Rig("b", 10, {2, 0, 0});
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  // Switching the object off and on enables the rig again, which makes it the latest of the two
  // without any change of priority.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), a);
  // Prioritize has the same effect on a tie as enabling again, but leaves the rig on throughout.
  b->Prioritize();
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), b);
  a->priority = 11;
  world.Frame();
  EXPECT_EQ(brain->activeVirtualCamera(), a) << "priority beats recency";
}

TEST_F(CameraBrainTest, FollowAndLookAt) {
  GameObject* hero = world.CreateGameObject("hero");
  hero->transform()->SetPosition({5, 0, 5});
  VirtualCamera* rig = Rig("rig", 10, {});
  rig->SetFollow(hero->transform());
  rig->followOffset = {0, 4, -6};
  world.Frame();
  // In world space the offset is simply added: (5, 0, 5) + (0, 4, -6) = (5, 4, -1).
  EXPECT_EQ(cameraPosition(), (Vec3{5, 4, -1}));
  EXPECT_EQ(rig->transform()->position(), (Vec3{5, 4, -1})) << "the rig moves to its target";
  hero->transform()->SetPosition({6, 0, 5});
  world.Frame();
  EXPECT_EQ(cameraPosition(), (Vec3{6, 4, -1}));

  rig->followOffsetInTargetSpace = true;
  hero->transform()->SetEulerAngles({0, 90, 0});  // the hero's back is now -x
  world.Frame();
  // The offset now turns with the hero. A yaw of 90 takes (0, 4, -6) to (-6, 4, 0), and adding the
  // hero's (6, 0, 5) gives (0, 4, 5). The sine and cosine round, hence the tolerance.
  Vec3 p = cameraPosition();
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.y, 4, 1e-4f);
  EXPECT_NEAR(p.z, 5, 1e-4f);

  rig->SetLookAt(hero->transform());
  world.Frame();
  Vec3 toHero = (hero->transform()->position() - cameraPosition()).normalized();
  Vec3 f = camera->transform()->forward();
  EXPECT_NEAR(f.x, toHero.x, 1e-4f);
  EXPECT_NEAR(f.y, toHero.y, 1e-4f);
  EXPECT_NEAR(f.z, toHero.z, 1e-4f);
  // Aiming forward alone would allow any turn about the view axis. A level right vector, with y at
  // 0, rules that out.
  EXPECT_NEAR((camera->transform()->rotation() * Vec3::right()).y, 0.0f, 1e-4f) << "no roll";

  world.Destroy(hero);
  // The frames let the destruction take effect before the rig is asked for its target, which must
  // then read as null.
  world.Frame();
  world.Frame();
  EXPECT_EQ(rig->follow(), nullptr);
  EXPECT_EQ(cameraPosition(), rig->transform()->position()) << "a rig whose target is gone stays put";
}

TEST_F(CameraBrainTest, BlendsFromWhereTheCameraWas) {
  // One second of easing replaces the cut set in the constructor.
  brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
  VirtualCamera* a = Rig("a", 10, {0, 0, 0}, 40);
  world.Frame();
  EXPECT_EQ(cameraPosition(), (Vec3{0, 0, 0})) << "the first rig is cut to";
  // Rig b outranks a, so the next frame starts a blend from a's pose at x = 0 and field of view
  // 40.
  VirtualCamera* b = Rig("b", 20, {10, 0, 0}, 60);
  (void)a;
  world.RunFrames(30);  // 0.5 s
  EXPECT_TRUE(brain->isBlending());
  EXPECT_TRUE(brain->state().blending);
  EXPECT_EQ(brain->state().virtualCamera, b) << "the rig blended to is already the live one";
  // Easing is symmetric, so half the time gives half the way: x = 5 and field of view 50.
  EXPECT_NEAR(cameraPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  world.RunFrames(12);  // 0.7 s: eased, so past the straight-line share
  // A straight line would be at exactly 7 after 0.7 of the time. Being beyond it shows that the
  // easing is applied.
  EXPECT_GT(cameraPosition().x, 7.0f);
  // This makes 60 frames, the full second, and the pose must land exactly on b.
  world.RunFrames(18);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(cameraPosition(), (Vec3{10, 0, 0}));

  world.SetTimeScale(0);
  // Rig a is now the only candidate, so a blend back to x = 0 is due, but with game time stopped
  // it makes no progress.
  b->SetEnabled(false);
  world.RunFrames(30);
  EXPECT_EQ(cameraPosition(), (Vec3{10, 0, 0})) << "a blend on game time holds while paused";
  brain->ignoreTimeScale = true;
  // Sixty frames of unscaled time cover the whole one-second blend although the time scale is
  // still 0.
  world.RunFrames(60);
  EXPECT_EQ(cameraPosition(), (Vec3{0, 0, 0}));
}

// ---------------------------------------------------------------- noise

struct Pose {
  Vec3 position;
  Quat rotation;
  // Exact comparison without tolerance, so even a tiny noise offset counts as a difference.
  bool operator==(const Pose&) const = default;
};

// Runs a shaking rig for a number of frames in its own world and returns the camera's poses.
std::vector<Pose> ShakenPoses(float amplitudeGain, float frequencyGain, std::uint32_t seed, int frames = 20) {
  World world;
  GameObject* cam = world.CreateGameObject("cam");
  cam->AddComponent<Camera>();
  cam->AddComponent<CameraBrain>();
  GameObject* o = world.CreateGameObject("rig");
  o->transform()->SetPosition({3, 4, 5});
  o->transform()->SetEulerAngles({30, 60, 0});
  auto* rig = o->AddComponent<VirtualCamera>();
  CameraNoise& noise = rig->AddNoise(NoiseProfile::Shake6D(), seed);
  noise.amplitudeGain = amplitudeGain;
  noise.frequencyGain = frequencyGain;
  std::vector<Pose> poses;
  for (int i = 0; i < frames; ++i) {
    // The pose is read after the frame, so entry 0 already includes one step of noise.
    world.Frame();
    poses.push_back({cam->transform()->position(), cam->transform()->rotation()});
  }
  return poses;
}

TEST(CameraNoiseStage, GainZeroGivesExactlyTheBasePose) {
  // This world only turns the Euler angles into a quaternion by the same calls ShakenPoses uses,
  // so the two can be compared bit for bit.
  World world;
  GameObject* o = world.CreateGameObject("rig");
  o->transform()->SetPosition({3, 4, 5});
  o->transform()->SetEulerAngles({30, 60, 0});
  Pose base{o->transform()->position(), o->transform()->rotation()};
  for (const Pose& p : ShakenPoses(0, 1, 7)) EXPECT_EQ(p, base);
  for (const Pose& p : ShakenPoses(0, 5, 7)) EXPECT_EQ(p, base) << "whatever the frequency";
}

TEST(CameraNoiseStage, GainShakesDeterministically) {
  std::vector<Pose> a = ShakenPoses(1, 1, 7);
  std::vector<Pose> still = ShakenPoses(0, 1, 7);
  EXPECT_EQ(a, ShakenPoses(1, 1, 7)) << "same seed, same shake";
  EXPECT_NE(a, ShakenPoses(1, 1, 8)) << "another seed shakes differently";
  // Every frame has to differ from the unshaken run, not just some of them.
  int moved = 0;
  for (size_t i = 0; i < a.size(); ++i) moved += a[i] == still[i] ? 0 : 1;
  EXPECT_EQ(moved, int(a.size()));
  EXPECT_NE(a[0], a[10]) << "the shake moves over time";

  // Amplitude scales the offset: twice the gain, twice the distance from the base.
  std::vector<Pose> twice = ShakenPoses(2, 1, 7);
  Vec3 base = still[5].position;
  // The same seed and frame give the same noise sample, so only the gain differs and the distances
  // can be compared directly.
  EXPECT_NEAR(Distance(twice[5].position, base), 2.0f * Distance(a[5].position, base), 1e-4f);

  // Frequency gain 0 freezes the noise where it is.
  std::vector<Pose> frozen = ShakenPoses(1, 0, 7);
  EXPECT_EQ(frozen.front(), frozen.back());
}

TEST(CameraNoiseStage, AShakeThatEndsLeavesTheBasePose) {
  World world;
  GameObject* cam = world.CreateGameObject("cam");
  cam->AddComponent<CameraBrain>();
  GameObject* o = world.CreateGameObject("rig");
  o->transform()->SetPosition({1, 2, 3});
  auto* rig = o->AddComponent<VirtualCamera>();
  CameraNoise& noise = rig->AddNoise();
  // Both gains start at 0, so the noise stage is present but has no effect until the shake begins.
  noise.amplitudeGain = 0;
  noise.frequencyGain = 0;
  world.Frame();
  // A shake: strength 0.08 and vibrato 5 for a few frames, then both back to 0.
  ASSERT_NE(rig->noise(), nullptr);
  rig->noise()->amplitudeGain = 0.08f;
  rig->noise()->frequencyGain = 5;
  world.RunFrames(6);
  EXPECT_NE(cam->transform()->position(), (Vec3{1, 2, 3}));
  rig->noise()->amplitudeGain = 0;
  rig->noise()->frequencyGain = 0;
  // One frame is enough: the offset is worked out afresh from the base pose, so nothing of the
  // shake is left behind.
  world.Frame();
  EXPECT_EQ(cam->transform()->position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(cam->transform()->rotation(), Quat::identity());
  rig->RemoveNoise();
  EXPECT_EQ(rig->noise(), nullptr);
}

}  // namespace
}  // namespace engine
