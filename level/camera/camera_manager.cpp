/*
 * Finds the scene's and the hero's cameras by name and switches between them by mode.
 * InitPlayerCamera belongs after InitLevelCamera, because it points the level's rigs at the hero.
 * ChangeMode tests the whole request before it touches anything, then records the live camera and
 * its field of view. Shake and zoom work on that recorded camera and do nothing when there is
 * none.
 */
#include "level/camera/camera_manager.hpp"

#include <string>

#include "combat/player.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/camera_tweens.hpp"
#include "framework/helpers/game_helper.hpp"
#include "level/camera/mini_map_camera_follow.hpp"
#include "level/manager/level_manager.hpp"

namespace {

// Catches numbers cast to the enum from outside its range. It relies on Normal being the lowest
// mode and LevelSkill the highest, so a mode added beyond them needs a change here.
bool IsCameraMode(CameraMode mode) {
  const int value = static_cast<int>(mode);
  return value >= static_cast<int>(CameraMode::Normal) && value <= static_cast<int>(CameraMode::LevelSkill);
}

std::string ModeText(CameraMode mode) { return std::to_string(static_cast<int>(mode)); }

// The modes whose view is one child of their rig, picked by position.
bool ByPosition(CameraMode mode) { return mode == CameraMode::Fight || mode == CameraMode::WorldFight; }

// Accepts a null root, so a missing rig simply leaves the handles found through it empty.
engine::GameObject* Descendant(engine::GameObject* root, const char* name) {
  if (!root) return nullptr;
  engine::Transform* found = root->transform()->FindDeep(name);
  return found ? found->gameObject() : nullptr;
}

engine::GameObject* ChildAt(engine::GameObject* go, int index) {
  const auto& children = go->transform()->children();
  return index >= 0 && index < static_cast<int>(children.size()) ? children[index]->gameObject() : nullptr;
}

// The level's manager when the scene has one; the home scene has none, and showing the
// hero's surroundings there must not make one.
LevelManager* ExistingLevelManager(engine::World& world) { return world.FindObjectOfType<LevelManager>(); }

}  // namespace

void CameraManager::InitHomeCamera() {
  engine::GameObject* rig = world().Find(kCameraRig);
  if (!rig) {
    world().log().Error(std::string("camera rig \"") + kCameraRig + "\" not found in the home scene");
    return;
  }
  _homeRoleCameraGo = Descendant(rig, kHomeRoleCamera);
  _skillRoleCameraGo = Descendant(rig, kSkillRoleCamera);
  ChangeMode(CameraMode::HomeRole);
}

void CameraManager::InitLevelCamera() {
  engine::GameObject* rig = world().Find(kCameraRig);
  // Carries on after the error: the rig's handles become empty, and the mini map camera is still
  // looked up, as it is found by its own name.
  if (!rig) world().log().Error(std::string("camera rig \"") + kCameraRig + "\" not found in the level scene");
  _normalCameraGo = Descendant(rig, kNormalCamera);
  _worldFightCameraGo = Descendant(rig, kWorldFightCamera);
  _miniMapCameraGo = world().Find(kMiniMapCamera);
}

void CameraManager::InitPlayerCamera() {
  LevelManager* level = ExistingLevelManager(world());
  Player* hero = level ? level->player.get() : nullptr;
  if (!hero) {
    world().log().Error("no hero to find the hero's cameras on");
    return;
  }
  engine::GameObject* go = hero->gameObject();
  _fightCameraGo = Descendant(go, kFightCamera);
  _deathCameraGo = Descendant(go, kDeathCamera);
  _levelSkillCameraGo = Descendant(go, kSkillCamera);
  engine::GameObject* pos = Descendant(go, kWorldFightCameraPos);
  _worldFightPosTrans = pos ? pos->transform() : nullptr;

  // Each position's camera gets its target now, because ChangeMode may pick any of them later.
  if (engine::GameObject* worldFight = _worldFightCameraGo.get())
    for (engine::Transform* child : worldFight->transform()->children())
      if (auto* rig = child->gameObject()->GetComponent<engine::VirtualCamera>()) rig->SetFollow(_worldFightPosTrans.get());
  if (engine::GameObject* miniMap = _miniMapCameraGo.get())
    if (auto* follow = miniMap->GetComponent<MiniMapCameraFollow>()) follow->followTargetTrans = hero->transform();
  if (engine::GameObject* normal = _normalCameraGo.get())
    if (auto* rig = normal->GetComponent<engine::VirtualCamera>()) rig->SetFollow(hero->transform());
}

engine::GameObject* CameraManager::CameraObjectOf(CameraMode mode) const {
  switch (mode) {
    case CameraMode::Normal: return _normalCameraGo.get();
    case CameraMode::Fight: return _fightCameraGo.get();
    case CameraMode::WorldFight: return _worldFightCameraGo.get();
    case CameraMode::Dead: return _deathCameraGo.get();
    case CameraMode::HomeRole: return _homeRoleCameraGo.get();
    case CameraMode::SkillRole: return _skillRoleCameraGo.get();
    case CameraMode::LevelSkill: return _levelSkillCameraGo.get();
  }
  return nullptr;
}

// Looks on the holder itself first and then below it, inactive children included. For the modes
// picked by position the holder is the child at posType, otherwise the rig.
engine::VirtualCamera* CameraManager::LiveCameraOf(CameraMode mode, engine::GameObject* go, int posType) const {
  engine::GameObject* holder = ByPosition(mode) ? ChildAt(go, posType) : go;
  if (!holder) return nullptr;
  if (auto* own = holder->GetComponent<engine::VirtualCamera>()) return own;
  return holder->GetComponentInChildren<engine::VirtualCamera>(/*includeInactive=*/true);
}

// The mini map camera is not in this list, so a change of mode leaves it as it is.
void CameraManager::DeactivateAll() {
  for (const engine::Handle<engine::GameObject>* go :
       {&_homeRoleCameraGo, &_skillRoleCameraGo, &_normalCameraGo, &_fightCameraGo, &_deathCameraGo,
        &_levelSkillCameraGo, &_worldFightCameraGo})
    if (engine::GameObject* object = go->get()) object->SetActive(false);
}

void CameraManager::ChangeMode(CameraMode mode, int posType) {
  engine::Log& log = world().log();
  if (!IsCameraMode(mode)) {
    log.Error("camera mode " + ModeText(mode) + " is not a camera mode; the camera stays as it is");
    return;
  }
  engine::GameObject* chosen = CameraObjectOf(mode);
  if (!chosen) {
    log.Error("no camera found for camera mode " + ModeText(mode) + "; the camera stays as it is");
    return;
  }
  // The last test before anything changes. With three children, positions 0 to 2 pass; in the
  // other modes posType is stored but picks nothing.
  if (ByPosition(mode) && !ChildAt(chosen, posType)) {
    log.Error("camera mode " + ModeText(mode) + " has no position " + std::to_string(posType) + " (it has " +
              std::to_string(chosen->transform()->childCount()) + "); the camera stays as it is");
    return;
  }

  // Kept because _mode is overwritten before the switch is complete. What leaving a mode restores
  // comes before what entering one turns off, so going from Fight to LevelSkill ends with the
  // right object off.
  const CameraMode leaving = _mode;
  DeactivateAll();
  LevelManager* level = ExistingLevelManager(world());
  if (level && leaving == CameraMode::LevelSkill) level->SetRightObjectActive(true, false);
  if (level && leaving == CameraMode::Fight) level->SetRightObjectActive(true, true);

  _mode = mode;
  _posType = posType;
  // Cleared first, so that if the new rig has no virtual camera, shake and zoom do not go on
  // acting on the old one.
  _virtualCamera = nullptr;

  if (level && (mode == CameraMode::Fight || mode == CameraMode::LevelSkill)) level->SetRightObjectActive(false, false);
  // The children are set while the rig is still inactive, so only the chosen position comes alive
  // when the rig is switched on.
  if (ByPosition(mode)) {
    const auto& children = chosen->transform()->children();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) children[i]->gameObject()->SetActive(i == posType);
  }

  // Activating wakes the rig's field-of-view fit first, so the zoom's base is the fitted view.
  _cameraGo = chosen;
  chosen->SetActive(true);
  _virtualCamera = LiveCameraOf(mode, chosen, posType);
  if (engine::VirtualCamera* live = _virtualCamera.get()) _initFOV = live->lens.fieldOfView;
}

// Relies on the order of the rig's children: side, down, up. If the rig lacks the wanted child,
// ChangeMode logs an error and keeps the current camera.
void CameraManager::SetWorldFightCameraByDir(FaceDir dir) {
  int posType = 0;  // Left and Right share the side view
  if (dir == FaceDir::Up) posType = 2;
  if (dir == FaceDir::Down) posType = 1;
  ChangeMode(CameraMode::WorldFight, posType);
}

void CameraManager::CameraShake(float shakeTime, float strength, int vibrato) {
  engine::VirtualCamera* live = _virtualCamera.get();
  engine::CameraNoise* noise = live ? live->noise() : nullptr;
  if (!noise) return;
  noise->amplitudeGain = strength;
  noise->frequencyGain = static_cast<float>(vibrato);
  // Each shake resets on its own clock, so a second shake started before the first ends
  // stops with the first one's reset.
  const engine::Handle<engine::VirtualCamera> shaken(live);
  // The handle is captured instead of reading _virtualCamera later, so the reset reaches the
  // camera that was shaken even after a change of mode. If that camera is gone by then, the handle
  // gives null and nothing happens.
  StartRoutine(GameHelper::DelayToInvokeDo(
      [shaken] {
        engine::VirtualCamera* rig = shaken.get();
        if (engine::CameraNoise* n = rig ? rig->noise() : nullptr) {
          n->amplitudeGain = 0;
          n->frequencyGain = 0;
        }
      },
      shakeTime));
}

void CameraManager::CameraZoomInOut(float zoomScale, float inTime, float outTime) {
  engine::VirtualCamera* live = _virtualCamera.get();
  if (!live) return;
  // Written as a negated test so that NaN is refused along with zero and negative scales, before
  // the division below.
  if (!(zoomScale > 0.0f)) {
    world().log().Error("camera zoom scale " + std::to_string(zoomScale) + " is not above 0; no zoom");
    return;
  }
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  tweens.Kill(kZoomTweenId);  // a new punch takes over from where the last one is
  // With a base of 60, a scale of 2 narrows the view to 30 during inTime and returns it to 60
  // during outTime. Both ends come from _initFOV, not the current view, so a zoom that cuts
  // another short still ends at the base.
  tweens.CreateSequence()
      .Append(engine::TweenFieldOfView(live, _initFOV / zoomScale, inTime))
      .Append(engine::TweenFieldOfView(live, _initFOV, outTime))
      .SetId(kZoomTweenId)
      .SetTarget(live);
}
