// The shipped rigs, as the player sees through them: in the level scene the hero is framed in
// every view, the walking view from high above and the fight views close by and from their own
// side; in the home scene the hero's stand is in both views. What is checked is the main
// camera, which the renderer draws through.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "combat/player.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/camera.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/camera/camera_fov.hpp"
#include "level/manager/level_manager.hpp"

namespace {

using engine::Vec3;

class ShippedRigs : public ::testing::Test {
 protected:
  ShippedRigs() {
    RegisterGameComponents(d_.world().Get<engine::ComponentRegistry>());
    RecordUtil::LoadData();  // a new player's records: the level scene opens the tutorial level
  }

  void Load(const char* scene) {
    ASSERT_TRUE(d_.world().Get<engine::SceneManager>().LoadScene(scene));
    d_.Frames(1);
    ASSERT_EQ(d_.world().activeSceneName(), scene);
    cameras_ = CameraManager::Instance();
    ASSERT_NE(cameras_, nullptr);
  }

  // The hero the level scene placed for a new player (the tutorial level), facing `dir`.
  Player* LevelHero(FaceDir dir) {
    LevelManager* level = LevelManager::Instance();
    if (!level || !d_.RunUntil([&] { return level->player.get() != nullptr; }, 5.0f)) return nullptr;
    Player* hero = level->player.get();
    hero->SetFaceDir(dir);
    return hero;
  }

  // Where a world point lands on the main camera's picture (0..1 across and up), and how far.
  Vec3 OnScreen(Vec3 world) { return engine::Camera::main(d_.world())->WorldToViewportPoint(world); }
  Vec3 CameraAt() { return engine::Camera::main(d_.world())->transform()->position(); }

  void ExpectFramed(Vec3 world, float margin, const std::string& what) {
    const Vec3 v = OnScreen(world);
    EXPECT_GT(v.z, 0.0f) << what;
    EXPECT_GT(v.x, margin) << what;
    EXPECT_LT(v.x, 1 - margin) << what;
    EXPECT_GT(v.y, margin) << what;
    EXPECT_LT(v.y, 1 - margin) << what;
  }

  engine::testing::Driver d_;
  CameraManager* cameras_ = nullptr;
};

TEST_F(ShippedRigs, TheWalkingViewLooksDownOnTheHeroAndTheFightViewsComeCloseFromTheirSide) {
  Load("LevelScene");
  Player* hero = LevelHero(FaceDir::Up);
  ASSERT_NE(hero, nullptr);
  const Vec3 cell = hero->transform()->position();
  cameras_->InitLevelCamera();
  cameras_->InitPlayerCamera();
  cameras_->ChangeMode(CameraMode::Normal);
  d_.Advance(1.0f);
  ExpectFramed(cell, 0.3f, "walking");
  const Vec3 walking = CameraAt();
  EXPECT_GT((walking - cell).magnitude(), 10.0f) << "from high above";
  EXPECT_GT(walking.y - cell.y, 8.0f);
  EXPECT_FLOAT_EQ(cameras_->initFOV(), FitFieldOfView(720, 1280)) << "fitted to the phone's screen";

  struct Fight {
    FaceDir dir;
    Vec3 ahead;  // the foe's cell
  };
  Vec3 previous = walking;
  for (const Fight& f : {Fight{FaceDir::Left, cell + Vec3{-1, 0, 0}}, Fight{FaceDir::Down, cell + Vec3{0, 0, -1}},
                         Fight{FaceDir::Up, cell + Vec3{0, 0, 1}}}) {
    const std::string what = "fight " + std::to_string(static_cast<int>(f.dir));
    hero->SetFaceDir(f.dir);
    cameras_->SetWorldFightCameraByDir(f.dir);
    d_.Advance(1.0f);
    ExpectFramed(cell + Vec3{0, 0.5f, 0}, 0.1f, what + ": the hero");
    ExpectFramed(f.ahead + Vec3{0, 0.5f, 0}, 0.1f, what + ": the foe");
    EXPECT_LT((CameraAt() - cell).magnitude(), 7.0f) << what;
    EXPECT_GT((CameraAt() - previous).magnitude(), 3.0f) << what << ": a view of its own";
    const float heroX = OnScreen(cell).x, foeX = OnScreen(f.ahead).x;
    EXPECT_GT(std::fabs(heroX - foeX), 0.15f) << what << ": the two stand apart across the picture";
    previous = CameraAt();
  }

  for (CameraMode mode : {CameraMode::Fight, CameraMode::Dead, CameraMode::LevelSkill}) {
    cameras_->ChangeMode(mode, 0);
    d_.Advance(1.0f);
    ExpectFramed(cell + Vec3{0, 0.5f, 0}, 0.1f, "hero view " + std::to_string(static_cast<int>(mode)));
  }
}

TEST_F(ShippedRigs, TheLevelsRigsShakeAndTheMapCameraRidesAboveTheHero) {
  Load("LevelScene");
  Player* hero = LevelHero(FaceDir::Right);
  ASSERT_NE(hero, nullptr);
  const Vec3 cell = hero->transform()->position();
  cameras_->InitLevelCamera();
  cameras_->InitPlayerCamera();
  ASSERT_NE(cameras_->miniMapCameraGo(), nullptr);
  for (CameraMode mode : {CameraMode::Normal, CameraMode::WorldFight, CameraMode::Fight, CameraMode::Dead,
                          CameraMode::LevelSkill}) {
    cameras_->ChangeMode(mode, 0);
    ASSERT_NE(cameras_->virtualCamera(), nullptr) << static_cast<int>(mode);
    EXPECT_NE(cameras_->virtualCamera()->noise(), nullptr) << static_cast<int>(mode) << " can shake";
  }
  d_.Frames(1);
  const Vec3 map = cameras_->miniMapCameraGo()->transform()->position();
  EXPECT_NEAR(map.x, cell.x, 1e-3f);
  EXPECT_NEAR(map.z, cell.z, 1e-3f);
  EXPECT_GT(map.y, 10.0f);
}

TEST_F(ShippedRigs, TheHomeViewsBothShowTheHerosStand) {
  Load("HomeScene");
  cameras_->InitHomeCamera();
  d_.Advance(1.5f);
  EXPECT_EQ(cameras_->mode(), CameraMode::HomeRole);
  const Vec3 stand = d_.Find("HomeStand")->transform()->position();
  ExpectFramed(stand + Vec3{0, 1, 0}, 0.2f, "home");
  const Vec3 home = CameraAt();
  cameras_->ChangeMode(CameraMode::SkillRole);
  d_.Advance(1.5f);
  ExpectFramed(stand + Vec3{0, 1, 0}, 0.1f, "skill screen");
  EXPECT_GT((CameraAt() - home).magnitude(), 1.0f);
}

}  // namespace
