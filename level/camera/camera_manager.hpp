#pragma once
// The camera manager: finds the scene's and the hero's camera rigs, keeps exactly one active
// by CameraMode, and shakes or zooms the live one.
#include "framework/core/singleton.hpp"
#include "level/camera/camera_mode.hpp"
#include "level/face_dir.hpp"

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr const char* kTypeName = "CameraManager";

  void InitHomeCamera();
  void InitLevelCamera();
  void InitPlayerCamera();
  void ChangeMode(CameraMode mode, int posType = 0);
  void SetWorldFightCameraByDir(FaceDir dir);
  void CameraShake(float shakeTime, float strength, int vibrato);
  void CameraZoomInOut(float zoomScale, float inTime, float outTime);

  CameraMode mode() const { return _mode; }

 private:
  CameraMode _mode = CameraMode::Normal;
};
