#pragma once
// Timers in milliseconds of game time or in advance steps, advanced by the managers' frame step
// (so N times a frame with N managers alive). Records are pooled: steady use allocates nothing
// beyond the first records.
//
//   DoOnce(delay, method, args...)            once, `delay` ms from now
//   DoLoop(delay, repeatRate, method, ...)    first after `delay` ms, then every `repeatRate` ms
//   DoFrameOnce / DoFrameLoop                 the same counted in advance steps
//
// The arguments after the delegate are passed to it on every call. A repeating timer keeps its
// schedule: one that fell behind fires once per missed interval in the same step.
//
//   Schedule(component, seconds, task)        once, `seconds` of scaled game time from now, as a
//                                             routine of `component`: it never runs if that
//                                             component's object is destroyed or switched off first
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/animatable.hpp"
#include "framework/core/delegate.hpp"
#include "framework/core/singleton.hpp"

class TimerList;

class TimerManager final : public Singleton<TimerManager>, public IAnimatable {
 public:
  static constexpr const char* kTypeName = "TimerManager";

  struct TimerHandler {
    std::int32_t repeatRate = 0;  // in the timer's unit
    bool repeat = false;
    bool userFrame = false;       // counts advance steps instead of milliseconds
    std::int64_t exeTime = 0;     // next due time, in the timer's unit
    Delegate method;
    std::shared_ptr<const DelegateArgs> args;  // null: no arguments
  };

  using Task = std::function<void()>;

  // Joins the active world's timer list.
  TimerManager();

  // Runs `task` once after `delay` seconds of scaled game time, as a routine of `_behaviour`,
  // which becomes `behaviour`. Nothing (logged) without a live component or a task.
  void Schedule(engine::Component* _behaviour, float delay, Task task);
  // The routine Schedule starts: waits `delay` seconds of scaled game time, then calls `task`.
  static engine::Routine DoTask(Task task, float delay);

  // The component that runs the task of the last Schedule.
  engine::Handle<engine::Component> behaviour;

  template <class... A>
  Handler<A...> DoOnce(int delay, Handler<A...> method, std::type_identity_t<A>... args) {
    return Typed(Create(false, false, delay, 0, method, Pack<A...>(args...)), method);
  }
  template <class... A>
  Handler<A...> DoLoop(int delay, int repeatRate, Handler<A...> method, std::type_identity_t<A>... args) {
    return Typed(Create(false, true, delay, repeatRate, method, Pack<A...>(args...)), method);
  }
  template <class... A>
  Handler<A...> DoFrameOnce(int delay, Handler<A...> method, std::type_identity_t<A>... args) {
    return Typed(Create(true, false, delay, 0, method, Pack<A...>(args...)), method);
  }
  template <class... A>
  Handler<A...> DoFrameLoop(int delay, int repeatRate, Handler<A...> method, std::type_identity_t<A>... args) {
    return Typed(Create(true, true, delay, repeatRate, method, Pack<A...>(args...)), method);
  }

  template <class... A>
  void ClearTimer(const Handler<A...>& method) {
    Clear(method);
  }
  // Removes the first pending timer whose delegate equals `method`.
  void Clear(const Delegate& method);
  void ClearAllTimer();

  // The common body of the Do... forms. Yields `method`, or nothing when `method` is empty, a
  // repeating timer's rate is not above 0, or `args` do not fit the delegate (the last two log).
  Delegate Create(bool useFrame, bool repeat, int delay, int repeatRate, Delegate method, DelegateArgs args);

  // Game time in milliseconds: seconds * 1000 in single precision, truncated.
  std::int64_t CurrentTime() const;
  void AdvanceTime() override;

  // Takes a service out of its world's timer list: it is no longer advanced.
  static void RemoveTimerMgr(TimerManager* timerMgr);
  // The active world's timer list (null without a world).
  static TimerList* timerList();

  const std::vector<std::unique_ptr<TimerHandler>>& handlers() const { return _handlers; }
  std::size_t poolSize() const { return _pool.size(); }
  std::int32_t currFrame() const { return _currFrame; }

 private:
  template <class... A>
  static DelegateArgs Pack(const std::type_identity_t<A>&... args) {
    return DelegateArgs{std::any(std::decay_t<A>(args))...};
  }
  template <class... A>
  static Handler<A...> Typed(const Delegate& created, const Handler<A...>& method) {
    return created ? method : Handler<A...>{};
  }
  // Takes the record at `index` out of the pending list, empties it and pools it.
  void RemoveAt(std::size_t index);

  std::vector<std::unique_ptr<TimerHandler>> _pool;
  std::vector<std::unique_ptr<TimerHandler>> _handlers;
  std::int32_t _currFrame = 0;

  // The step in progress: the record under examination, kept right while callbacks remove others.
  bool stepping_ = false;
  std::size_t cursor_ = 0;
  bool cursorRemoved_ = false;
};
