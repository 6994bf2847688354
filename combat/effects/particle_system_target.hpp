#pragma once
// The pull of a drop effect: each frame while a target is set and the effect's particles are
// alive, every particle moves part of the way to the target, the more the older it is
// (t = Speed x age^SpeedSmoothness, at most 1), so they leave the source and gather there.
// With needFinishSound, a particle ending its life sounds "gold" (at most once in 0.05 s over
// all effects) and, with needFinishVibrate, alternately vibrates heavy and light.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/particle_system.hpp"
#include "framework/helpers/game_helper_links.hpp"

class ParticleSystemTarget : public engine::Component, public ParticleFlyTarget {
 public:
  static constexpr float kNoFinish = 999;

  float Speed = 1;
  float SpeedSmoothness = 1;
  engine::Handle<engine::Transform> Target;
  bool needFinishSound = false;
  bool needFinishVibrate = false;
  engine::Handle<engine::ParticleSystem> currentParticleSystem;
  float finishSoundPlayTime = kNoFinish;
  int vibrateCount = 0;

  void SetFlyTarget(engine::Transform* target) override { Target = target; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The target's position in the particles' space, scaled by the object's overall scale.
  engine::Vec3 TargetPoint(const engine::ParticleSystem& particles) const;
  void PlayFinish();
};
