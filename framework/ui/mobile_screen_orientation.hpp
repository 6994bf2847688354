#pragma once
// A tilt effect: the accelerometer turns (and/or moves) `tager` a little, eased frame by frame.
// On creation it forces portrait orientation. Each frame, after the other per-frame steps:
//   1. read the accelerometer a into m_MobileOrientation;
//   2. ease the driven angles, each by Lerp(current, target, 0.2):
//        y (turn)  target -(maxturnSpeed x a.x x ReversePosition.y)
//        x (tilt)  target   maxTilt x a.y x ReversePosition.x
//        z (roll)  target -(maxTilt x a.z x ReversePosition.z), positive when both axes are All
//      Driven axes: both All: all three; one of x, y, z with None: that one; two different of
//      x, y, z: those two; both None: nothing, and the frame ends here; any other pair (the
//      same axis twice, All with anything else, None first): none, but the frame goes on;
//   3. m_tagerPos := (angle y, -angle x, angle z);
//   4. Postion: local position eased towards m_tagerPos x posRate by frame time x sensitivity;
//      Rotation: local rotation eased towards the angles' rotation by the same; All: both.
// `tager` may be set by code, or named in a template by "tager", a path below this object or
// of the scene, found on creation.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

enum class MotionAxial { All = 1, None = 2, x = 3, y = 4, z = 5 };
enum class MotionMode { Postion = 1, Rotation = 2, All = 3 };

struct SetUp {
  float sensitivity = 15;
  float maxturnSpeed = 35;
  float maxTilt = 35;
  float posRate = 1.5f;
};

class MobileScreenOrientation : public engine::Component {
 public:
  static constexpr float kAngleEase = 0.2f;

  MotionAxial motionAxial1 = MotionAxial::y;
  MotionAxial motionAxial2 = MotionAxial::None;
  MotionMode motionMode = MotionMode::Rotation;
  SetUp setUp;
  engine::Handle<engine::GameObject> tager;
  std::string tagerPath;  // from a template; resolved on creation

  engine::Vec3 m_MobileOrientation;
  engine::Vec3 m_tagerAngles;
  engine::Vec3 m_tagerPos;
  engine::Vec3 ReversePosition{1, 1, 1};

 protected:
  void Awake() override;
  void LateUpdate() override;
};
