#pragma once
// Easing curves: a fraction of a tween's time in, a fraction of its way out. Every curve maps
// 0 to 0 and 1 to 1 exactly, so a tween lands on its end values; Back and Elastic overshoot
// in between.
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  OutElastic,
  OutBounce,
};

// The curve at t; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

}  // namespace engine
