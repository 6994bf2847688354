/*
 * Works out how much fog covers a surface, by a linear ramp or an exponential falloff over
 * distance.
 */
#include "engine/world/render_settings.hpp"

#include <cmath>

namespace engine {

float RenderSettings::FogVisibility(float distance) const {
  if (!fog) return 1.0f;
  distance = std::fmax(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Linear: {
      float span = fogEndDistance - fogStartDistance;
      // With no ramp to divide by, fog becomes a hard step at the end distance.
      if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
      return Clamp01((fogEndDistance - distance) / span);
    }
    case FogMode::Exponential:
      return Clamp01(std::exp(-fogDensity * distance));
    case FogMode::ExponentialSquared: {
      float d = fogDensity * distance;
      return Clamp01(std::exp(-d * d));
    }
  }
  return 1.0f;
}

}  // namespace engine
