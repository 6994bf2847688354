/*
 * Computes the eased fraction for a time fraction by a switch over the curves. The two ends are
 * settled before the switch, so the formulas only have to be right strictly between 0 and 1.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;          // the classic 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

float Pow2(float t) { return t * t; }
float Pow3(float t) { return t * t * t; }
float Pow4(float t) { return Pow2(t) * Pow2(t); }

// Four pieces of one parabola, each shifted to its own bounce. As 7.5625 is 2.75 squared, the
// first reaches 1 at t = 1 / 2.75. For t = 0.5 the second applies: t becomes about -0.045, giving
// 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Some formulas miss their ends: InExpo at 0 would give 2^-10, about 0.001, and OutExpo at 1
  // about 0.999. Without these two returns a tween would stop just short of its target.
  if (!(t > 0.0f)) return 0.0f;  // NaN too
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return Pow2(t);
    case Ease::OutQuad: return 1.0f - Pow2(1.0f - t);
    // The in-out curves join two halves at 0.5, here 2 * 0.25 = 0.5; at t = 0.75 the second half
    // gives 1 - 0.25 / 2 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * Pow2(t) : 1.0f - Pow2(-2.0f * t + 2.0f) * 0.5f;
    case Ease::InCubic: return Pow3(t);
    case Ease::OutCubic: return 1.0f - Pow3(1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * Pow3(t) : 1.0f - Pow3(-2.0f * t + 2.0f) * 0.5f;
    case Ease::InQuart: return Pow4(t);
    case Ease::OutQuart: return 1.0f - Pow4(1.0f - t);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - Pow4(-2.0f * t + 2.0f) * 0.5f;
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InBack: return (kBack + 1.0f) * Pow3(t) - kBack * Pow2(t);
    case Ease::OutBack: return 1.0f + (kBack + 1.0f) * Pow3(t - 1.0f) + kBack * Pow2(t - 1.0f);
    case Ease::InOutBack:
      return t < 0.5f ? Pow2(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) * 0.5f
                      : (Pow2(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) * 0.5f;
    case Ease::OutElastic:
      // A sine around 1 with a period of 0.3 in t, its swing shrinking as 2^(-10t).
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::OutBounce: return OutBounce(t);
  }
  // Reached only by a value that is none of the enumerators; it then eases linearly.
  return t;
}

}  // namespace engine
