/*
 * Multiplies a small turn, scaled by the frame's time, onto the local rotation each frame.
 */
#include "combat/effects/pelk_rotate.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

void pelk_rotate::Update() {
  const float dt = world().time().deltaTime;
  engine::Transform* t = transform();
  t->SetLocalRotation(t->localRotation() * engine::Quat::Euler(rotate_x * dt, rotate_y * dt, rotate_z * dt));
}
