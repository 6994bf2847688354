/*
 * Keeps handles to the enabled particle systems and steps each of them once per tick, after the
 * LateUpdates.
 */
#include "engine/world/particle_simulation.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/world/particle_system.hpp"

namespace engine {

ParticleSimulation::ParticleSimulation(World& world) : world_(world) {
  world_.Subscribe(FramePhase::AfterLateUpdate, this, SystemOrder::Particles);
}

ParticleSimulation::~ParticleSimulation() { world_.Unsubscribe(this); }

void ParticleSimulation::Add(ParticleSystem* system) { systems_.emplace_back(system); }

void ParticleSimulation::Remove(const ParticleSystem* system) {
  // Handles whose system no longer exists are swept out along with the one asked for.
  std::erase_if(systems_, [system](const Handle<ParticleSystem>& h) { return !h || h.get() == system; });
}

void ParticleSimulation::Tick(FramePhase) {
  const Time& time = world_.time();
  // Iterates over a copy, because a step can end in a stop action that disables an object and so
  // changes systems_ through Remove.
  std::vector<Handle<ParticleSystem>> systems = systems_;
  for (const Handle<ParticleSystem>& h : systems)
    if (ParticleSystem* s = h.get(); s && s->isActiveAndEnabled())
      s->Simulate(s->main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
