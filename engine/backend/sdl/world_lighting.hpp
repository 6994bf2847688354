#pragma once
// The world's lights as the placeholder renderer shows them: a brightness per object, from
// the ambient light of RenderSettings plus every enabled Light on an active object (a
// directional light by the angle to the surface, point and spot lights fading to nothing at
// their range), then fog by distance (the scene's, or else the "DepthFog" screen effect's).
// A world with no enabled light is drawn unlit, at its colours as they are, so a scene
// without lighting still reads.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/world/light.hpp"
#include "engine/world/render_settings.hpp"

namespace engine {

class World;

class WorldLighting {
 public:
  // This frame's lights and settings of `world`.
  static WorldLighting Gather(World& world);

  bool lit() const { return !lights_.empty(); }
  // Light reaching a surface at `position` facing `normal` (rgb, 1 unlit), clamped to 0..1.
  Color At(Vec3 position, Vec3 normal) const;
  // `base` lit there, then mixed into the fog at `distance` from the camera. Alpha is kept.
  Color Shade(Color base, Vec3 position, Vec3 normal, float distance) const;

  struct Source {
    LightType type = LightType::Directional;
    Vec3 position;
    Vec3 direction;  // where the light shines
    Color radiance;
    float range = 10;
    float cosHalfAngle = 1;  // spot lights
  };
  void AddLight(const Source& s) { lights_.push_back(s); }
  void SetSettings(const RenderSettings& s) { settings_ = s; }

 private:
  std::vector<Source> lights_;
  RenderSettings settings_;
};

}  // namespace engine
