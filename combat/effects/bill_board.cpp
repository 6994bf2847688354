/*
 * Copies the main camera's rotation each frame; with no main camera, nothing changes.
 */
#include "combat/effects/bill_board.hpp"

#include "engine/core/transform.hpp"
#include "engine/world/camera.hpp"

void BillBoard::Update() {
  if (engine::Camera* camera = engine::Camera::main(world())) transform()->SetRotation(camera->transform()->rotation());
}
