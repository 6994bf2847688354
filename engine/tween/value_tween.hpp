#pragma once
// A tween of one value through a getter and a setter: float, int, Vec2, Vec3 or Color.
// The start value is read from the getter when the tween starts (after its delay).
//
// The setter gets exactly the end value at the end of the last loop (exactly the start value
// where a yoyo ends on its way back), whatever the frames were. An int tween rounds to the
// nearest integer (halves away from zero) and calls its setter and OnUpdate only when that
// integer changes, so a counter shows each number at most once.
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
                     std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace tween_math {
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline int Blend(int a, int b, float t) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)}; }
inline Vec3 Blend(Vec3 a, Vec3 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)}; }
inline Color Blend(Color a, Color b, float t) {
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

// a + (b - a) * k: where loop k of an incremental tween from a to b starts.
inline float Step(float a, float b, int k) { return a + (b - a) * static_cast<float>(k); }
inline int Step(int a, int b, int k) { return a + (b - a) * k; }
inline Vec2 Step(Vec2 a, Vec2 b, int k) { return {Step(a.x, b.x, k), Step(a.y, b.y, k)}; }
inline Vec3 Step(Vec3 a, Vec3 b, int k) { return {Step(a.x, b.x, k), Step(a.y, b.y, k), Step(a.z, b.z, k)}; }
inline Color Step(Color a, Color b, int k) {
  return {Step(a.r, b.r, k), Step(a.g, b.g, k), Step(a.b, b.b, k), Step(a.a, b.a, k)};
}

inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace tween_math

// A path from `from` to `to` other than the straight line (a jump arc, a punch, the short way
// round a circle), given the fraction of the loop's time strictly between 0 and 1 and the
// ease at that fraction. The ends are the tween's: exactly `from` at 0, `to` at 1.
template <class T>
using TweenShape = std::function<T(const T& from, const T& to, float fraction, float eased)>;

template <TweenValue T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter getter, Setter setter, T end, float duration, TweenShape<T> shape = {})
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end), shape_(std::move(shape)) {}

  // The tween returns to where it started (a punch): the end value is the start value.
  void SetEndsWhereItStarts() { endsAtStart_ = true; }

 protected:
  void Begin() override {
    start_ = getter_ ? getter_() : T{};
    if (endsAtStart_) end_ = start_;
    else if (relative()) end_ = tween_math::Add(start_, end_);
    last_ = start_;
  }

  bool Render(int loop, float fraction, float eased, bool /*quiet*/) override {
    T from = start_, to = end_;
    if (loopType() == LoopType::Incremental && loop > 0) {
      from = tween_math::Step(start_, end_, loop);
      to = tween_math::Step(start_, end_, loop + 1);
    }
    T value;
    if (fraction >= 1.0f) value = to;
    else if (fraction <= 0.0f) value = from;
    else value = shape_ ? shape_(from, to, fraction, eased) : tween_math::Blend(from, to, eased);
    if constexpr (std::same_as<T, int>) {
      if (value == last_) return false;
    }
    last_ = value;
    if (setter_) setter_(value);
    return true;
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  T last_{};
  TweenShape<T> shape_;
  bool endsAtStart_ = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace engine
