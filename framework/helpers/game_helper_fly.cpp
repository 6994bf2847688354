// The drop effect: particles of the dropped kind that leave the source and fly to the
// counter they feed (one more particle than the amount).
#include <string>
#include <string_view>

#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/particle_system.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

constexpr std::string_view kDropFolder = "Entities/Prefabs/effect/drop/";

// The effect template of each kind that has one.
std::string_view DropTemplate(ItemType type) {
  switch (type) {
    case ItemType::Exp: return "ExpDrop";
    case ItemType::Coin: return "GoldDrop";
    case ItemType::Diamond: return "DiamondDrop";
    case ItemType::Energy: return "EnergyDrop";
    case ItemType::TreasureKey: return "TreasureKeyDrop";
    case ItemType::Hp_S: return "HpSDrop";
    case ItemType::Hp_L: return "HpLDrop";
    // The empty name makes FlyItem return null before it forecasts or creates anything.
    default: return {};
  }
}

}  // namespace

engine::GameObject* GameHelper::FlyItem(ItemType type, engine::Transform* fromTrans, engine::Transform* targetTrans,
                                        int num) {
  const std::string_view name = DropTemplate(type);
  if (name.empty()) return nullptr;
  if (type == ItemType::Exp) {
    // The forecast comes before the effect is created, so a missing template does not suppress the
    // level-up event. It asks about DropExp(num), the whole drop, not the num + 1 particles shown.
    if (RecordUtil::CheckExpCanLevelUp(DropExp(num))) GameHelperLinks::Level().SetHasLevelUpEvent();
  }

  engine::GameObject* parent = fromTrans ? fromTrans->gameObject() : nullptr;
  engine::GameObject* effect = QJUtils::Instantiate(std::string(kDropFolder) + std::string(name), parent);
  if (!effect) return nullptr;
  // For num = 4 this allows 5 particles at 5 a second, so the full number takes about one second
  // to emit.
  const int count = num + 1;
  engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
  // The effect's own particle system is preferred, with a child's as fallback. An effect with
  // neither is still shown, just without the count and rate.
  if (!particles) particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
  if (particles) {
    particles->main.maxParticles = count;
    particles->emission.rateOverTime = static_cast<float>(count);
    // Only ever switched on here; for larger drops the template's own setting stands.
    if (num <= 2) particles->main.prewarm = true;
  }
  if (targetTrans) {
    ParticleFlyTarget* pull = effect->GetComponent<ParticleFlyTarget>();
    if (!pull) pull = effect->GetComponentInChildren<ParticleFlyTarget>(true);
    // Without a target, or without a ParticleFlyTarget in the effect, the particles keep the
    // template's own motion.
    if (pull) pull->SetFlyTarget(targetTrans);
  }
  // Activated last, so an effect whose template is stored inactive starts with its count, rate and
  // target already in place.
  effect->SetActive(true);
  return effect;
}
