#pragma once
// The world's routines and named delayed calls: `world.Get<RoutineScheduler>()`, made on the
// first StartRoutine or Invoke. Components reach it through their routine members.
//
// Phases:
//   AfterFixedStep  resumes routines waiting on WaitFixedStep
//   Routines        resumes routines waiting on a frame, on seconds or on a condition, in the
//                   order they were started, then runs the delayed calls that are due
//
// Time: a seconds wait started at game time t ends in the first Routines phase, in a later frame,
// where the game time is at least t + seconds. Both readings are the world's own `time().time`
// (`unscaledTime` for real seconds), and t + seconds is summed in double, where the sum of two
// floats of game size is exact; so no rounding sneaks into the deadline, a wait agrees with
// what game code reads from time(), and the world's double accumulation (60 frames of 1/60 s add
// up to 1.0000000000000013, ten of 0.1 s to 0.9999999999999999) is rounded off before comparing.
//
// Lifetime: a routine ends for good once its owner is destroyed or its object goes inactive,
// even for a moment; its coroutine frame is destroyed then (at the owner's destruction, or at
// the next phase that looks at it after a deactivation). Its frame is never destroyed while
// it runs: a stop asked from inside (StopAllRoutines, or the owner destroyed by the routine
// itself) takes effect when it next suspends or returns. Finished routines are freed at once.
//
// Cost: in steady state a frame allocates nothing; each waiting routine costs a few compares.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/routine/delayed_calls.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_owner.hpp"

namespace engine {

class World;
class RoutineScheduler;

// One started routine: the outermost coroutine frame and where it waits now.
struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  RoutineOwner owner;
  RoutineId id = 0;
  std::coroutine_handle<RoutinePromise> root;  // owns the frames of the routines it awaits
  std::coroutine_handle<RoutinePromise> leaf;  // the innermost frame, suspended on `wait`
  RoutineWait::Kind wait = RoutineWait::Kind::NextFrame;
  int waitFrame = 0;                // the frame the wait began in
  std::uint64_t waitFixedStep = 0;  // fixed steps seen when the wait began
  double waitUntil = 0;             // the deadline of a seconds wait
  const std::function<bool()>* condition = nullptr;  // lives in the waiting frame
  bool running = false;
  bool stopRequested = false;
  bool ended = false;
};

class RoutineScheduler final : public FrameSystem {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait and returns its id (never 0), even when it already
  // ended there. Refuses, with an engine warning and 0, a routine for a destroyed component or
  // an inactive object; a disabled component on an active object may start routines.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(const Component& owner, RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  std::size_t routineCount() const { return live_; }

  // The same refusal rule as Start.
  void Invoke(Component& owner, std::string name, float delaySeconds, std::function<void()> call);
  DelayedCalls& delayedCalls() { return calls_; }
  const DelayedCalls& delayedCalls() const { return calls_; }

  // From ~Component: ends its routines and drops its calls before its memory goes.
  void OwnerGone(const Component& owner);

  void Tick(FramePhase phase) override;

 private:
  friend class RoutinePromise;
  friend class RoutineWait;

  bool Accepts(Component& owner, const char* what);
  void Remember(const Component& owner);
  void SetWait(RoutineTask& task, std::coroutine_handle<RoutinePromise> leaf, const RoutineWait& wait);
  void ReportException(RoutineTask& task, std::exception_ptr error);
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  bool Due(RoutineTask& task, int frame, double now, double realNow);
  bool ConditionMet(RoutineTask& task);
  void RunRoutines();
  void RunFixedStepWaits();
  void Sweep();

  World& world_;
  std::deque<RoutineTask> tasks_;      // stable addresses: promises point at their task
  std::vector<RoutineTask*> order_;    // live and just-ended tasks, in start order
  std::vector<RoutineTask*> free_;     // ended tasks no longer in order_, for reuse
  std::unordered_set<const Component*> owners_;  // components that ever scheduled work here
  DelayedCalls calls_;
  RoutineId nextId_ = 1;
  std::size_t live_ = 0;
  std::size_t ended_ = 0;            // ended tasks still in order_
  std::size_t fixedStepWaits_ = 0;
  std::uint64_t fixedSteps_ = 0;
};

}  // namespace engine
