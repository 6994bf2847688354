// The field-of-view fit to tall screens, and the widening to a level's size: set at once the
// first time in a world, tweened after that.
#include "level/camera/camera_fov.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/virtual_camera.hpp"

namespace {

// Checks how a camera's field of view is derived from the screen's shape and from a level's size.
// FitFieldOfView is tested on its own with a table of screens; the other tests put a VirtualCamera
// and a CameraFOV on one object and watch the lens while the driver advances time. CameraFOV keeps
// the screen's fit in saveFov, and the angles expected for level sizes start from a fit of 40. A
// first-fit flag, read through isFirstIn(), separates setting the lens at once from tweening it.
struct FitCase {
  const char* name;
  int width, height;
  float fieldOfView;
};

class FovFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(FovFit, TallerScreensSeeTheSameWidthWithATallerView) {
  const FitCase& c = GetParam();
  EXPECT_FLOAT_EQ(FitFieldOfView(c.width, c.height), c.fieldOfView);
}

// The expected angles come from the screen's height once its width is scaled to 768, rounded and
// divided by 1024. For 1080 by 2340 that is 2340 * 768 / 1080 = 1664, and 40 * 1664 / 1024 = 65.
// The wide screen gives 432, and there the angle stays at 40 instead of narrowing.
INSTANTIATE_TEST_SUITE_P(
    Screens, FovFit,
    ::testing::Values(FitCase{"Phone720", 720, 1280, 40.0f * 1365 / 1024},  // a little above 53.3
                      FitCase{"Phone1080", 1080, 2340, 65.0f},
                      FitCase{"FramedShape", 768, 1024, 40.0f},
                      FitCase{"Wide", 1280, 720, 40.0f},
                      FitCase{"HalfRoundsToEvenDown", 1536, 2049, 40.0f},  // 1024.5 -> 1024
                      FitCase{"HalfRoundsToEvenUp", 1536, 2051, 40.0f * 1026 / 1024},  // 1025.5 -> 1026
                      FitCase{"NoWidth", 0, 1280, 40.0f},
                      FitCase{"NoHeight", 720, 0, 40.0f},
                      FitCase{"NegativeWidth", -720, 1280, 40.0f}),
    [](const auto& param) { return std::string(param.param.name); });

class CameraFovTest : public ::testing::Test {
 protected:
  // 768 by 1024 is the shape whose fit is exactly 40, so the expected values below carry no screen
  // factor.
  explicit CameraFovTest(int width = 768, int height = 1024)
      : d_(engine::testing::DriverOptions{.step = 0.01, .screenWidth = width, .screenHeight = height}) {}

  // The rig has to be on the object first, because CameraFOV fits the lens while it is being
  // added. Starting the lens at 60 shows that the later 40 comes from the fit.
  CameraFOV* MakeFitted() {
    engine::GameObject* go = d_.world().CreateGameObject("rig");
    rig_ = go->AddComponent<engine::VirtualCamera>();
    rig_->lens.fieldOfView = 60;
    return go->AddComponent<CameraFOV>();
  }

  engine::testing::Driver d_;
  engine::VirtualCamera* rig_ = nullptr;
};

TEST_F(CameraFovTest, WakingFitsTheRigToTheScreenAndKeepsTheFit) {
  // No frame is run on this driver, so the fit must be complete when AddComponent returns.
  engine::testing::Driver tall(engine::testing::DriverOptions{.screenWidth = 1080, .screenHeight = 2340});
  engine::GameObject* go = tall.world().CreateGameObject("rig");
  auto* rig = go->AddComponent<engine::VirtualCamera>();
  auto* fov = go->AddComponent<CameraFOV>();
  EXPECT_FLOAT_EQ(rig->lens.fieldOfView, 65.0f);
  EXPECT_FLOAT_EQ(fov->saveFov, 65.0f);
  EXPECT_EQ(fov->camera.get(), rig);
}

struct WidthCase {
  const char* name;
  int width, height;  // height < 0: the idle width fit
  float fieldOfView;  // from a fitted 40
};

class LevelWidth : public CameraFovTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LevelWidth, TheFirstFitIsSetAtOnceAndTheNextTweensOverHalfASecond) {
  const WidthCase& c = GetParam();
  CameraFOV* fov = MakeFitted();
  ASSERT_FLOAT_EQ(fov->saveFov, 40.0f);
  const auto fit = [&] {
    if (c.height < 0)
      fov->SetFovIdleWidth(c.width);
    else
      fov->SetFovWithLevelWidth(c.width, c.height);
  };
  // The fit to the screen on waking does not use up the first level fit.
  ASSERT_TRUE(CameraFOV::isFirstIn());
  fit();
  EXPECT_FALSE(CameraFOV::isFirstIn());
  EXPECT_FLOAT_EQ(rig_->lens.fieldOfView, c.fieldOfView) << "at once";

  // Without this the lens would already stand at its goal, and a tween could not be told from a
  // jump.
  rig_->lens.fieldOfView = 40;
  fit();
  EXPECT_FLOAT_EQ(rig_->lens.fieldOfView, 40.0f) << "a later fit tweens";
  d_.Advance(0.25f);
  // FramedLevel ends at 40, where it starts, so it has no halfway angle to look for.
  if (c.fieldOfView != 40.0f) {
    EXPECT_NE(rig_->lens.fieldOfView, c.fieldOfView) << "still on its way";
  }
  d_.Advance(0.3f);
  EXPECT_FLOAT_EQ(rig_->lens.fieldOfView, c.fieldOfView);
}

// The level cases agree with 40 times the larger of width / 21 and height / 30, with 13 / 21 as
// the floor: 10 by 45 gives 1.5 and so 60. The idle cases use width / 12 with 7 / 12 as the floor:
// 18 gives 60 as well.
INSTANTIATE_TEST_SUITE_P(Sizes, LevelWidth,
                         ::testing::Values(WidthCase{"SmallLevelKeepsTheFloor", 9, 14, 40.0f * 13 / 21},
                                           WidthCase{"FramedLevel", 21, 30, 40.0f},
                                           WidthCase{"TallLevel", 10, 45, 60.0f},
                                           WidthCase{"WideLevel", 42, 13, 80.0f},
                                           WidthCase{"IdleFloor", 5, -1, 40.0f * 7 / 12},
                                           WidthCase{"IdleWide", 18, -1, 60.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraFovTest, EachWorldStartsWithItsFirstFitStillToCome) {
  MakeFitted()->SetFovIdleWidth(12);
  EXPECT_FALSE(CameraFOV::isFirstIn());
  // Making a second world is enough to bring the flag back, even while the first one is still
  // alive.
  engine::testing::Driver next;
  EXPECT_TRUE(CameraFOV::isFirstIn());
}

TEST_F(CameraFovTest, ScalingWidensByAFifthOverHalfASecond) {
  CameraFOV* fov = MakeFitted();
  // The goal is 40 * 1.2 = 48; the checks fall at 0.25 s, on the way, and at 0.55 s, after the
  // end.
  fov->FovScale();
  d_.Advance(0.25f);
  EXPECT_GT(rig_->lens.fieldOfView, 40.0f);
  EXPECT_LT(rig_->lens.fieldOfView, 48.0f);
  d_.Advance(0.3f);
  EXPECT_FLOAT_EQ(rig_->lens.fieldOfView, 48.0f);
}

}  // namespace
