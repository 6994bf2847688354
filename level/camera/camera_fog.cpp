/*
 * Copies the fog's colour and distance from the material to the world's screen effect on each late
 * update. The fields enter the material once, in Start, so later changes must go to the material.
 */
#include "level/camera/camera_fog.hpp"

#include "engine/core/world.hpp"
#include "engine/world/screen_effects.hpp"

void CameraFog::Awake() {
  if (!mainCamera) mainCamera = GetComponent<engine::Camera>();
}

void CameraFog::Start() {
  m.SetColor(kColorProperty, newColor);
  m.SetFloat(kDistanceProperty, distance);
  if (engine::Camera* camera = mainCamera.get()) camera->renderDepthTexture = true;
}

void CameraFog::LateUpdate() {
  engine::ScreenEffects& effects = world().Get<engine::ScreenEffects>();
  effects.SetEnabled(engine::ScreenEffects::kDepthFog, mainCamera.get() != nullptr);
  effects.SetColor(engine::ScreenEffects::kDepthFog, "color", m.GetColor(kColorProperty));
  effects.SetFloat(engine::ScreenEffects::kDepthFog, "distance", m.GetFloat(kDistanceProperty));
}

void CameraFog::OnDisable() {
  // The effect belongs to the world and would otherwise stay on without this component.
  if (auto* effects = world().TryGet<engine::ScreenEffects>()) effects->SetEnabled(engine::ScreenEffects::kDepthFog, false);
}
