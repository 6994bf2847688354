/*
 * Registers the camera components under the names that scene data uses for them. Those with stored
 * fields also get a reader and a writer, whose keys must match for a written component to read
 * back.
 */
#include "level/camera/register_camera_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/scene/json_fields.hpp"
#include "level/camera/camera_fog.hpp"
#include "level/camera/camera_fov.hpp"
#include "level/camera/camera_manager.hpp"
#include "level/camera/fix_map_icon_rotation.hpp"
#include "level/camera/mini_map_camera_follow.hpp"

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  registry.Register<CameraManager>("CameraManager");
  registry.Register<CameraFOV>("CameraFOV");
  registry.Register<CameraFog>(
      "CameraFog",
      [](CameraFog& f, const json& j) {
        engine::ReadField(j, "newColor", f.newColor);
        engine::ReadField(j, "distance", f.distance);
      },
      [](const CameraFog& f, json& j) {
        j["newColor"] = engine::ToJson(f.newColor);
        j["distance"] = f.distance;
      });
  // Only the offset is stored; followTargetTrans is a handle to a live object, so it has to be set
  // again at run time.
  registry.Register<MiniMapCameraFollow>(
      "MiniMapCameraFollow", [](MiniMapCameraFollow& m, const json& j) { engine::ReadField(j, "offset", m.offset); },
      [](const MiniMapCameraFollow& m, json& j) { j["offset"] = engine::ToJson(m.offset); });
  registry.Register<FixMapIconRotation>("FixMapIconRotation");
}
