#pragma once
// The world's tweens: makes them, steps them in FramePhase::Tweens (scaled tweens by
// time().deltaTime, unscaled ones by time().unscaledDeltaTime), and finds them again by id or
// by target to kill, pause or query them.
//
//   auto& tweens = world.Get<TweenManager>();
//   tweens.To([&] { return gold; }, [&](int v) { gold = v; label.SetText(v); }, 250, 1.0f);
//   tweens.Kill("bulletTimeEnter");          // silently
//   tweens.Kill(panel, /*complete=*/true);    // end values and OnComplete first
//
// Rules the game relies on:
//  - A tween made during a step (inside any tween callback) waits for the next step; one made
//    anywhere else (an Update) takes that frame's step.
//  - Killing, pausing or making tweens is safe from inside any tween callback.
//  - A tween whose target is destroyed dies with it: no setter, no callback from then on.
//  - Steps allocate nothing once the tweens are made.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/tween_ref.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class World;
class Sequence;

// The value type a getter reads, which the tween then drives.
template <class G>
using TweenValueOf = std::decay_t<std::invoke_result_t<G&>>;

class TweenManager final : public FrameSystem {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween from the getter's value (read when the tween starts) to `end` over `duration`
  // seconds. The getter's return type (float, int, Vec2, Vec3, Color) picks the tween.
  template <class Getter, class Setter>
    requires TweenValue<TweenValueOf<Getter>> && std::invocable<Setter&, TweenValueOf<Getter>>
  TweenRef To(Getter getter, Setter setter, TweenValueOf<Getter> end, float duration) {
    using T = TweenValueOf<Getter>;
    return Adopt(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
  }
  // The same along another path than the straight line (see TweenShape).
  template <TweenValue T>
  TweenRef ToShaped(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                    TweenShape<T> shape, bool endsWhereItStarts = false) {
    auto tween = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, std::move(shape));
    if (endsWhereItStarts) tween->SetEndsWhereItStarts();
    return Adopt(std::move(tween));
  }
  // Runs `call` after `seconds` (an OnComplete with nothing to drive).
  TweenRef DelayedCall(float seconds, std::function<void()> call);
  SequenceRef CreateSequence();

  // Each returns how many tweens it reached. Only tweens running on their own are found;
  // tweens inside a sequence go with the sequence. An empty id finds nothing.
  int Kill(std::string_view id, bool complete = false);
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  int Pause(std::string_view id);
  int Pause(const Object* target);
  int Play(std::string_view id);
  int Play(const Object* target);
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Object* target) const;
  // Tweens running on their own (paused ones too).
  int activeCount() const;

  // One step: what Tick does each frame with the world's deltas.
  void Step(float scaledDelta, float unscaledDelta);
  void Tick(FramePhase phase) override;

  World& world() const { return world_; }
  // The tween behind a ref, while it runs on its own.
  Tween* Resolve(std::uint32_t slot, std::uint32_t generation) const;

 private:
  friend class SequenceRef;
  struct Slot {
    Tween* tween = nullptr;
    std::uint32_t generation = 1;
  };
  TweenRef Adopt(std::unique_ptr<Tween> tween);
  // Takes a tween that has not started out of the running ones (into a sequence).
  std::unique_ptr<Tween> TakeForSequence(Tween* tween);
  void Release(Tween& tween);
  template <class Match, class Act>
  int ForEach(Match&& match, Act&& act);
  static bool Live(const Tween* t) { return t && !t->gone() && !t->finished(); }

  World& world_;
  std::shared_ptr<Lifeline> lifeline_;
  std::vector<std::unique_ptr<Tween>> running_;
  std::vector<std::unique_ptr<Tween>> incoming_;  // made since the last step began
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  bool stepping_ = false;
};

}  // namespace engine
