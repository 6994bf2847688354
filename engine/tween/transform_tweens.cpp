/*
 * Makes tweens for a transform's position, scale and rotation by pairing a getter and a setter
 * with a target. Plain moves and scales use the default blend; jumps, punches and turns pass a
 * shape, a function that computes the value from the start, the target, the raw time fraction and
 * the eased fraction.
 */
#include "engine/tween/transform_tweens.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_property.hpp"

namespace engine {

namespace {

// A sine of vibrato full waves that fades out by 1 - eased, so it ends where it began. Elasticity
// scales only the swings against amount; 0 removes them. With vibrato 1 and elasticity 0.5, eased
// 0.25 gives +0.75 of amount and eased 0.75 gives -1 * 0.5 * 0.25 = -0.125.
TweenShape<Vec3> PunchShape(Vec3 amount, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(1, vibrato));
  elasticity = Clamp01(elasticity);
  return [=](const Vec3& from, const Vec3&, float, float eased) {
    float swing = std::sin(2.0f * kPi * swings * eased);
    if (swing < 0.0f) swing *= elasticity;
    return from + amount * (swing * (1.0f - eased));
  };
}

// Each Euler angle the shorter way round.
TweenShape<Vec3> ShortestEulerShape() {
  return [](const Vec3& from, const Vec3& to, float, float eased) {
    return Vec3{from.x + DeltaYaw(from.x, to.x) * eased, from.y + DeltaYaw(from.y, to.y) * eased,
                from.z + DeltaYaw(from.z, to.z) * eased};
  };
}

}  // namespace

// The turn in degrees, above -180 and up to 180. fmod leaves less than a full turn either way, so
// one correction is enough: 350 to 10 gives -340, then 20. An exact half turn comes out as +180
// from both sides.
float DeltaYaw(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

TweenRef TweenMove(Transform* transform, Vec3 to, float seconds) {
  return TweenProperty(transform, &Transform::position, &Transform::SetPosition, to, seconds);
}

TweenRef TweenLocalMove(Transform* transform, Vec3 to, float seconds) {
  return TweenProperty(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, seconds);
}

TweenRef TweenLocalJump(Transform* transform, Vec3 to, float power, int jumps, float seconds) {
  const float arcs = static_cast<float>(std::max(1, jumps));
  return TweenPropertyShaped(
      transform, &Transform::localPosition, &Transform::SetLocalPosition, to, seconds,
      TweenShape<Vec3>([=](const Vec3& from, const Vec3& end, float fraction, float eased) {
        Vec3 p = tween_math::Blend(from, end, eased);
        // The arcs follow the raw fraction, not the eased one, so hops take equal time whatever
        // the ease. 4 * phase * (1 - phase) peaks at 1, which makes power the height: with two
        // jumps, fraction 0.25 is phase 0.5 and the full height. At fraction 1 the phase is 0, so
        // the tween lands on its target.
        float phase = fraction * arcs;
        phase -= std::floor(phase);
        p.y += power * 4.0f * phase * (1.0f - phase);
        return p;
      }));
}

TweenRef TweenScale(Transform* transform, Vec3 to, float seconds) {
  return TweenProperty(transform, &Transform::localScale, &Transform::SetLocalScale, to, seconds);
}

TweenRef TweenScale(Transform* transform, float to, float seconds) {
  return TweenScale(transform, Vec3{to, to, to}, seconds);
}

TweenRef TweenYaw(Transform* transform, float yawDegrees, float seconds, YawPath path) {
  auto yaw = [](Transform& t) { return t.eulerAngles().y; };
  auto setYaw = [](Transform& t, float degrees) {
    // Pitch and roll are read afresh at each step, so only the yaw is replaced.
    const Vec3 e = t.eulerAngles();
    t.SetRotation(Quat::Euler(e.x, degrees, e.z));
  };
  // Stays empty unless the shortest path is asked for. The shape then adds the short turn to the
  // start, so 350 to 10 ends at 370, the same heading.
  TweenShape<float> shape;
  if (path == YawPath::Shortest)
    shape = [](const float& from, const float& to, float, float eased) { return from + DeltaYaw(from, to) * eased; };
  return TweenPropertyShaped(transform, yaw, setYaw, yawDegrees, seconds, std::move(shape));
}

// Each angle takes its own short way, so the values set may leave 0 to 360.
TweenRef TweenLocalRotate(Transform* transform, Vec3 eulerDegrees, float seconds) {
  return TweenPropertyShaped(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, eulerDegrees,
                             seconds, ShortestEulerShape());
}

TweenRef TweenRotate(Transform* transform, Vec3 eulerDegrees, float seconds) {
  return TweenPropertyShaped(transform, &Transform::eulerAngles, &Transform::SetEulerAngles, eulerDegrees, seconds,
                             ShortestEulerShape());
}

TweenRef TweenPunchPosition(Transform* transform, Vec3 amount, float seconds, int vibrato, float elasticity) {
  TweenRef ref = TweenPropertyShaped(transform, &Transform::localPosition, &Transform::SetLocalPosition, Vec3{},
                                     seconds, PunchShape(amount, vibrato, elasticity), true);
  // Linear keeps the swings evenly spaced; the shape already does the fading.
  ref.SetEase(Ease::Linear);
  return ref;
}

// The punch is added to the scale, not multiplied: amount 0.2 on a scale of 1 with vibrato 1
// reaches 1.15 a quarter of the way in.
TweenRef TweenPunchScale(Transform* transform, Vec3 amount, float seconds, int vibrato, float elasticity) {
  TweenRef ref = TweenPropertyShaped(transform, &Transform::localScale, &Transform::SetLocalScale, Vec3{}, seconds,
                                     PunchShape(amount, vibrato, elasticity), true);
  ref.SetEase(Ease::Linear);
  return ref;
}

}  // namespace engine
