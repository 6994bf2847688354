#include "engine/backend/sdl/world_lighting.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/world/screen_effects.hpp"

namespace engine {

WorldLighting WorldLighting::Gather(World& world) {
  WorldLighting out;
  if (const RenderSettings* s = world.TryGet<RenderSettings>()) out.settings_ = *s;
  // A depth-fog screen effect is drawn as linear fog from half its distance to full at its
  // distance, where the scene has no fog of its own: what the view centres on stays clear.
  const ScreenEffects* effects = world.TryGet<ScreenEffects>();
  if (effects && effects->IsEnabled(ScreenEffects::kDepthFog) && !out.settings_.fog) {
    float full = effects->GetFloat(ScreenEffects::kDepthFog, "distance");
    if (full > 0.0f) {
      out.settings_.fog = true;
      out.settings_.fogMode = FogMode::Linear;
      out.settings_.fogStartDistance = full * 0.5f;
      out.settings_.fogEndDistance = full;
      out.settings_.fogColor = effects->GetColor(ScreenEffects::kDepthFog, "color", out.settings_.fogColor);
    }
  }
  for (Light* l : world.FindObjectsOfType<Light>()) {
    if (!l->enabled() || l->intensity <= 0.0f) continue;
    Source s;
    s.type = l->type;
    s.position = l->transform()->position();
    s.direction = l->direction().normalized();
    s.radiance = l->radiance();
    s.range = l->range;
    s.cosHalfAngle = std::cos(l->spotAngle * 0.5f * kDeg2Rad);
    out.lights_.push_back(s);
  }
  return out;
}

Color WorldLighting::At(Vec3 position, Vec3 normal) const {
  if (lights_.empty()) return Color::white();
  Color sum = settings_.ambient();
  for (const Source& s : lights_) {
    float amount = 0;
    if (s.type == LightType::Directional) {
      amount = std::fmax(0.0f, Dot(normal, -s.direction));
    } else {
      Vec3 toSurface = position - s.position;
      float d = toSurface.magnitude();
      if (d >= s.range || s.range <= 0.0f) continue;
      Vec3 dir = d > 1e-5f ? toSurface / d : Vec3{0, -1, 0};
      if (s.type == LightType::Spot && Dot(dir, s.direction) < s.cosHalfAngle) continue;
      float falloff = 1.0f - d / s.range;
      // A lamp right on the surface still lights it: half from the angle, half regardless.
      amount = falloff * falloff * (0.5f + 0.5f * std::fmax(0.0f, Dot(normal, -dir)));
    }
    sum.r += s.radiance.r * amount;
    sum.g += s.radiance.g * amount;
    sum.b += s.radiance.b * amount;
  }
  return {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b), 1};
}

Color WorldLighting::Shade(Color base, Vec3 position, Vec3 normal, float distance) const {
  Color light = At(position, normal);
  Color c{base.r * light.r, base.g * light.g, base.b * light.b, base.a};
  if (settings_.fog) {
    float v = settings_.FogVisibility(distance);
    const Color& f = settings_.fogColor;
    c = {f.r + (c.r - f.r) * v, f.g + (c.g - f.g) * v, f.b + (c.b - f.b) * v, c.a};
  }
  return c;
}

}  // namespace engine
