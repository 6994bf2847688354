#pragma once
// The camera manager: finds the scene's and the hero's camera rigs, keeps exactly one active
// by CameraMode, and shakes or zooms the live one.
//
// Every stored camera is a weak handle: the rigs belong to their scene (or to the hero) and
// read as empty once it is gone, until the next scene's Init...Camera calls find them again.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/virtual_camera.hpp"
#include "framework/core/singleton.hpp"
#include "level/camera/camera_mode.hpp"
#include "level/face_dir.hpp"

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr const char* kTypeName = "CameraManager";

  // Names of the rigs in the scenes and on the hero.
  static constexpr const char* kCameraRig = "CameraRig";
  static constexpr const char* kNormalCamera = "NormalCamera";
  static constexpr const char* kFightCamera = "FightCamera";
  static constexpr const char* kWorldFightCamera = "WorldFightCamera";
  static constexpr const char* kDeathCamera = "DeathCamera";
  static constexpr const char* kSkillCamera = "SkillCamera";
  static constexpr const char* kHomeRoleCamera = "HomeRoleCamera";
  static constexpr const char* kSkillRoleCamera = "SkillRoleCamera";
  static constexpr const char* kMiniMapCamera = "MiniMapCamera";
  static constexpr const char* kWorldFightCameraPos = "WorldFightCameraPos";

  void InitHomeCamera();
  void InitLevelCamera();
  void InitPlayerCamera();
  // Switches the view. A mode outside the seven, a position with no such child, or a view
  // whose rig was not found is refused with a log line, and the current camera stays.
  void ChangeMode(CameraMode mode, int posType = 0);
  void SetWorldFightCameraByDir(FaceDir dir);
  void CameraShake(float shakeTime, float strength, int vibrato);
  void CameraZoomInOut(float zoomScale, float inTime, float outTime);

  CameraMode mode() const { return _mode; }
  int posType() const { return _posType; }
  float initFOV() const { return _initFOV; }
  engine::GameObject* cameraGo() const { return _cameraGo.get(); }
  engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }
  engine::GameObject* miniMapCameraGo() const { return _miniMapCameraGo.get(); }

  static constexpr const char* kZoomTweenId = "CameraZoomInOut";

 private:
  // The object a mode shows; null for a value outside the seven.
  engine::GameObject* CameraObjectOf(CameraMode mode) const;
  // The rig the mode looks through once `go` is chosen, or null when it has none.
  engine::VirtualCamera* LiveCameraOf(CameraMode mode, engine::GameObject* go, int posType) const;
  void DeactivateAll();

  engine::Handle<engine::GameObject> _normalCameraGo;
  engine::Handle<engine::GameObject> _fightCameraGo;
  engine::Handle<engine::GameObject> _worldFightCameraGo;
  engine::Handle<engine::GameObject> _deathCameraGo;
  engine::Handle<engine::GameObject> _levelSkillCameraGo;
  engine::Handle<engine::GameObject> _homeRoleCameraGo;
  engine::Handle<engine::GameObject> _skillRoleCameraGo;
  engine::Handle<engine::GameObject> _miniMapCameraGo;
  engine::Handle<engine::Transform> _worldFightPosTrans;
  engine::Handle<engine::GameObject> _cameraGo;
  CameraMode _mode = CameraMode::Normal;
  engine::Handle<engine::VirtualCamera> _virtualCamera;
  int _posType = 0;
  float _initFOV = 0;
};
