#pragma once
// The game's hold on a running tween: options chain on it, and it reads as inactive once the
// tween is over, killed, died with its target or was put into a sequence. A ref never keeps
// a tween alive and is safe to use at any time, even after its world is gone.
//
//   TweenRef t = tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//                    .SetEase(Ease::InOutSine).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo)
//                    .SetId("bulletTimeEnter").SetTarget(owner).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class TweenManager;

// What every ref can do without chaining.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Still running (or waiting out its delay, or paused).
  bool IsActive() const;
  bool IsPlaying() const;
  // Stops it; `complete` first jumps to the end values and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  explicit operator bool() const { return IsActive(); }

  TweenManager* manager() const;

 protected:
  friend class TweenManager;
  friend class SequenceRef;
  // The tween while it runs on its own, else null. Never kept past the call.
  Tween* tween() const;
  TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation,
              std::shared_ptr<const Lifeline> line)
      : manager_(manager), slot_(slot), generation_(generation), line_(std::move(line)) {}

  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  std::shared_ptr<const Lifeline> line_;  // the manager's
};

// The chained options, returning the ref's own type. Each does nothing on an inactive ref.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease ease) { return Apply([&](Tween& t) { t.SetEase(ease); }); }
  Self& SetDelay(float seconds) { return Apply([&](Tween& t) { t.SetDelay(seconds); }); }
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Apply([&](Tween& t) { t.SetLoops(count, type); });
  }
  // Real time: runs at time scale 0 (menus over a paused fight).
  Self& SetUnscaled(bool unscaled = true) { return Apply([&](Tween& t) { t.SetUnscaled(unscaled); }); }
  Self& SetId(std::string id) { return Apply([&](Tween& t) { t.SetId(std::move(id)); }); }
  Self& SetTarget(Object* target) { return Apply([&](Tween& t) { t.SetTarget(target); }); }
  Self& SetRelative(bool relative = true) { return Apply([&](Tween& t) { t.SetRelative(relative); }); }
  Self& OnStart(std::function<void()> call) { return Apply([&](Tween& t) { t.OnStart(std::move(call)); }); }
  Self& OnUpdate(std::function<void()> call) { return Apply([&](Tween& t) { t.OnUpdate(std::move(call)); }); }
  Self& OnComplete(std::function<void()> call) {
    return Apply([&](Tween& t) { t.OnComplete(std::move(call)); });
  }
  Self& Pause() { return Apply([](Tween& t) { t.SetPaused(true); }); }
  Self& Play() { return Apply([](Tween& t) { t.SetPaused(false); }); }

 private:
  template <class F>
  Self& Apply(F&& f) {
    if (Tween* t = tween()) f(*t);
    return static_cast<Self&>(*this);
  }
};

class TweenRef final : public TweenOptions<TweenRef> {
 public:
  TweenRef() = default;

 private:
  friend class TweenManager;
  using TweenOptions<TweenRef>::TweenOptions;
};

}  // namespace engine
