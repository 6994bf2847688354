#include "combat/register_combat_components.hpp"

#include <nlohmann/json.hpp>

#include "combat/effects/particle_system_target.hpp"
#include "combat/enemy_anim_control.hpp"
#include "combat/move_handle.hpp"
#include "combat/player_anim_control.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/json_fields.hpp"

namespace {

template <class T>
void RegisterRelay(engine::ComponentRegistry& registry, const char* typeName) {
  registry.Register<T>(
      typeName,
      [](T& relay, const nlohmann::json& fields) {
        if (auto it = fields.find("HitStop_AS"); it != fields.end() && it->is_number()) relay.HitStop_AS = it->template get<float>();
        if (auto it = fields.find("HitStop_AO"); it != fields.end() && it->is_number()) relay.HitStop_AO = it->template get<float>();
      },
      [](const T& relay, nlohmann::json& fields) {
        fields["HitStop_AS"] = relay.HitStop_AS;
        fields["HitStop_AO"] = relay.HitStop_AO;
      });
}

}  // namespace

void RegisterCombatComponents(engine::ComponentRegistry& registry) {
  RegisterRelay<PlayerAnimControl>(registry, "PlayerAnimControl");
  RegisterRelay<EnemyAnimControl>(registry, "EnemyAnimControl");
  registry.Register<MoveHandle>("MoveHandle");
  registry.Register<ParticleSystemTarget>("ParticleSystemTarget", [](ParticleSystemTarget& pull, const nlohmann::json& fields) {
    engine::ReadField(fields, "Speed", pull.Speed);
    engine::ReadField(fields, "SpeedSmoothness", pull.SpeedSmoothness);
    engine::ReadField(fields, "needFinishSound", pull.needFinishSound);
    engine::ReadField(fields, "needFinishVibrate", pull.needFinishVibrate);
  });
}
