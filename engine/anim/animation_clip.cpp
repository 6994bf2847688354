/*
 * Finds the value of a property track at a clip time and turns the time spent in a state into that
 * clip time. The animator calls SampleTime first and hands the result to each track's Sample.
 */
#include "engine/anim/animation_clip.hpp"

namespace engine {

namespace {

// Both values must hold the same kind, since std::get throws on a mismatch.
AnimatedValue Mix(const AnimatedValue& a, const AnimatedValue& b, float t) {
  if (auto* fa = std::get_if<float>(&a)) return LerpUnclamped(*fa, std::get<float>(b), t);
  if (auto* va = std::get_if<Vec3>(&a)) {
    const Vec3& vb = std::get<Vec3>(b);
    return Vec3{LerpUnclamped(va->x, vb.x, t), LerpUnclamped(va->y, vb.y, t), LerpUnclamped(va->z, vb.z, t)};
  }
  if (auto* ca = std::get_if<Color>(&a)) {
    const Color& cb = std::get<Color>(b);
    return Color{LerpUnclamped(ca->r, cb.r, t), LerpUnclamped(ca->g, cb.g, t), LerpUnclamped(ca->b, cb.b, t),
                 LerpUnclamped(ca->a, cb.a, t)};
  }
  return a;  // bools hold
}

}  // namespace

AnimatedValue PropertyTrack::Sample(float t) const {
  if (keys.empty()) return AnimatedValue{};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The checks above leave t before the last key, so keys[i + 1] exists. With keys at 0, 1 and 3,
  // t = 2 stops at i = 1 and mixes with weight 0.5.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  const PropertyKey& a = keys[i];
  const PropertyKey& b = keys[i + 1];
  if (!linear || b.time <= a.time) return a.value;
  return Mix(a.value, b.value, (t - a.time) / (b.time - a.time));
}

float AnimationClip::SampleTime(double stateTime) const {
  if (stateTime <= 0) return 0;
  // With length 2, a state time of 5 gives 1, and exactly 4 gives 0.
  if (loops()) return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
  return stateTime < length ? static_cast<float>(stateTime) : length;
}

const AnimationEvent* AnimationClip::FindEvent(std::string_view function) const {
  for (const AnimationEvent& e : events)
    if (e.function == function) return &e;
  return nullptr;
}

}  // namespace engine
