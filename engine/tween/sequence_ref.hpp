#pragma once
// A ref to a sequence: the tween options, plus building the timeline. Build it before it
// first steps (the frame it is made in); a tween added to it belongs to it from then on and
// its own ref reads inactive. Only a tween that has not started yet can be added.
//
//   tweens.CreateSequence()
//       .Append(TweenScale(icon, 1.2f, 0.1f)).Append(TweenScale(icon, 1.0f, 0.1f))
//       .AppendInterval(0.5f).AppendCallback([&] { ShowReward(); }).SetId("reward");
#include <functional>

#include "engine/tween/tween_ref.hpp"

namespace engine {

class Sequence;

class SequenceRef final : public TweenOptions<SequenceRef> {
 public:
  SequenceRef() = default;

  // After everything added so far.
  SequenceRef& Append(const TweenHandle& tween);
  // Starting with the entry added last.
  SequenceRef& Join(const TweenHandle& tween);
  SequenceRef& Insert(float atSeconds, const TweenHandle& tween);
  SequenceRef& AppendCallback(std::function<void()> call);
  SequenceRef& InsertCallback(float atSeconds, std::function<void()> call);
  SequenceRef& AppendInterval(float seconds);

  // Seconds of one loop, as built so far.
  float length() const;

 private:
  friend class TweenManager;
  using TweenOptions<SequenceRef>::TweenOptions;
  enum class Place { End, WithLast, At };
  SequenceRef& Add(Place place, float at, const TweenHandle& tween);
  Sequence* Building();
};

}  // namespace engine
