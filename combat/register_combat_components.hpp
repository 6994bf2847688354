#pragma once
// Template names of the actors' model relays: "PlayerAnimControl" on the hero's model and
// "EnemyAnimControl" on each enemy model, with the fields "HitStop_AS" and "HitStop_AO"
// (hit-stops in frames, default 1).
namespace engine {
class ComponentRegistry;
}

void RegisterCombatComponents(engine::ComponentRegistry& registry);
