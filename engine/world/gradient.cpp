/*
 * Evaluates a colour ramp by finding the keys around a time with a binary search and blending
 * them, separately for rgb and alpha. SetKeys clamps and sorts both lists, which the search relies
 * on. One Sample template serves both, with the caller passing the function that blends a pair of
 * keys.
 */
#include "engine/world/gradient.hpp"

#include <algorithm>

namespace engine {

namespace {

// Index of the first key at or after t (keys sorted), or keys.size().
template <class Key>
size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
  return static_cast<size_t>(
      std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; }) -
      keys.begin());
}

// The pair of keys around t and the blend between them (0 when they coincide).
template <class Key, class Mix>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Mix mix) {
  size_t i = FirstAtOrAfter(keys, t);
  if (i == 0) return mix(keys.front(), keys.front(), 0.0f);
  if (i == keys.size()) return mix(keys.back(), keys.back(), 0.0f);
  // Fixed takes the key at or after t: with keys at 0 and 0.5, t = 0.2 already reads the key at
  // 0.5.
  if (mode == GradientMode::Fixed) return mix(keys[i], keys[i], 0.0f);
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  float span = b.time - a.time;
  // Keys at 0.2 and 0.6 with t = 0.3 blend at 0.1 / 0.4 = 0.25.
  return mix(a, b, span > 0.0f ? (t - a.time) / span : 1.0f);
}

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
  return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  for (auto& k : colorKeys) k.time = Clamp01(k.time);
  for (auto& k : alphaKeys) k.time = Clamp01(k.time);
  // Stable, so two keys at the same time keep their given order and make a hard step: at 0.5
  // itself the first is read, and just after it the second.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  Color out = Color::white();
  if (!colorKeys_.empty()) {
    out = Sample(colorKeys_, t, mode_, [](const GradientColorKey& a, const GradientColorKey& b, float f) {
      return Color{LerpUnclamped(a.color.r, b.color.r, f), LerpUnclamped(a.color.g, b.color.g, f),
                   LerpUnclamped(a.color.b, b.color.b, f), 1.0f};
    });
  }
  // Each list falls back on its own: without alpha keys the alpha stays 1, and without colour keys
  // the rgb stays white.
  if (!alphaKeys_.empty()) {
    out.a = Sample(alphaKeys_, t, mode_, [](const GradientAlphaKey& a, const GradientAlphaKey& b, float f) {
      return LerpUnclamped(a.alpha, b.alpha, f);
    });
  }
  return out;
}

}  // namespace engine
