#pragma once
// A colour ramp over t in [0, 1]: colour keys (rgb) and alpha keys, each sorted by time and
// blended linearly between neighbours (or held in Fixed mode); t outside the keys takes the
// nearest key. No keys at all read as opaque white.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct GradientColorKey {
  Color color;  // its alpha is ignored; alpha keys carry the alpha
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
  }
  // A two-key ramp from one colour (and alpha) to another.
  static Gradient Between(Color from, Color to);

  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
