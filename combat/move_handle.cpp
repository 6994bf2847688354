/*
 * Turns one pointer press into two independent effects, a faster walk and at most one grid step.
 * For the step, Update goes from NULL to TOUCH on a press, measures from that starting point, and
 * enters ADD once the swipe is long enough; only a release returns it to NULL. The speed-up keeps
 * its own flag, so it also works while swipes are disabled.
 */
#include "combat/move_handle.hpp"

#include <cmath>

#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"
#include "framework/platform/haptics.hpp"
#include "level/manager/level_manager.hpp"

std::optional<FaceDir> MoveHandle::SwipeDir(float segmentX, float segmentY, float sensitivity) {
  // Comparing squares avoids a root. With a sensitivity of 54, a movement of (30,40) gives 2500
  // against 2916 and is no swipe; (-60,20) gives 4000 and ends as Left.
  if (segmentX * segmentX + segmentY * segmentY <= sensitivity * sensitivity) return std::nullopt;
  if (std::fabs(segmentX) <= std::fabs(segmentY))
    segmentX = 0;
  else
    segmentY = 0;
  if (segmentX != 0) return segmentX > 0 ? FaceDir::Right : FaceDir::Left;
  return segmentY > 0 ? FaceDir::Up : FaceDir::Down;
}

void MoveHandle::ReadSensitivity() {
  fingerActionSensitivity = static_cast<float>(world().Get<engine::Screen>().width()) * kSensitivityOfScreenWidth;
}

void MoveHandle::Awake() { ReadSensitivity(); }

void MoveHandle::Start() {
  ReadSensitivity();
  _player = gameObject()->GetComponent<Player>();
}

void MoveHandle::Update() {
  Player* player = _player.get();
  if (!player) return;
  const engine::Input& input = world().Get<engine::Input>();
  // The held finger speeds the hero up whatever else goes on, an auto-walk included.
  if (input.GetMouseButtonDown(0) && !_inMovingPress) {
    _inMovingPress = true;
    player->SetMoveSpdRatio(kPressedSpeedRatio);
  }
  if (input.GetMouseButtonUp(0) && _inMovingPress) {
    _inMovingPress = false;
    player->SetBaseMoveSpd();
  }

  const LevelManager* level = LevelManager::Instance();
  if (player->enableMoveHandle && !(level && level->isInGuide)) {
    // A swipe needs a press that begins while swipes are allowed; a finger already held down when
    // they come on must be lifted first.
    if (input.GetMouseButtonDown(0) && fingerTouchState == FINGER_STATE_NULL) {
      fingerTouchState = FINGER_STATE_TOUCH;
      fingerBeginX = input.mousePosition().x;
      fingerBeginY = input.mousePosition().y;
    }
    if (fingerTouchState == FINGER_STATE_TOUCH) {
      fingerCurrentX = input.mousePosition().x;
      fingerCurrentY = input.mousePosition().y;
      fingerSegmentX = fingerCurrentX - fingerBeginX;
      fingerSegmentY = fingerCurrentY - fingerBeginY;
      if (const std::optional<FaceDir> dir = SwipeDir(fingerSegmentX, fingerSegmentY, fingerActionSensitivity)) {
        // Set before the road is checked, so a swipe towards a blocked cell uses up the press as
        // well.
        fingerTouchState = FINGER_STATE_ADD;
        CheckAndMove(*dir);
      }
    }
  }
  // A release always ends the press, even while swipes are off: otherwise the first swipe
  // after a walk would be taken for the end of the old press and lost.
  if (input.GetMouseButtonUp(0)) fingerTouchState = FINGER_STATE_NULL;
}

void MoveHandle::CheckAndMove(FaceDir dir) {
  Player* player = _player.get();
  if (!player || !player->CheckDirCanMove(dir)) return;
  TapticImpact(world(), TapticImpactType::Heavy);
  player->MoveOneGrid(dir);
}
