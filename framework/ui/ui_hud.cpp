/*
 * Keeps a HUD element over a world object by projecting the object's position through the main
 * camera onto the canvas at each fixed step. SuperOnAwake must have stored the rectangle first, or
 * nothing moves.
 */
#include "framework/ui/ui_hud.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"

void UIHUD::SuperOnAwake() {
  Rect_HUDUI = dynamic_cast<engine::RectTransform*>(transform());
  sCanvas = mCanvasScaler;
}

void UIHUD::FixedUpdate() {
  engine::GameObject* target = Tager.get();
  if (!target || !Rect_HUDUI) return;
  if (target->activeInHierarchy()) {
    HUDFollow();
    return;
  }
  // Copied: switching a child off does not change the list, but a child's OnDisable might.
  const std::vector<engine::Transform*> children = transform()->children();
  // Only the children are switched off; this object's own active state is left alone.
  for (engine::Transform* child : children) child->gameObject()->SetActive(false);
}

void UIHUD::HUDFollow() {
  engine::GameObject* target = Tager.get();
  engine::RectTransform* rect = Rect_HUDUI.get();
  if (!target || !rect) return;
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const engine::Vec3 viewport = camera->WorldToViewportPoint(target->transform()->position());
  engine::Rect canvas = sCanvas ? sCanvas->rect() : engine::Rect{};
  // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.25) on an 800 by 600 canvas
  // gives (400, 150).
  ObjPos = {viewport.x * canvas.width, viewport.y * canvas.height};
  rect->anchoredPosition = ObjPos;
}
