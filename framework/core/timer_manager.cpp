/*
 * Keeps pending timers in one list and fires those that are due on each AdvanceTime. Create fills
 * a record, taken from the pool when possible, and RemoveAt returns it there, whether the timer
 * fired, was cleared or lost its owner. Callbacks may add or clear timers during a step, so the
 * step walks by cursor_, which RemoveAt corrects. Schedule stays outside all this: it starts a
 * routine on the given component and uses no record.
 */
#include "framework/core/timer_manager.hpp"

#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/timer_list.hpp"

namespace {
const DelegateArgs kNoArgs;

// A component without a game object falls back to the active world, so the result can be null and
// callers test it.
engine::World* WorldOf(const engine::Component& component) {
  return component.gameObject() ? &component.world() : engine::World::Active();
}
}  // namespace

TimerManager::TimerManager() {
  if (engine::World* world = engine::World::Active()) world->Get<TimerList>().Add(this, lifeline());
}

TimerList* TimerManager::timerList() {
  engine::World* world = engine::World::Active();
  return world ? &world->Get<TimerList>() : nullptr;
}

void TimerManager::RemoveTimerMgr(TimerManager* timerMgr) {
  if (!timerMgr) return;
  engine::World* world = WorldOf(*timerMgr);
  if (!world) return;
  if (TimerList* list = world->TryGet<TimerList>()) list->Remove(timerMgr);
}

void TimerManager::Schedule(engine::Component* _behaviour, float delay, Task task) {
  if (!_behaviour || !_behaviour->alive() || !task) {
    if (engine::World* world = WorldOf(*this))
      world->log().Error("TimerManager.Schedule: no component or no task, nothing scheduled");
    return;
  }
  behaviour = _behaviour;
  _behaviour->StartRoutine(DoTask(std::move(task), delay));
}

// `task` is taken by value because the routine's frame must own it through the wait, long after
// Schedule has returned.
engine::Routine TimerManager::DoTask(Task task, float delay) {
  co_await engine::WaitSeconds(delay);
  if (task) task();
}

std::int64_t TimerManager::CurrentTime() const {
  engine::World* world = WorldOf(*this);
  if (!world) return 0;
  const float ms = world->time().time * 1000.0f;
  // The cast drops the fraction: 0.0166 s gives 16 ms.
  return static_cast<std::int64_t>(ms);
}

Delegate TimerManager::Create(bool useFrame, bool repeat, int delay, int repeatRate, Delegate method,
                              DelegateArgs args) {
  if (!method) return {};
  // With a rate of 0 the catch-up loop in AdvanceTime would never move exeTime past the current
  // time, so the step would not end.
  if (repeat && repeatRate <= 0) {
    if (engine::World* world = WorldOf(*this))
      world->log().Error("TimerManager: a repeating timer needs a rate above 0, refused (rate " +
                         std::to_string(repeatRate) + ")");
    return {};
  }
  if (!method.Accepts(args)) {
    if (engine::World* world = WorldOf(*this))
      world->log().Error("TimerManager: the arguments do not fit the timer's delegate, refused");
    return {};
  }
  std::unique_ptr<TimerHandler> record;
  if (!_pool.empty()) {
    record = std::move(_pool.back());
    _pool.pop_back();
  } else {
    record = std::make_unique<TimerHandler>();
  }
  // A pooled record still carries its previous repeat, unit, rate and due time, so each field is
  // written anew.
  record->repeat = repeat;
  record->userFrame = useFrame;
  record->method = method;
  record->repeatRate = repeatRate;
  record->args = args.empty() ? nullptr : std::make_shared<const DelegateArgs>(std::move(args));
  // With _currFrame at 10, a frame delay of 3 is due at 13. A timer created by a callback goes to
  // the end of the list, which the running step still reaches, so it fires in that step if already
  // due.
  record->exeTime = delay + (useFrame ? std::int64_t{_currFrame} : CurrentTime());
  _handlers.push_back(std::move(record));
  return method;
}

void TimerManager::Clear(const Delegate& method) {
  if (!method) return;
  for (std::size_t i = 0; i < _handlers.size(); ++i)
    if (_handlers[i]->method == method) return RemoveAt(i);
}

void TimerManager::ClearAllTimer() {
  while (!_handlers.empty()) {
    Delegate first = _handlers.front()->method;
    // Clear ignores an empty delegate, so such a record has to go by index or this loop would
    // never finish.
    if (first)
      Clear(first);
    else
      RemoveAt(0);
  }
}

void TimerManager::RemoveAt(std::size_t index) {
  std::unique_ptr<TimerHandler> record = std::move(_handlers[index]);
  _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(index));
  record->method = {};
  record->args.reset();
  _pool.push_back(std::move(record));
  // Keeps the running step on its place. With cursor_ at 3, removing index 1 shifts the current
  // record to 2 and cursor_ follows. Removing index 3 puts the next record at 3, so the flag tells
  // the step not to advance. Higher indexes need no correction.
  if (!stepping_) return;
  if (index < cursor_)
    --cursor_;
  else if (index == cursor_)
    cursorRemoved_ = true;
}

void TimerManager::AdvanceTime() {
  if (!alive()) return;
  // cursor_ and cursorRemoved_ exist once per manager; a nested step would overwrite those of the
  // outer one.
  if (stepping_) {
    if (engine::World* world = WorldOf(*this))
      world->log().Error("TimerManager: AdvanceTime inside its own step, ignored");
    return;
  }
  stepping_ = true;
  ++_currFrame;
  auto dropOwnerless = [this]() {
    RemoveAt(cursor_);
    if (engine::World* world = WorldOf(*this))
      world->log().Warning("TimerManager: a timer's owner is gone, timer dropped");
  };
  for (cursor_ = 0; cursor_ < _handlers.size();) {
    cursorRemoved_ = false;
    // The reference survives growth of _handlers, since the records sit behind unique_ptr and only
    // the pointers move.
    TimerHandler& handler = *_handlers[cursor_];
    const std::int64_t now = handler.userFrame ? std::int64_t{_currFrame} : CurrentTime();
    if (now < handler.exeTime) {
      ++cursor_;
      continue;
    }
    if (handler.repeat) {
      // Stops as soon as a call takes the record out of the pending list (it may be reused).
      while (!cursorRemoved_ && handler.exeTime <= now) {
        if (!handler.method.ownerAlive()) {
          dropOwnerless();
          break;
        }
        // Moved on before the call, because during it the record may be cleared and reused for
        // another timer. With a due time of 100, a rate of 50 and `now` at 210, the loop fires for
        // 100, 150 and 200 and leaves 250.
        handler.exeTime += handler.repeatRate;
        // Copies, since a callback that clears its own timer empties the record's delegate and
        // arguments while they are in use.
        Delegate method = handler.method;
        std::shared_ptr<const DelegateArgs> args = handler.args;
        method.DynamicInvoke(args ? *args : kNoArgs);
      }
    } else if (!handler.method.ownerAlive()) {
      dropOwnerless();
    } else {
      // This record, not the first with the same delegate; the copies outlive the pooled record.
      Delegate method = handler.method;
      std::shared_ptr<const DelegateArgs> args = handler.args;
      RemoveAt(cursor_);
      method.DynamicInvoke(args ? *args : kNoArgs);
    }
    if (!cursorRemoved_) ++cursor_;
  }
  stepping_ = false;
}
