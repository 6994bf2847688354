#pragma once
// The world's lighting and fog settings: the world's one `RenderSettings`.
#include "engine/core/math.hpp"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  float ambientIntensity = 1;
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;

  Color ambient() const {
    return {ambientLight.r * ambientIntensity, ambientLight.g * ambientIntensity, ambientLight.b * ambientIntensity, 1};
  }
  // How much of a surface at `distance` still shows through the fog: 1 clear, 0 all fog.
  float FogVisibility(float distance) const;
};

}  // namespace engine
