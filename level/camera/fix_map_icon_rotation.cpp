/*
 * Counter-turns the icon on the y axis: a parent yaw of 90 gives it -90. Without a parent nothing
 * changes.
 */
#include "level/camera/fix_map_icon_rotation.hpp"

#include "engine/core/transform.hpp"

void FixMapIconRotation::Update() {
  engine::Transform* own = transform();
  const engine::Transform* parent = own->parent();
  if (!parent) return;
  const engine::Vec3 parentAngles = parent->localEulerAngles();
  own->SetLocalEulerAngles({own->localEulerAngles().x, -parentAngles.y, parentAngles.z});
}
