#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   Routine Blink(Image* image) {
//     for (int i = 0; i < 3; ++i) {
//       image->SetVisible(false);
//       co_await WaitSeconds(0.1f);
//       image->SetVisible(true);
//       co_await WaitSeconds(0.1f);
//     }
//   }
//   component->StartRoutine(Blink(image));
//
// A Routine is a move-only, lazily started handle to a coroutine frame: nothing in its body runs
// until Component::StartRoutine takes it (or another routine co_awaits it). StartRoutine runs it
// at once up to its first wait; the RoutineScheduler of the owner's world resumes it from then on.
//
// Every wait suspends: a wait set during frame N is looked at first in frame N+1 (in the Routines
// phase, or for WaitFixedStep after the next fixed step), so no wait ever finishes in the frame
// that set it. `co_await` of another Routine is the exception: the inner routine starts at once,
// and the outer one continues the moment it ends, in the same call.
//
// An exception that leaves a routine's body goes to the routine that awaited it (where it can be
// caught); one that leaves the outermost routine is logged as an engine error and ends it.
//
// A routine's parameters are copied into its frame, so pass what it needs as parameters. A lambda
// that is a coroutine keeps only a reference to itself: it must not capture unless the lambda
// object outlives the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;
class RoutineWait;
struct RoutineTask;

class RoutinePromise {
 public:
  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  auto final_suspend() const noexcept {
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      // An inner routine hands control straight back to the routine that awaited it.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) const noexcept {
        std::coroutine_handle<> parent = self.promise().parent_;
        return parent ? parent : std::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };
    return FinalAwaiter{};
  }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;

  // Only the engine's waits and other routines can be awaited inside a routine: anything else
  // would suspend the routine without telling the scheduler when to resume it.
  template <class A>
    requires std::is_same_v<std::remove_cvref_t<A>, RoutineWait> || std::is_same_v<std::remove_cvref_t<A>, Routine>
  A&& await_transform(A&& awaited) const noexcept {
    return std::forward<A>(awaited);
  }

 private:
  friend class Routine;
  friend class RoutineWait;
  friend class RoutineScheduler;

  RoutineTask* task_ = nullptr;         // the started routine this frame runs in
  std::coroutine_handle<> parent_;      // the routine that awaits this one, if any
  std::exception_ptr error_;            // an exception on its way to parent_
};

class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // False for a default-made or moved-from routine.
  bool valid() const { return static_cast<bool>(frame_); }
  bool done() const { return frame_ && frame_.done(); }

  // `co_await inner;` runs the inner routine inside this one and resumes here when it ends.
  auto operator co_await() & noexcept { return Awaiter{frame_}; }
  auto operator co_await() && noexcept { return Awaiter{frame_}; }

 private:
  friend class RoutinePromise;
  friend class RoutineScheduler;
  using Frame = std::coroutine_handle<RoutinePromise>;

  struct Awaiter {
    Frame inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    Frame await_suspend(Frame outer) const noexcept {
      inner.promise().task_ = outer.promise().task_;
      inner.promise().parent_ = outer;
      return inner;
    }
    void await_resume() const {
      if (inner && inner.promise().error_) std::rethrow_exception(std::exchange(inner.promise().error_, {}));
    }
  };

  explicit Routine(Frame frame) : frame_(frame) {}
  Frame Release() { return std::exchange(frame_, {}); }
  void Reset() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }

  Frame frame_;
};

inline Routine RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// What a routine waits for. Made by the functions below; awaited with co_await.
class [[nodiscard]] RoutineWait {
 public:
  enum class Kind : std::uint8_t { NextFrame, Seconds, RealSeconds, FixedStep, Until, While };

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> waiting) const noexcept;
  void await_resume() const noexcept {}

  Kind kind() const { return kind_; }
  float seconds() const { return seconds_; }
  const std::function<bool()>& condition() const { return condition_; }

 private:
  friend RoutineWait WaitSeconds(float);
  friend RoutineWait WaitRealSeconds(float);
  friend RoutineWait NextFrame();
  friend RoutineWait WaitFixedStep();
  friend RoutineWait WaitUntil(std::function<bool()>);
  friend RoutineWait WaitWhile(std::function<bool()>);
  RoutineWait(Kind kind, float seconds, std::function<bool()> condition)
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

  Kind kind_;
  float seconds_;
  std::function<bool()> condition_;
};

// Scaled game seconds: at time scale 0.5 a 1 s wait takes 2 s of real time, at 0 it never ends.
inline RoutineWait WaitSeconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds, {}}; }
// Unscaled seconds: the time scale does not touch it.
inline RoutineWait WaitRealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds, {}}; }
// Resumes in the next frame's Routines phase.
inline RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame, 0.0f, {}}; }
// Resumes right after the next fixed step (after every FixedUpdate of that step); none happen
// while the time scale is 0.
inline RoutineWait WaitFixedStep() { return {RoutineWait::Kind::FixedStep, 0.0f, {}}; }
// Resumes in the first Routines phase, from the next frame on, where the condition holds.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
  return {RoutineWait::Kind::Until, 0.0f, std::move(condition)};
}
// Resumes in the first Routines phase, from the next frame on, where the condition fails.
inline RoutineWait WaitWhile(std::function<bool()> condition) {
  return {RoutineWait::Kind::While, 0.0f, std::move(condition)};
}

}  // namespace engine
