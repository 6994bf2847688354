// The hero's steps: the turn towards the step's direction, the walk to the next cell, and
// the arrival that files the hero under its new cell and looks around.
#include <string>

#include "combat/player.hpp"
#include "combat/player_anim_control.hpp"
#include "data/config/game_setting.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/platform/haptics.hpp"
#include "level/face_dir.hpp"
#include "level/manager/level_manager.hpp"
#include "ui/level/move_choose_panel.hpp"

namespace {

// Grid y runs along world z.
engine::Vec3 StepVector(FaceDir dir) {
  const GridPos step = FaceDirStep(dir);
  return {static_cast<float>(step.x), 0, static_cast<float>(step.y)};
}

}  // namespace

void Player::MoveOneGrid(FaceDir dir) {
  if (MoveChoosePanel* chooser = _moveChoosePanel.get(); chooser && chooser->IsShown()) chooser->Hide();
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  const std::string turnId = kRotateTweenId + std::to_string(gameObject()->instanceId());
  if (dir == curFaceDir) {
    StartRunning();
  } else {
    if (PlayerAnimControl* relay = animControl()) relay->StopMove();
    curFaceDir = dir;
    tweens.Kill(turnId);
    // Each turn takes the shorter way round: from Up to Left is a quarter turn, not three.
    engine::TweenLocalRotate(transform(), {0, FaceDirYaw(dir).value_or(0), 0}, _rotateTime).SetId(turnId).OnComplete([this] {
      OnRotateComplete();
    });
  }
  _moveVec = StepVector(dir);
  const GridPos cell = myData->gridPos;
  _moveEndPos = engine::Vec3{static_cast<float>(cell.x), transform()->position().y, static_cast<float>(cell.y)} + _moveVec;
  SampleSound2D::PlayEffect("move");
  TapticImpact(world(), TapticImpactType::Light);
}

void Player::OnRotateComplete() { StartRunning(); }

void Player::StartRunning() {
  if (PlayerAnimControl* relay = animControl()) relay->PlayMove();
  isMoving = true;
}

void Player::Update() {
  LevelManager* level = LevelManager::Instance();
  if (level && level->isPause) return;
  if (isMoving) StepTowardsEnd(level);
  UpdateCombat(world().time().deltaTime);
}

void Player::StepTowardsEnd(LevelManager* level) {
  // A swipe during a step starts the next one from the cell being left.
  enableMoveHandle = true;
  engine::Transform* t = transform();
  t->SetPosition(engine::MoveTowards(t->position(), _moveEndPos, _moveSpd * world().time().deltaTime));
  if (engine::Distance(t->position(), _moveEndPos) > 0) return;
  enableMoveHandle = false;
  t->SetPosition(_moveEndPos);
  if (level) level->RemoveZRObjectFromGameLayer(this);
  myData->SetPosition(_moveEndPos);
  if (level) level->AddZRObjectToGameLayer(myData->gridPos.x, myData->gridPos.y, this);
  EndMove();
}

void Player::EndMove() {
  if (PlayerAnimControl* relay = animControl()) relay->StopMove();
  isMoving = false;
  CheckAround(false);
}

bool Player::CheckDirCanMove(FaceDir dir) const {
  const auto found = _groundObjDict.find(dir);
  return found != _groundObjDict.end() && found->second &&
         found->second->itemtype == static_cast<int>(MapItemType::Road);
}

void Player::SetMoveSpdRatio(float ratio) {
  _moveSpd = GameSetting::Instance().moveSpd * ratio;
  _rotateTime = 0;
}

void Player::SetBaseMoveSpd() {
  _moveSpd = GameSetting::Instance().moveSpd;
  _rotateTime = GameSetting::Instance().rotateTime;
}
