#pragma once
// The timing every tween shares: a delay, then `loops` runs of `duration` seconds shaped by an
// ease, with callbacks, an id and a target. What a tween drives is up to the subclass:
// ValueTween moves a value through a getter and a setter, Sequence drives other tweens.
//
// Time only reaches a tween through GoTo (seconds since it was made, delay included), so
// where a tween stands is a function of that time alone: a long frame lands on the same value
// as many short ones. Game code holds a TweenRef, never a Tween.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// What a tween does between loops: start over, turn back, or start over from where the last
// loop ended (a tween by +10 looped three times ends at +30).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- options, meant to be set before the tween starts
  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
  // count -1 (any negative) loops for ever; 0 counts as 1.
  void SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
  }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  void SetId(std::string id) { id_ = std::move(id); }
  // The tween dies silently with its target; an empty target means none.
  void SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
  }
  // The end value counts from the start value instead of being absolute.
  void SetRelative(bool relative) { relative_ = relative; }
  void SetPaused(bool paused) { paused_ = paused; }
  void OnStart(std::function<void()> call) { onStart_ = std::move(call); }
  void OnUpdate(std::function<void()> call) { onUpdate_ = std::move(call); }
  void OnComplete(std::function<void()> call) { onComplete_ = std::move(call); }

  Ease ease() const { return ease_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  bool unscaled() const { return unscaled_; }
  bool relative() const { return relative_; }
  bool paused() const { return paused_; }
  const std::string& id() const { return id_; }
  Object* target() const { return target_.get(); }
  bool infinite() const { return loops_ < 0; }
  // From the start of the delay to the end of the last loop (a huge number when endless).
  double totalDuration() const;
  double elapsed() const { return elapsed_; }

  // ---- state
  bool begun() const { return begun_; }    // its delay is over and it read its start values
  bool finished() const { return atEnd_; }  // it stands at the end of its last loop
  // Killed, or its target is gone: nothing of it runs any more.
  bool gone() const { return killed_ || (hasTarget_ && !target_); }

  // ---- driving
  // Shows the tween at `time` seconds since it was made (delay included) and runs the
  // callbacks that are due: OnStart when the delay ends, OnUpdate when what it drives changed,
  // OnComplete on arriving at the end of the last loop.
  void GoTo(double time) { Show(time, Mode::Normal); }
  // Moves the tween without any callback (a sequence rewinding its tweens for a new loop).
  void GoToQuietly(double time) { Show(time, Mode::Quiet); }
  void Advance(double dt) { Show(elapsed_ + dt, Mode::Normal); }
  // Jumps to the end (an endless tween: the end of its current loop) with OnUpdate and
  // OnComplete, then stops. Starts the tween first if its delay was still running.
  void Complete();
  // Stops at once and for good, without any callback. A tween already completing finishes
  // its completion (a kill from its own OnUpdate cannot cut its OnComplete).
  void Kill() {
    if (!completing_) killed_ = true;
  }

 protected:
  explicit Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

  // Reads the start values: runs once, when the delay is over.
  virtual void Begin() {}
  // Shows loop `loop` at `fraction` of its time (already turned back on a yoyo's way back),
  // `eased` being the ease at that fraction. Fraction 0 and 1 must give exactly the start and
  // end values. Returns whether anything changed (OnUpdate runs only then). `quiet` asks for
  // no callbacks of any nested tween.
  virtual bool Render(int loop, float fraction, float eased, bool quiet) = 0;

 private:
  friend class TweenManager;
  enum class Mode { Normal, Quiet, ToEnd };
  void Show(double time, Mode mode);

  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool relative_ = false;
  bool paused_ = false;
  bool hasTarget_ = false;
  bool begun_ = false;
  bool atEnd_ = false;
  bool killed_ = false;
  bool completing_ = false;
  int loop_ = 0;  // the loop shown last
  double elapsed_ = 0;
  std::uint32_t slot_ = ~0u;  // the manager's slot while the tween runs on its own
  std::string id_;
  Handle<Object> target_;
  std::function<void()> onStart_, onUpdate_, onComplete_;
};

}  // namespace engine
