// The camera manager's views: which rig each mode shows on screen, the hero's right-hand
// objects hidden for the close-ups and back on leaving them, the fight view by direction,
// refused switches that keep the picture, and the shake and zoom of the live rig.
#include "level/camera/camera_manager.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/log.hpp"
#include "tests/level/camera/camera_rig_fixture.hpp"

namespace camera_test {
namespace {

// Drives the camera manager through switches, shakes and zooms on the fixture's rigs, and checks
// the picture as well as the manager's own answers. The constructor files an enemy on either side
// of the hero, refreshes the hero's surroundings and enters the normal view, so every test starts
// from there. ExpectLive holds only after a frame has run, because the brain and the main camera
// follow a switch on the next frame. Tables cover the modes, the directions and the refused
// arguments; the remaining tests follow effects over time.
class CameraManagerTest : public CameraRigTest {
 protected:
  CameraManagerTest() {
    right_ = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {1, 0});  // the hero faces up: +x is right
    left_ = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {-1, 0});
    // The refresh comes after both enemies are filed and before the first switch, so the close-ups
    // have a right-hand side to hide.
    manager_->RefreshPlayerAroundObj(4, false);
    cameras_->ChangeMode(CameraMode::Normal);
    d_.Frames(1);
  }

  // What the player sees through: the rig the manager, the brain and the main camera agree on.
  void ExpectLive(engine::VirtualCamera* expected) {
    EXPECT_EQ(RigsOn(), std::vector<engine::VirtualCamera*>{expected}) << "exactly one rig on";
    EXPECT_EQ(cameras_->virtualCamera(), expected);
    EXPECT_EQ(BrainLive(), expected);
    // Each rig in the fixture has a field of view of its own, such as 60 for the normal one and 47
    // for the skill view, so an equal angle is enough to tell which rig the picture comes from.
    EXPECT_FLOAT_EQ(mainCamera_->fieldOfView, expected->lens.fieldOfView) << "the main camera looks through it";
    EXPECT_FLOAT_EQ(cameras_->initFOV(), expected->lens.fieldOfView);
  }

  // The enemy one cell to the hero's right, which the close-ups hide; left_ is its counterpart
  // that has to stay visible throughout.
  ZRBaseObject* right_ = nullptr;
  ZRBaseObject* left_ = nullptr;
};

struct ModeCase {
  CameraMode mode;
  // Picks one rig where a mode has several by position; the modes with a single rig use 0.
  int posType;
  const char* rig;  // the name of the rig shown
  bool hidesRightHand;
};

class ModeTable : public CameraManagerTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // Looks only among the rigs the manager switches and gives null for an unknown name, which the
  // test asserts against before it changes the mode.
  engine::VirtualCamera* RigNamed(const std::string& name) const {
    for (engine::VirtualCamera* rig : AllRigs())
      if (rig->gameObject()->name() == name) return rig;
    return nullptr;
  }
};

TEST_P(ModeTable, EachModeShowsItsRigAndHidesTheRightHandOnlyForTheCloseUps) {
  const ModeCase& c = GetParam();
  engine::VirtualCamera* expected = RigNamed(c.rig);
  ASSERT_NE(expected, nullptr);
  cameras_->ChangeMode(c.mode, c.posType);
  d_.Frames(1);
  EXPECT_EQ(cameras_->mode(), c.mode);
  EXPECT_EQ(cameras_->posType(), c.posType);
  ExpectLive(expected);
  EXPECT_EQ(Shown(right_), !c.hidesRightHand);
  EXPECT_TRUE(Shown(left_)) << "the left-hand side never hides";

  cameras_->ChangeMode(CameraMode::Normal);
  // After the fight view the right-hand side grows back over some frames. A full second covers
  // that, so one check for scale 1 serves all the modes.
  d_.Advance(1.0f);
  ExpectLive(normal_);
  EXPECT_TRUE(Shown(right_)) << "back on leaving the view";
  EXPECT_FLOAT_EQ(Scale(right_), 1.0f);
}

// Fight and WorldFight use positions other than 0, so a manager that ignored the position would
// show the wrong rig. Fight and LevelSkill are the two rows that hide the right-hand side.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTable,
                         ::testing::Values(ModeCase{CameraMode::Normal, 0, "NormalCamera", false},
                                           ModeCase{CameraMode::Fight, 1, "Fight1", true},
                                           ModeCase{CameraMode::WorldFight, 2, "WorldFight2", false},
                                           ModeCase{CameraMode::Dead, 0, "DeathCamera", false},
                                           ModeCase{CameraMode::HomeRole, 0, "HomeRoleCamera", false},
                                           ModeCase{CameraMode::SkillRole, 0, "SkillRoleCamera", false},
                                           ModeCase{CameraMode::LevelSkill, 0, "SkillCamera", true}),
                         [](const auto& param) { return std::string(param.param.rig); });

TEST_F(CameraManagerTest, LeavingTheFightViewPopsTheRightHandBackInWhileTheSkillViewShowsItAtOnce) {
  cameras_->ChangeMode(CameraMode::LevelSkill);
  cameras_->ChangeMode(CameraMode::Normal);
  EXPECT_TRUE(Shown(right_)) << "at once, before any frame";
  EXPECT_FLOAT_EQ(Scale(right_), 1.0f);

  // The steps are the same as above, so the different return comes from the view being left, not
  // from the one entered.
  cameras_->ChangeMode(CameraMode::Fight, 0);
  cameras_->ChangeMode(CameraMode::Normal);
  // Two frames are enough for the object to be shown again but too few for it to reach full size.
  d_.Frames(2);
  EXPECT_TRUE(Shown(right_));
  EXPECT_LT(Scale(right_), 1.0f) << "popping in";
  d_.Advance(1.0f);
  EXPECT_FLOAT_EQ(Scale(right_), 1.0f);
}

struct DirCase {
  const char* name;
  FaceDir dir;
  int posType;
};

class FightByDirection : public CameraManagerTest, public ::testing::WithParamInterface<DirCase> {};

TEST_P(FightByDirection, TheWorldFightViewTakesTheChildOfTheDirection) {
  const DirCase& c = GetParam();
  // The hero faces up in every case, so the position must come from the direction passed in.
  cameras_->SetWorldFightCameraByDir(c.dir);
  d_.Frames(1);
  EXPECT_EQ(cameras_->mode(), CameraMode::WorldFight);
  EXPECT_EQ(cameras_->posType(), c.posType);
  ExpectLive(worldFightAt_[c.posType]);
}

// Left and right share position 0. The position is also the index into worldFightAt_, which the
// fixture fills in the order 0, 1, 2.
INSTANTIATE_TEST_SUITE_P(Directions, FightByDirection,
                         ::testing::Values(DirCase{"Up", FaceDir::Up, 2}, DirCase{"Down", FaceDir::Down, 1},
                                           DirCase{"Left", FaceDir::Left, 0}, DirCase{"Right", FaceDir::Right, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RefusedCase {
  const char* name;
  // A plain int, so that a case can hold numbers outside the modes, such as 7 or -1; it is cast at
  // the call.
  int mode;
  int posType;
  const char* logged;
};

class RefusedSwitch : public CameraManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSwitch, KeepsTheCurrentCameraAndSaysWhy) {
  const RefusedCase& c = GetParam();
  // Starting from a view that hides the right-hand side makes a half-done switch visible: if the
  // old view were left before the refusal, the enemy would come back.
  cameras_->ChangeMode(CameraMode::LevelSkill);
  d_.Frames(1);
  // Capturing starts after the good switch, so the single line counted below belongs to the
  // refused one.
  engine::LogCapture log(d_.world().log());
  cameras_->ChangeMode(static_cast<CameraMode>(c.mode), c.posType);
  d_.Advance(1.0f);
  EXPECT_EQ(cameras_->mode(), CameraMode::LevelSkill);
  EXPECT_EQ(cameras_->posType(), 0);
  ExpectLive(levelSkill_);
  EXPECT_FALSE(Shown(right_)) << "the close-up's hidden side stays hidden";
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, c.logged);
}

// The fixture makes three rigs for each of the two fight views, so positions 0 to 2 are good, and
// 3 and -1 lie just outside on either side.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusedSwitch,
    ::testing::Values(
        RefusedCase{"ModeAbove", 7, 0, "camera mode 7 is not a camera mode; the camera stays as it is"},
        RefusedCase{"ModeBelow", -1, 0, "camera mode -1 is not a camera mode; the camera stays as it is"},
        RefusedCase{"WorldFightPastTheLast", 2, 3,
                    "camera mode 2 has no position 3 (it has 3); the camera stays as it is"},
        RefusedCase{"WorldFightNegative", 2, -1,
                    "camera mode 2 has no position -1 (it has 3); the camera stays as it is"},
        RefusedCase{"FightPastTheLast", 1, 5, "camera mode 1 has no position 5 (it has 3); the camera stays as it is"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraManagerTest, TheHerosRigsFollowItsFightPointAndTheMapFollowsTheHero) {
  MoveHero({3, 5});
  hero_->SetFaceDir(FaceDir::Right);
  cameras_->ChangeMode(CameraMode::WorldFight, 0);
  d_.Frames(1);
  // Only position 0 is on, yet all three rigs must already follow the point.
  for (engine::VirtualCamera* rig : worldFightAt_) EXPECT_EQ(rig->follow(), fightPoint_);
  EXPECT_EQ(normal_->follow(), hero_->transform());
  // The fixture puts the point 0.5 along the hero's own z axis. Facing right turns that axis to
  // +x, so a hero at x = 3 gives 3.5.
  const engine::Vec3 point = fightPoint_->position();
  EXPECT_NEAR(point.x, 3.5f, 1e-4f) << "half a cell ahead of the hero, facing right";
  EXPECT_NEAR(mainCamera_->transform()->position().x, point.x + worldFightAt_[0]->followOffset.x, 1e-4f);
  // The mini-map offset is 0, 20, 0 and the hero's cell is 3, 5; the cell's second number is the
  // world's z.
  const engine::Vec3 map = miniMapFollow_->transform()->position();
  EXPECT_NEAR(map.x, 3, 1e-4f);
  EXPECT_NEAR(map.y, 20, 1e-4f);
  EXPECT_NEAR(map.z, 5, 1e-4f);
}

TEST_F(CameraManagerTest, OnceTheHeroIsGoneItsViewsAreRefusedAndTheSceneViewsStillWork) {
  // The death rig is a child of the hero, so the live rig goes away with it, and the shake and
  // zoom below are called with no rig left to act on.
  cameras_->ChangeMode(CameraMode::Dead);
  d_.Frames(1);
  d_.world().Destroy(hero_->gameObject());
  d_.Frames(1);
  engine::LogCapture log(d_.world().log());
  cameras_->CameraShake(0.2f, 1, 5);
  cameras_->CameraZoomInOut(1.5f, 0.05f, 0.3f);
  // Position 0 is in range, so this refusal differs from those in the table: the fight rigs were
  // the hero's children and went with it.
  cameras_->ChangeMode(CameraMode::Fight, 0);
  EXPECT_EQ(log.Count("no camera found for camera mode 1; the camera stays as it is"), 1);
  cameras_->ChangeMode(CameraMode::Normal);
  d_.Frames(5);
  EXPECT_TRUE(normal_->gameObject()->activeInHierarchy());
  EXPECT_EQ(cameras_->virtualCamera(), normal_);
  EXPECT_EQ(BrainLive(), normal_);
  const engine::Vec3 mapAt = miniMapFollow_->transform()->position();
  d_.Frames(2);
  EXPECT_EQ(miniMapFollow_->transform()->position(), mapAt) << "the map stays where the hero was";
}

// ---------------------------------------------------------------- shake

TEST_F(CameraManagerTest, AShakeSetsTheLiveRigsNoiseAndResetsItAfterItsTime) {
  engine::CameraNoise* noise = normal_->noise();
  const engine::Vec3 still = mainCamera_->transform()->position();
  cameras_->CameraShake(0.5f, 1.2f, 7);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 7.0f);
  d_.Advance(0.2f);
  EXPECT_NE(mainCamera_->transform()->position(), still) << "the picture shakes";
  // This makes 0.45 s, just before the shake's 0.5 s are up; the next step makes 0.55 s, just
  // after.
  d_.Advance(0.25f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.2f) << "not yet";
  d_.Advance(0.1f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
  // The gains are back at 0, but the camera's position is worked out anew only with a frame. The
  // comparison is exact, so no remainder of the noise may stay.
  d_.Frames(1);
  EXPECT_EQ(mainCamera_->transform()->position(), still) << "and is still again";
}

TEST_F(CameraManagerTest, ASecondShakeIsCutShortByTheFirstOnesReset) {
  engine::CameraNoise* noise = normal_->noise();
  cameras_->CameraShake(0.5f, 1, 5);
  d_.Advance(0.3f);
  cameras_->CameraShake(0.5f, 2, 9);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 9.0f);
  // This is 0.55 s after the first shake and 0.25 s after the second, which would last until 0.8 s
  // on its own. A new shake therefore leaves the earlier reset pending, and that reset clears the
  // new gains too.
  d_.Advance(0.25f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f) << "0.55 s after the first shake";
  EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
}

TEST_F(CameraManagerTest, AShakeOnALiveRigWithoutNoiseChangesNothing) {
  cameras_->ChangeMode(CameraMode::Dead);
  d_.Frames(1);
  const engine::Vec3 still = mainCamera_->transform()->position();
  cameras_->CameraShake(0.5f, 1.5f, 6);
  d_.Advance(0.2f);
  EXPECT_EQ(death_->noise(), nullptr) << "no noise stage is made for it";
  EXPECT_EQ(mainCamera_->transform()->position(), still);
  // Looking at every rig that has noise also rules out a shake sent to one that is off.
  for (engine::VirtualCamera* rig : AllRigs())
    if (const engine::CameraNoise* n = rig->noise()) {
      EXPECT_FLOAT_EQ(n->amplitudeGain, 0.0f) << rig->gameObject()->name();
    }
}

// ---------------------------------------------------------------- zoom

TEST_F(CameraManagerTest, AZoomPunchGoesToTheScaledViewAndBack) {
  ASSERT_FLOAT_EQ(cameras_->initFOV(), 60.0f);
  cameras_->CameraZoomInOut(1.5f, 0.05f, 0.3f);
  // The narrowest angle lasts only a moment, so the minimum over all frames is kept, for the rig
  // and for the picture. It should be the starting angle divided by the scale: 60 / 1.5 = 40.
  float narrowest = normal_->lens.fieldOfView, narrowestSeen = mainCamera_->fieldOfView;
  for (int i = 0; i < 40; ++i) {
    d_.Frames(1);
    narrowest = std::min(narrowest, normal_->lens.fieldOfView);
    narrowestSeen = std::min(narrowestSeen, mainCamera_->fieldOfView);
  }
  EXPECT_NEAR(narrowest, 40.0f, 1e-3f);
  EXPECT_NEAR(narrowestSeen, 40.0f, 1e-3f) << "the picture zooms";
  EXPECT_FLOAT_EQ(normal_->lens.fieldOfView, 60.0f);
  EXPECT_FLOAT_EQ(mainCamera_->fieldOfView, 60.0f);
}

TEST_F(CameraManagerTest, APauseHoldsTheShakesResetAndTheZoomsReturn) {
  cameras_->CameraShake(0.2f, 1, 5);
  cameras_->CameraZoomInOut(2, 0.05f, 0.2f);
  d_.Advance(0.1f);
  // At 0.1 s the shake has 0.1 s left and the zoom is on its way back. The pause lasts a real
  // second, longer than either needs, so an effect that ran on real time would be over by the
  // checks.
  d_.world().SetTimeScale(0);
  d_.AdvanceReal(1.0f);
  EXPECT_FLOAT_EQ(normal_->noise()->amplitudeGain, 1.0f);
  EXPECT_LT(normal_->lens.fieldOfView, 60.0f);
  d_.world().SetTimeScale(1);
  d_.Advance(0.5f);
  EXPECT_FLOAT_EQ(normal_->noise()->amplitudeGain, 0.0f);
  EXPECT_FLOAT_EQ(normal_->lens.fieldOfView, 60.0f);
}

TEST_F(CameraManagerTest, AZoomByNothingIsRefused) {
  engine::LogCapture log(d_.world().log());
  // The scale divides the angle, as 60 / 1.5 does above, so 0 has no view to go to. The call must
  // leave the lens alone and log one line.
  cameras_->CameraZoomInOut(0, 0.05f, 0.3f);
  d_.Advance(0.5f);
  EXPECT_FLOAT_EQ(normal_->lens.fieldOfView, 60.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace camera_test
