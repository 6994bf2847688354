#pragma once
// Shortcut tweens on a transform, which becomes their target (Kill(transform) stops them).
//
//   TweenMove(transform(), spot, 0.3f).SetEase(Ease::OutCubic);
//   TweenLocalJump(coin, {0, 0, 2}, /*power=*/1.5f, /*jumps=*/1, 0.6f);
//   TweenPunchScale(icon, {0.2f, 0.2f, 0}, 0.4f);
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_ref.hpp"

namespace engine {

// World position.
TweenRef TweenMove(Transform* transform, Vec3 to, float seconds);
TweenRef TweenLocalMove(Transform* transform, Vec3 to, float seconds);
// A local move with `jumps` arcs `power` high on top of it (up for a positive power). Each arc
// is a parabola in time; the ease shapes the move along the ground.
TweenRef TweenLocalJump(Transform* transform, Vec3 to, float power, int jumps, float seconds);
// Local scale.
TweenRef TweenScale(Transform* transform, Vec3 to, float seconds);
TweenRef TweenScale(Transform* transform, float to, float seconds);

// Rotation about the world's up axis to a yaw in degrees, keeping the pitch and roll:
// the shorter way round, or the way the numbers go (from 0 to 720: two full turns).
enum class YawPath { Shortest, AsGiven };
TweenRef TweenYaw(Transform* transform, float yawDegrees, float seconds, YawPath path = YawPath::Shortest);

// Rotation to Euler angles in degrees (x, y, z), each angle turning the shorter way round from
// where it stands when the tween starts: local to the parent, or in the world.
TweenRef TweenLocalRotate(Transform* transform, Vec3 eulerDegrees, float seconds);
TweenRef TweenRotate(Transform* transform, Vec3 eulerDegrees, float seconds);

// A shake that starts towards +amount and dies away onto the original value, exactly.
// `vibrato`: swings over the duration; `elasticity` in [0, 1]: how far a swing goes past the
// original value (1 as far as the punch, 0 not at all). Linear ease unless set otherwise.
TweenRef TweenPunchPosition(Transform* transform, Vec3 amount, float seconds, int vibrato = 10,
                            float elasticity = 1.0f);
TweenRef TweenPunchScale(Transform* transform, Vec3 amount, float seconds, int vibrato = 10,
                         float elasticity = 1.0f);

// Degrees from `from` to `to` the shorter way, in (-180, 180].
float DeltaYaw(float from, float to);

}  // namespace engine
