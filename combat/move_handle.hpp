#pragma once
// The hero's swipe input, on the hero's object. Holding a finger on the screen doubles the
// walking speed (turns become instant); a swipe longer than 0.05 of the screen width moves
// the hero one cell along its longer axis, when swipes are allowed and a road lies that way.
// One press moves at most one cell.
#include <optional>

#include "data/records/face_dir.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class Player;

class MoveHandle : public engine::Component {
 public:
  static constexpr int FINGER_STATE_NULL = 0;
  static constexpr int FINGER_STATE_TOUCH = 1;
  static constexpr int FINGER_STATE_ADD = 2;
  static constexpr float kSensitivityOfScreenWidth = 0.05f;
  static constexpr float kPressedSpeedRatio = 2;

  float fingerActionSensitivity = 0;  // pixels
  float fingerBeginX = 0;
  float fingerBeginY = 0;
  float fingerCurrentX = 0;
  float fingerCurrentY = 0;
  float fingerSegmentX = 0;
  float fingerSegmentY = 0;
  int fingerTouchState = FINGER_STATE_NULL;
  engine::Handle<Player> _player;
  bool _inMovingPress = false;

  // The direction of a pointer movement (screen pixels, y up): none up to the sensitivity;
  // otherwise the longer axis wins, the vertical one when both are equal.
  static std::optional<FaceDir> SwipeDir(float segmentX, float segmentY, float sensitivity);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ReadSensitivity();
  void CheckAndMove(FaceDir dir);
};
