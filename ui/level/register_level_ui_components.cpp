/*
 * Ties component names to their types in the given registry, with a field loader for FightPanel.
 */
#include "ui/level/register_level_ui_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/level/drop_item.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/top_panel.hpp"

void RegisterLevelUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<TopPanel>("TopPanel");
  registry.Register<DropItem>("DropItem");
  registry.Register<FightPanel>("FightPanel", [](FightPanel& panel, const nlohmann::json& fields) {
    // The panel's current value is the default, so a key absent from the JSON leaves the field as
    // it was.
    panel.hpInReduceSpd = fields.value("hpInReduceSpd", panel.hpInReduceSpd);
    panel.durationThreshold = fields.value("durationThreshold", panel.durationThreshold);
  });
}
