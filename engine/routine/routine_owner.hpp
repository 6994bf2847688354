#pragma once
// The component a routine or delayed call belongs to, as it was when the work was scheduled.
// The work is live while that component is alive and its object has stayed active since:
// deactivating the object ends the work for good, switching it back on does not revive it.
// Disabling only the component (SetEnabled(false)) leaves the work running.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.hpp"

namespace engine {

struct RoutineOwner {
  Component* component = nullptr;
  std::shared_ptr<const Lifeline> line;
  std::uint32_t epoch = 0;

  static RoutineOwner Of(Component& c) { return {&c, c.lifeline(), c.activationEpoch()}; }

  bool live() const {
    return line && line->alive && component->objectActive() && component->activationEpoch() == epoch;
  }
  bool is(const Component& c) const { return component == &c; }
  void Release() { line.reset(); }
};

}  // namespace engine
