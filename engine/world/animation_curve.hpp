#pragma once
// A value over time through keyframes: cubic Hermite between neighbouring keys from their
// tangents (slope per second), or straight lines when the curve is Linear. An infinite tangent
// holds the left key's value up to the next key. Outside the keys the wrap modes decide:
// clamp to the end keys (the default), loop, or ping-pong.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class CurveInterpolation { Hermite, Linear };
enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
  // A straight line (tangents set to its slope); flat when the two times coincide.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: slow out, slow in.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  void SetKeys(std::vector<Keyframe> keys);  // sorted by time on the way in
  // Inserts a key, keeping the order; returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  CurveInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(CurveInterpolation mode) { interpolation_ = mode; }
  CurveWrap preWrapMode() const { return preWrap_; }
  CurveWrap postWrapMode() const { return postWrap_; }
  void SetPreWrapMode(CurveWrap mode) { preWrap_ = mode; }
  void SetPostWrapMode(CurveWrap mode) { postWrap_ = mode; }

  // 0 with no keys; the one key's value with one.
  float Evaluate(float time) const;

 private:
  float Wrap(float time) const;

  std::vector<Keyframe> keys_;
  CurveInterpolation interpolation_ = CurveInterpolation::Hermite;
  CurveWrap preWrap_ = CurveWrap::Clamp;
  CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
