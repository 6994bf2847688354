/*
 * Moves or turns a target object with the device's acceleration. Awake fixes the portrait
 * orientation and finds the target; LateUpdate then eases stored angles toward the reading,
 * derives an offset from them and brings the target nearer to both as the motion mode allows.
 * Smoothing thus happens twice: by a fixed ratio for the angles, and by frame time for the target.
 */
#include "framework/ui/mobile_screen_orientation.hpp"

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"

namespace {

struct Axes {
  bool x = false, y = false, z = false;
};

bool IsAxis(MotionAxial a) { return a == MotionAxial::x || a == MotionAxial::y || a == MotionAxial::z; }

void Drive(Axes& axes, MotionAxial a) {
  if (a == MotionAxial::x) axes.x = true;
  if (a == MotionAxial::y) axes.y = true;
  if (a == MotionAxial::z) axes.z = true;
}

// Normalised interpolation of rotations, the shorter way round, with t clamped to 0..1.
engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
  // On a long frame a step of 1.6 becomes 1 and lands on b instead of overshooting it.
  t = engine::Clamp01(t);
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation; a negative dot product means b's negative
  // is the nearer one.
  const float s = dot < 0 ? -1.0f : 1.0f;
  engine::Quat q{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                 a.w + (b.w * s - a.w) * t};
  return q.normalized();
}

}  // namespace

void MobileScreenOrientation::Awake() {
  world().Get<engine::Screen>().SetOrientation(engine::ScreenOrientation::Portrait);
  m_tagerAngles = {};
  m_tagerPos = {};
  // A target that is already set wins over the path. The path is tried below this object first,
  // then in the whole world.
  if (!tager && !tagerPath.empty()) {
    engine::Transform* found = transform()->Find(tagerPath);
    engine::GameObject* object = found ? found->gameObject() : world().Find(tagerPath);
    if (object) tager = object;
    else world().log().Warning("MobileScreenOrientation: no tager \"" + tagerPath + "\"");
  }
}

void MobileScreenOrientation::LateUpdate() {
  engine::GameObject* target = tager.get();
  if (!target) return;
  const engine::Vec3 a = world().Get<engine::Input>().acceleration();
  m_MobileOrientation = a;

  const bool bothAll = motionAxial1 == MotionAxial::All && motionAxial2 == MotionAxial::All;
  if (motionAxial1 == MotionAxial::None && motionAxial2 == MotionAxial::None) return;
  // Pairings not handled below, such as the same axis twice, All with a single axis, or None
  // followed by an axis, drive nothing. The stored angles then keep their values, and the target
  // still moves toward them.
  Axes axes;
  if (bothAll) {
    axes = {true, true, true};
  } else if (IsAxis(motionAxial1) && motionAxial2 == MotionAxial::None) {
    Drive(axes, motionAxial1);
  } else if (IsAxis(motionAxial1) && IsAxis(motionAxial2) && motionAxial1 != motionAxial2) {
    Drive(axes, motionAxial1);
    Drive(axes, motionAxial2);
  }

  // Sideways acceleration turns about y, with the sign reversed: a maxturnSpeed of 30, a reading
  // of 0.5 and a factor of 1 give a goal of -15.
  if (axes.y)
    m_tagerAngles.y = engine::Lerp(m_tagerAngles.y, -(setUp.maxturnSpeed * a.x * ReversePosition.y), kAngleEase);
  if (axes.x) m_tagerAngles.x = engine::Lerp(m_tagerAngles.x, setUp.maxTilt * a.y * ReversePosition.x, kAngleEase);
  if (axes.z) {
    const float roll = setUp.maxTilt * a.z * ReversePosition.z;
    // The roll's sign depends on the mode: positive when both settings are All, negative when z is
    // driven alone or with one other axis.
    m_tagerAngles.z = engine::Lerp(m_tagerAngles.z, bothAll ? roll : -roll, kAngleEase);
  }

  // Turn becomes the sideways offset and tilt, negated, the vertical one: angles (10, -15, 0) give
  // (-15, -10, 0) before posRate.
  m_tagerPos = {m_tagerAngles.y, -m_tagerAngles.x, m_tagerAngles.z};

  engine::Transform* t = target->transform();
  // At time scale 0 the step is 0 and the target stays put, while the stored angles above go on
  // easing.
  const float step = world().time().deltaTime * setUp.sensitivity;
  if (motionMode == MotionMode::Postion || motionMode == MotionMode::All)
    t->SetLocalPosition(engine::Lerp(t->localPosition(), m_tagerPos * setUp.posRate, step));
  if (motionMode == MotionMode::Rotation || motionMode == MotionMode::All)
    t->SetLocalRotation(Nlerp(t->localRotation(), engine::Quat::Euler(m_tagerAngles), step));
}
