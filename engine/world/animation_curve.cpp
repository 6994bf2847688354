/*
 * Evaluates a curve through keys sorted by time. SetKeys and AddKey keep that order, which the
 * binary searches depend on. Evaluate first folds the time into the key range with Wrap, then
 * finds the two keys around it and blends them, either linearly or as a cubic that follows their
 * tangents.
 */
#include "engine/world/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Tangents equal to the slope make the cubic a straight line: (0, 0) to (2, 10) gives 5. Equal
  // times would divide by zero, so they get 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable, so keys with the same time keep the order they were given in.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  // Inserts after keys of equal time: adding time 1 to keys at 0, 1, 2 returns index 2.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Wrap(float time) const {
  // Needs at least one key; Evaluate returns earlier when there are none.
  float start = keys_.front().time, end = keys_.back().time;
  float span = end - start;
  if (span <= 0.0f) return start;
  // Times inside the range take the Clamp branch unchanged, so with Loop the exact end time still
  // gives the last key, not the first.
  CurveWrap mode = time < start ? preWrap_ : (time > end ? postWrap_ : CurveWrap::Clamp);
  switch (mode) {
    case CurveWrap::Clamp:
      return std::clamp(time, start, end);
    case CurveWrap::Loop: {
      float f = std::fmod(time - start, span);
      // fmod keeps the sign of its input. For a range of 0 to 2, time -0.5 gives -0.5 and is moved
      // to 1.5.
      return start + (f < 0.0f ? f + span : f);
    }
    case CurveWrap::PingPong: {
      float f = std::fmod(time - start, 2.0f * span);
      if (f < 0.0f) f += 2.0f * span;
      // The second half of the double span runs backwards: for a range of 0 to 2, time 3 gives 1.
      return start + (f <= span ? f : 2.0f * span - f);
    }
  }
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The self-comparison fails only for NaN, which gets the first key's value instead of reaching
  // the search.
  if (keys_.size() == 1 || !(time == time)) return keys_.front().value;
  time = Wrap(time);
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float s = (time - a.time) / dt;
  if (interpolation_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
  // An infinite tangent makes a step: the left key's value holds until the next key's time.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are value per unit of time, so dt converts them to the 0..1 segment. EaseInOut from
  // (0, 0) to (1, 10) at 0.25 has h01 = 0.15625 and gives 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
