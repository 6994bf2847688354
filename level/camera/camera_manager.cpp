#include "level/camera/camera_manager.hpp"

void CameraManager::InitHomeCamera() {}
void CameraManager::InitLevelCamera() {}
void CameraManager::InitPlayerCamera() {}
void CameraManager::ChangeMode(CameraMode mode, int /*posType*/) { _mode = mode; }
void CameraManager::SetWorldFightCameraByDir(FaceDir /*dir*/) {}
void CameraManager::CameraShake(float /*shakeTime*/, float /*strength*/, int /*vibrato*/) {}
void CameraManager::CameraZoomInOut(float /*zoomScale*/, float /*inTime*/, float /*outTime*/) {}
