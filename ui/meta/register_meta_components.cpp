/*
 * Ties the names used in object templates to the component types built for them.
 */
#include "ui/meta/register_meta_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "ui/meta/draw_item.hpp"
#include "ui/meta/fight_skill_route_panel.hpp"
#include "ui/meta/shop_item.hpp"
#include "ui/meta/skill_item.hpp"

void RegisterMetaComponents(engine::ComponentRegistry& registry) {
  registry.Register<DrawItem>("DrawItem");
  registry.Register<FightSkillRoutePanel>("FightSkillRoutePanel");
  registry.Register<ShopItem>("ShopItem");
  // A template without "slotIndex" leaves the cell's own default in place.
  registry.Register<SkillItem>("SkillItem", [](SkillItem& cell, const nlohmann::json& fields) {
    cell.slotIndex = fields.value("slotIndex", cell.slotIndex);
  });
}
