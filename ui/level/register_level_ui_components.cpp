#include "ui/level/register_level_ui_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/level/drop_item.hpp"
#include "ui/level/top_panel.hpp"

void RegisterLevelUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<TopPanel>("TopPanel");
  registry.Register<DropItem>("DropItem");
}
