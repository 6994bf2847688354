#pragma once
// A headless level with every camera rig the manager looks for, built by hand so each rig is
// told apart by its lens: the scene's rig (normal, world fight by position, the two home
// views), the mini-map camera, and the hero's rigs and fight point. The main camera's brain
// cuts at once, so the picture is the live rig's on the frame after a switch.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/virtual_camera.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/camera/mini_map_camera_follow.hpp"
#include "tests/level/manager/grid_fixture.hpp"

namespace camera_test {

class CameraRigTest : public grid_test::GridTest {
 protected:
  CameraRigTest() {
    engine::World& w = d_.world();
    engine::GameObject* main = w.CreateGameObject("Main Camera");
    main->SetTag("MainCamera");
    mainCamera_ = main->AddComponent<engine::Camera>();
    main->AddComponent<engine::CameraBrain>()->defaultBlend.time = 0;

    engine::GameObject* rig = w.CreateGameObject(CameraManager::kCameraRig);
    normal_ = Rig(CameraManager::kNormalCamera, rig->transform(), 60, /*noise=*/true);
    engine::GameObject* worldFight = Holder(CameraManager::kWorldFightCamera, rig->transform());
    for (int i = 0; i < 3; ++i) worldFightAt_.push_back(Rig("WorldFight" + std::to_string(i), worldFight->transform(), 50.0f + i, true));
    homeRole_ = Rig(CameraManager::kHomeRoleCamera, rig->transform(), 44, true);
    skillRole_ = Rig(CameraManager::kSkillRoleCamera, rig->transform(), 45, true);

    engine::GameObject* miniMap = w.CreateGameObject(CameraManager::kMiniMapCamera);
    miniMapFollow_ = miniMap->AddComponent<MiniMapCameraFollow>();
    miniMapFollow_->offset = {0, 20, 0};

    hero_ = Hero({0, 0}, FaceDir::Up);
    engine::Transform* heroT = hero_->transform();
    engine::GameObject* fight = Holder(CameraManager::kFightCamera, heroT);
    for (int i = 0; i < 3; ++i) fightAt_.push_back(Rig("Fight" + std::to_string(i), fight->transform(), 70.0f + i, true));
    death_ = Rig(CameraManager::kDeathCamera, heroT, 46, /*noise=*/false);
    levelSkill_ = Rig(CameraManager::kSkillCamera, heroT, 47, true);
    fightPoint_ = w.CreateGameObject(CameraManager::kWorldFightCameraPos, heroT)->transform();
    fightPoint_->SetLocalPosition({0, 0.8f, 0.5f});

    cameras_ = CameraManager::Instance();
    cameras_->InitHomeCamera();
    cameras_->InitLevelCamera();
    cameras_->InitPlayerCamera();
  }

  // Every rig the manager switches, for "only this one is on".
  std::vector<engine::VirtualCamera*> AllRigs() const {
    std::vector<engine::VirtualCamera*> all{normal_, homeRole_, skillRole_, death_, levelSkill_};
    all.insert(all.end(), worldFightAt_.begin(), worldFightAt_.end());
    all.insert(all.end(), fightAt_.begin(), fightAt_.end());
    return all;
  }
  std::vector<engine::VirtualCamera*> RigsOn() const {
    std::vector<engine::VirtualCamera*> on;
    for (engine::VirtualCamera* rig : AllRigs())
      if (rig->gameObject()->activeInHierarchy()) on.push_back(rig);
    return on;
  }
  engine::VirtualCamera* BrainLive() const { return mainCamera_->GetComponent<engine::CameraBrain>()->activeVirtualCamera(); }

  engine::Camera* mainCamera_ = nullptr;
  engine::VirtualCamera* normal_ = nullptr;
  std::vector<engine::VirtualCamera*> worldFightAt_;
  engine::VirtualCamera* homeRole_ = nullptr;
  engine::VirtualCamera* skillRole_ = nullptr;
  MiniMapCameraFollow* miniMapFollow_ = nullptr;
  Player* hero_ = nullptr;
  std::vector<engine::VirtualCamera*> fightAt_;
  engine::VirtualCamera* death_ = nullptr;
  engine::VirtualCamera* levelSkill_ = nullptr;
  engine::Transform* fightPoint_ = nullptr;
  CameraManager* cameras_ = nullptr;

 private:
  engine::GameObject* Holder(const std::string& name, engine::Transform* parent) {
    return d_.world().CreateGameObject(name, parent);
  }
  engine::VirtualCamera* Rig(const std::string& name, engine::Transform* parent, float fieldOfView, bool noise) {
    engine::GameObject* go = d_.world().CreateGameObject(name, parent);
    auto* rig = go->AddComponent<engine::VirtualCamera>();
    rig->lens.fieldOfView = fieldOfView;
    if (noise) {
      engine::CameraNoise& n = rig->AddNoise();
      n.amplitudeGain = 0;
      n.frequencyGain = 0;
    }
    return rig;
  }
};

}  // namespace camera_test
