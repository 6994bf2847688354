/*
 * Pulls the live particles towards the target and times a finish cue by the shortest life left
 * among them. Update reads the particles out, moves them, writes them back and then decides
 * whether PlayFinish runs.
 */
#include "combat/effects/particle_system_target.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

constexpr float kFinishSoundGap = 0.05f;

}  // namespace

void ParticleSystemTarget::Awake() { currentParticleSystem = gameObject()->GetComponent<engine::ParticleSystem>(); }

engine::Vec3 ParticleSystemTarget::TargetPoint(const engine::ParticleSystem& particles) const {
  engine::Vec3 point = Target->position();
  if (particles.main.simulationSpace == engine::ParticleSpace::Local) point = transform()->InverseTransformPoint(point);
  const engine::Vec3 scale = transform()->lossyScale();
  return {point.x * scale.x, point.y * scale.y, point.z * scale.z};
}

void ParticleSystemTarget::Update() {
  engine::ParticleSystem* particles = currentParticleSystem.get();
  if (!Target || !particles || !particles->IsAlive()) return;
  if (needFinishSound && finishSoundPlayTime > 0) finishSoundPlayTime -= world().time().deltaTime;

  const engine::Vec3 target = TargetPoint(*particles);
  std::vector<engine::Particle> live;
  particles->GetParticles(live);
  for (engine::Particle& p : live) {
    // Clamping the age at 0 keeps pow from a negative base. With both settings at 1, a particle
    // aged 0.25 s covers a quarter of its remaining way in this frame.
    const float t = std::clamp(Speed * std::pow(std::max(p.age(), 0.0f), SpeedSmoothness), 0.0f, 1.0f);
    p.position = p.position + (target - p.position) * t;
    // min only lowers the countdown, so it runs on after its particle is gone, until PlayFinish
    // resets it.
    finishSoundPlayTime = std::min(finishSoundPlayTime, p.remainingLifetime);
  }
  particles->SetParticles(live);

  // When the gap refuses, the time stays at or below 0 and the next frame tries again.
  if (needFinishSound && finishSoundPlayTime <= 0 && QJUtils::CanClick("playSound", kFinishSoundGap)) PlayFinish();
}

void ParticleSystemTarget::PlayFinish() {
  finishSoundPlayTime = kNoFinish;
  SampleSound2D::PlayEffect("gold");
  if (!needFinishVibrate) return;
  TapticImpact(world(), vibrateCount % 2 == 0 ? TapticImpactType::Heavy : TapticImpactType::Light);
  ++vibrateCount;
}
