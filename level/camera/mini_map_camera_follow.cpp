/*
 * An empty target handle leaves the camera where it is.
 */
#include "level/camera/mini_map_camera_follow.hpp"

void MiniMapCameraFollow::LateUpdate() {
  if (const engine::Transform* target = followTargetTrans.get()) transform()->SetPosition(target->position() + offset);
}
