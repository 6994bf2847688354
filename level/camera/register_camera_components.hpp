#pragma once
// Template names of the camera components: "CameraManager", "CameraFOV" (no fields: it fits
// itself), "CameraFog" ("newColor", "distance"), "MiniMapCameraFollow" ("offset") and
// "FixMapIconRotation".
namespace engine {
class ComponentRegistry;
}

void RegisterCameraComponents(engine::ComponentRegistry& registry);
