#pragma once
// A light: directional lights shine along their transform's forward; point and spot lights
// from their position up to `range`, spot lights within `spotAngle` (full cone, degrees).
// The component's enabled flag switches it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  float shadowStrength = 1;

  Vec3 direction() const { return transform()->forward(); }
  // Colour times intensity: what reaches a surface facing the light, before falloff.
  Color radiance() const { return {color.r * intensity, color.g * intensity, color.b * intensity, color.a}; }
};

}  // namespace engine
