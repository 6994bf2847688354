#pragma once
// Steps the world's particle systems after the LateUpdates: every enabled one on an active
// object, in the order they were enabled, by game time (real time for those that ask).
#include <cstdint>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/core/object.hpp"

namespace engine {

class World;
class ParticleSystem;

class ParticleSimulation final : public FrameSystem {
 public:
  explicit ParticleSimulation(World& world);
  ~ParticleSimulation() override;
  ParticleSimulation(const ParticleSimulation&) = delete;
  ParticleSimulation& operator=(const ParticleSimulation&) = delete;

  void Add(ParticleSystem* system);
  void Remove(const ParticleSystem* system);
  const std::vector<Handle<ParticleSystem>>& systems() const { return systems_; }
  // Seeds for systems without a seed of their own: a sequence fixed for the world.
  std::uint64_t NextAutoSeed() { return 0xA11CE5EEDull + ++autoSeeds_; }

  void Tick(FramePhase phase) override;

 private:
  World& world_;
  std::vector<Handle<ParticleSystem>> systems_;
  std::uint64_t autoSeeds_ = 0;
};

}  // namespace engine
