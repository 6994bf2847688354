/*
 * Drives coroutine routines from frame to frame. Start puts a task in order_ and runs it to its
 * first wait; each wait comes back through await_suspend to SetWait, which notes what must happen
 * before the task goes on, and Tick resumes the tasks that are due. Stops go through End, which
 * destroys the coroutine frame unless it is executing; then Resume or ConditionMet finishes the
 * job once control returns. Ended tasks keep their place in order_ until Sweep, so loops over it
 * by index survive whatever a routine starts or stops.
 */
#include "engine/routine/routine_scheduler.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/prefetch.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// A wait below 0 or NaN counts as 0 (over in the next frame); infinity never ends.
double WaitLength(float seconds) { return seconds > 0.0f ? static_cast<double>(seconds) : 0.0; }

std::string OwnerLabel(const RoutineOwner& owner) {
  // The line is checked before the pointer is followed, as the component's memory may be gone. An
  // owner already released gets the general label too.
  if (owner.line && owner.line->alive) return "'" + owner.component->name() + "'";
  return "a destroyed component";
}
}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world), calls_(world) {
  world_.Subscribe(FramePhase::AfterFixedStep, this, SystemOrder::Routines);
  world_.Subscribe(FramePhase::Routines, this, SystemOrder::Routines);
}

RoutineScheduler::~RoutineScheduler() {
  world_.Unsubscribe(this);
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    // End only notes a stop for a task marked running, so the mark is cleared to have the frame
    // destroyed now. Slots that ended earlier pass through End unchanged.
    tasks_[i].running = false;
    End(tasks_[i]);
  }
  calls_.Clear();
}

// ---------------------------------------------------------------- starting and stopping

bool RoutineScheduler::Accepts(Component& owner, const char* what) {
  if (!owner.alive()) {
    world_.log().EngineWarning(std::string(what) + " on destroyed '" + owner.name() + "': ignored");
    return false;
  }
  if (!owner.gameObject()->activeInHierarchy()) {
    world_.log().EngineWarning(std::string(what) + " on '" + owner.name() +
                               "': the object is inactive, nothing is scheduled");
    return false;
  }
  return true;
}

void RoutineScheduler::Remember(const Component& owner) {
  if (!owners_.contains(&owner)) owners_.insert(&owner);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // valid() has to come first: done() may not be asked of an empty handle.
  if (!routine.valid() || routine.done()) {
    world_.log().EngineWarning("StartRoutine on '" + owner.name() + "': the routine is empty or over");
    return 0;
  }
  if (!Accepts(owner, "StartRoutine")) return 0;  // the routine's frame goes unrun with `routine`

  RoutineTask* task;
  if (!free_.empty()) {
    // A slot reaches free_ only after leaving order_, so reusing it cannot list one task twice.
    task = free_.back();
    free_.pop_back();
    *task = RoutineTask{};
  } else {
    task = &tasks_.emplace_back();
  }
  task->scheduler = this;
  task->owner = RoutineOwner::Of(owner);
  task->id = nextId_++;
  // From here the task owns the frame, and End destroys it through root.
  task->root = task->leaf = routine.Release();
  task->root.promise().task_ = task;
  order_.push_back(task);
  ++live_;
  Remember(owner);

  const RoutineId id = task->id;
  Resume(*task);  // up to the first wait, as the caller expects
  return id;
}

void RoutineScheduler::Stop(const Component& owner, RoutineId id) {
  if (id == 0) return;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    RoutineTask& t = *order_[i];
    // An id that has ended or belongs to another component matches nothing, and the call does
    // nothing.
    if (!t.ended && t.id == id && t.owner.is(owner)) return End(t);
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  // Index loop: a destroyed frame may start or stop routines of its own.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    RoutineTask& t = *order_[i];
    if (!t.ended && t.owner.is(owner)) End(t);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  // A task whose owner was deactivated already counts as over here, even while its frame still
  // waits for a phase to end it.
  for (const RoutineTask* t : order_)
    if (t->id == id) return !t->ended && t->owner.live();
  return false;
}

void RoutineScheduler::Invoke(Component& owner, std::string name, float delaySeconds, std::function<void()> call) {
  if (!call) {
    world_.log().EngineWarning("Invoke '" + name + "' on '" + owner.name() + "': no call given");
    return;
  }
  if (!Accepts(owner, "Invoke")) return;
  Remember(owner);
  calls_.Schedule(owner, std::move(name), delaySeconds, std::move(call));
}

void RoutineScheduler::OwnerGone(const Component& owner) {
  // Components that never scheduled anything leave here without a walk over order_.
  auto it = owners_.find(&owner);
  if (it == owners_.end()) return;
  owners_.erase(it);
  StopAll(owner);
  calls_.CancelAll(owner);
}

void RoutineScheduler::End(RoutineTask& task) {
  if (task.ended) return;
  if (task.running) {  // its frame is executing: end it when it suspends or returns
    task.stopRequested = true;
    return;
  }
  task.ended = true;
  --live_;
  ++ended_;
  // A task can end in the middle of a fixed-step wait. Without this the count would stay above
  // zero and RunFixedStepWaits would lose its early return.
  if (task.wait == RoutineWait::Kind::FixedStep) --fixedStepWaits_;
  task.wait = RoutineWait::Kind::NextFrame;
  task.condition = nullptr;
  task.owner.Release();
  // The leaf is dropped, not destroyed: it is root itself or a frame that root owns, and
  // destroying both would free it twice.
  task.leaf = {};
  // Marked ended first: the frames' destructors may stop or start other routines.
  if (auto root = std::exchange(task.root, {})) root.destroy();
}

// ---------------------------------------------------------------- waiting and resuming

void RoutineScheduler::SetWait(RoutineTask& task, std::coroutine_handle<RoutinePromise> leaf,
                               const RoutineWait& wait) {
  const Time& time = world_.time();
  task.leaf = leaf;
  task.wait = wait.kind();
  // Due asks for a strictly later frame, so a wait begun in frame 10 is over in frame 11 at the
  // earliest, even with a length of 0.
  task.waitFrame = time.frameCount;
  task.condition = nullptr;
  switch (wait.kind()) {
    case RoutineWait::Kind::NextFrame:
      break;
    case RoutineWait::Kind::Seconds:
      // At game time 12.5 a wait of 0.25 gives the deadline 12.75; a negative or NaN length gives
      // 12.5, which the next frame already meets.
      task.waitUntil = static_cast<double>(time.time) + WaitLength(wait.seconds());
      break;
    case RoutineWait::Kind::RealSeconds:
      task.waitUntil = static_cast<double>(time.unscaledTime) + WaitLength(wait.seconds());
      break;
    case RoutineWait::Kind::FixedStep:
      task.waitFixedStep = fixedSteps_;
      ++fixedStepWaits_;
      break;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::While:
      if (wait.condition()) {
        // Only the address is kept. The wait object sits in the suspended frame, so the pointer
        // holds until that frame is resumed or destroyed; Resume and End both clear it beforehand.
        task.condition = &wait.condition();
      } else {
        world_.log().EngineWarning("Routine on " + OwnerLabel(task.owner) +
                                   ": a wait without a condition, over next frame");
        // Replaces the kind stored above, so that ConditionMet is never reached with a null
        // condition.
        task.wait = RoutineWait::Kind::NextFrame;
      }
      break;
  }
}

void RoutineScheduler::Resume(RoutineTask& task) {
  // The old wait is taken off the count and reset before the routine runs. SetWait may count a new
  // one during resume(), and if the routine finishes instead, End must not subtract the old one
  // again.
  if (task.wait == RoutineWait::Kind::FixedStep) --fixedStepWaits_;
  task.wait = RoutineWait::Kind::NextFrame;
  task.condition = nullptr;
  task.running = true;
  task.leaf.resume();
  task.running = false;
  // Covers what could not be done while the frame was executing: a stop requested from inside, or
  // an owner destroyed or deactivated by its own routine.
  if (task.root.done() || task.stopRequested || !task.owner.live()) End(task);
}

void RoutineScheduler::ReportException(RoutineTask& task, std::exception_ptr error) {
  std::string what = "an unknown exception";
  try {
    // An exception_ptr can only be read by throwing it again; anything not derived from
    // std::exception keeps the general text.
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  world_.log().EngineError("Routine on " + OwnerLabel(task.owner) + " ended by an exception: " + what);
}

bool RoutineScheduler::Due(RoutineTask& task, int frame, double now, double realNow) {
  if (task.waitFrame >= frame) return false;
  switch (task.wait) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return now >= task.waitUntil;
    case RoutineWait::Kind::RealSeconds:
      return realNow >= task.waitUntil;
    case RoutineWait::Kind::FixedStep:
      // These are resumed by RunFixedStepWaits alone.
      return false;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::While:
      return ConditionMet(task);
  }
  return false;
}

bool RoutineScheduler::ConditionMet(RoutineTask& task) {
  // The condition lives in the routine's frame: while it runs, a stop it asks for must wait.
  bool holds = false, failed = false;
  task.running = true;
  try {
    holds = (*task.condition)();
  } catch (...) {
    ReportException(task, std::current_exception());
    failed = true;
  }
  task.running = false;
  // The condition may have stopped the routine or destroyed its owner. End then frees the frame,
  // and false keeps RunRoutines from resuming it.
  if (failed || task.stopRequested || !task.owner.live()) {
    End(task);
    return false;
  }
  // A condition that returns true ends an Until wait but prolongs a While wait.
  return task.wait == RoutineWait::Kind::Until ? holds : !holds;
}

void RoutineScheduler::RunRoutines() {
  const Time& time = world_.time();
  const int frame = time.frameCount;
  const double now = time.time;
  const double realNow = time.unscaledTime;
  // Routines started meanwhile wait for a later frame; order_ may grow, so index it afresh.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Fetches early what live() and resume() will touch for a task further down the list.
    if (i + kPrefetchAhead < count) {
      const RoutineTask& ahead = *order_[i + kPrefetchAhead];
      PrefetchLines(ahead.owner.line.get(), 1);
      PrefetchLines(ahead.owner.component, 2);
      PrefetchLines(ahead.leaf.address(), 1);
    }
    RoutineTask& t = *order_[i];
    // Resuming a coroutine that is already executing is undefined, so a running task is passed
    // over.
    if (t.ended || t.running) continue;
    if (!t.owner.live()) {
      End(t);
      continue;
    }
    if (Due(t, frame, now, realNow)) Resume(t);
  }
  Sweep();
}

void RoutineScheduler::RunFixedStepWaits() {
  // Counted before the tasks are looked at: a wait recorded at count 7 is due now that it is 8,
  // while one begun by a routine resumed below records 8 and holds until the next step.
  ++fixedSteps_;
  if (fixedStepWaits_ == 0) return;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask& t = *order_[i];
    if (t.ended || t.running || t.wait != RoutineWait::Kind::FixedStep) continue;
    if (!t.owner.live())
      End(t);
    else if (t.waitFixedStep < fixedSteps_)
      Resume(t);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (ended_ == 0) return;
  // erase_if keeps the remaining tasks in their order, which preserves the start order that
  // RunRoutines follows.
  std::erase_if(order_, [this](RoutineTask* t) {
    if (!t->ended) return false;
    free_.push_back(t);
    return true;
  });
  ended_ = 0;
}

void RoutineScheduler::Tick(FramePhase phase) {
  if (phase == FramePhase::AfterFixedStep) {
    RunFixedStepWaits();
  } else if (phase == FramePhase::Routines) {
    RunRoutines();
    calls_.Run();
  }
}

// ---------------------------------------------------------------- the coroutine side

void RoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> waiting) const noexcept {
  if (RoutineTask* task = waiting.promise().task_) task->scheduler->SetWait(*task, waiting, *this);
}

void RoutinePromise::unhandled_exception() noexcept {
  // An awaited routine hands its error to its parent; an outermost one has nobody to catch it, so
  // it is logged and resume() returns normally.
  if (parent_) {
    error_ = std::current_exception();  // rethrown where the parent awaits this routine
  } else if (task_) {
    task_->scheduler->ReportException(*task_, std::current_exception());
  }
}

}  // namespace engine
