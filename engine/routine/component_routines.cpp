// Component's routine and delayed-call members: thin doors into the world's RoutineScheduler.
#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {

RoutineId Component::StartRoutine(Routine routine) {
  // Id 0 means nothing was started: the routine parameter then destroys its frame without running
  // any of the body.
  if (!owner_) return 0;
  return world().Get<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (!owner_) return;
  // A world without a scheduler has nothing to stop, so a null pointer makes this a no-op, as it
  // does in the other stop and cancel members.
  if (auto* routines = world().TryGet<RoutineScheduler>()) routines->Stop(*this, id);
}

void Component::StopAllRoutines() {
  if (!owner_) return;
  if (auto* routines = world().TryGet<RoutineScheduler>()) routines->StopAll(*this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  // Without an owner there is no world to reach, so the call is discarded and never runs.
  if (!owner_) return;
  world().Get<RoutineScheduler>().Invoke(*this, std::move(name), delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  if (!owner_) return;
  if (auto* routines = world().TryGet<RoutineScheduler>()) routines->delayedCalls().Cancel(*this, name);
}

void Component::CancelAllInvokes() {
  if (!owner_) return;
  if (auto* routines = world().TryGet<RoutineScheduler>()) routines->delayedCalls().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
  if (!owner_) return false;
  const auto* routines = world().TryGet<RoutineScheduler>();
  // False covers a missing scheduler as well as a name with no pending call.
  return routines && routines->delayedCalls().IsPending(*this, name);
}

}  // namespace engine
