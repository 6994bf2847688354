/*
 * Runs a component's enable and disable hooks, delivers named messages to its handlers, and tells
 * the routine scheduler when the component dies. SetEnabled uses enableCalled_ to keep OnEnable
 * and OnDisable alternating, so neither runs twice in a row.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {

Component::~Component() {
  // Its routines and delayed calls go with it, before its memory does.
  if (owner_)
    if (auto* routines = owner_->world().TryGet<RoutineScheduler>()) routines->OwnerGone(*this);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even when no hook may run yet, as on an inactive object.
  if (!alive() || !owner_ || !owner_->activeInHierarchy() || !awoken_ || !hooked_) return;
  World::Dispatch dispatch(world());
  if (enabled && !enableCalled_) {
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandlesMessage(std::string_view name) const {
  for (const auto& [n, h] : messageHandlers_)
    if (n == name) return true;
  return false;
}

void Component::DeliverMessage(std::string_view name, const MessageArg& arg) {
  // Index loop: a handler may register further handlers.
  for (size_t i = 0; i < messageHandlers_.size() && alive(); ++i) {
    if (messageHandlers_[i].first != name) continue;
    // A copy, because a handler that registers another can reallocate the vector and destroy the
    // function being run.
    MessageHandler handler = messageHandlers_[i].second;
    handler(arg);
  }
}

}  // namespace engine
