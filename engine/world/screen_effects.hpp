#pragma once
// Full-screen effects as parameters: the world's one `ScreenEffects`. Each effect has a name,
// an on switch and named float and colour parameters; the renderer draws what it can of the
// names below and ignores the rest, while every value stays readable.
//   "Vignette":     "intensity" (0..1), "smoothness", "color"
//   "ColorGrading": "saturation", "contrast", "brightness" (1 = unchanged), "tint" (colour)
//   "DepthFog":     "color", "distance" (where the fog is full)
//   "Blur":         "iterations", "spread", "downSample"
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/world/material_property_block.hpp"

namespace engine {

struct ScreenEffect {
  bool enabled = false;
  MaterialPropertyBlock parameters;
};

class ScreenEffects {
 public:
  static constexpr const char* kVignette = "Vignette";
  static constexpr const char* kColorGrading = "ColorGrading";
  static constexpr const char* kDepthFog = "DepthFog";
  static constexpr const char* kBlur = "Blur";

  // The effect, made (switched off) on first use.
  ScreenEffect& Get(std::string_view effect) {
    auto it = effects_.find(effect);
    if (it == effects_.end()) it = effects_.emplace(std::string(effect), ScreenEffect{}).first;
    return it->second;
  }
  const ScreenEffect* Find(std::string_view effect) const {
    auto it = effects_.find(effect);
    return it == effects_.end() ? nullptr : &it->second;
  }

  void SetEnabled(std::string_view effect, bool enabled) { Get(effect).enabled = enabled; }
  bool IsEnabled(std::string_view effect) const {
    const ScreenEffect* e = Find(effect);
    return e && e->enabled;
  }
  void SetFloat(std::string_view effect, std::string_view name, float value) {
    Get(effect).parameters.SetFloat(name, value);
  }
  void SetColor(std::string_view effect, std::string_view name, Color value) {
    Get(effect).parameters.SetColor(name, value);
  }
  float GetFloat(std::string_view effect, std::string_view name, float fallback = 0) const {
    const ScreenEffect* e = Find(effect);
    return e && e->parameters.HasFloat(name) ? e->parameters.GetFloat(name) : fallback;
  }
  Color GetColor(std::string_view effect, std::string_view name, Color fallback = Color::clear()) const {
    const ScreenEffect* e = Find(effect);
    return e && e->parameters.HasColor(name) ? e->parameters.GetColor(name) : fallback;
  }

  const std::map<std::string, ScreenEffect, std::less<>>& effects() const { return effects_; }

 private:
  std::map<std::string, ScreenEffect, std::less<>> effects_;
};

}  // namespace engine
