/*
 * Fills one registry with the game's component types by handing it to each subsystem's
 * registration function in turn, from framework UI and application through level and combat to the
 * level and meta screens.
 */
#include "app/boot/register_game_components.hpp"

#include "combat/register_combat_components.hpp"
#include "framework/app/register_app_components.hpp"
#include "framework/ui/register_framework_ui_components.hpp"
#include "level/register_level_components.hpp"
#include "ui/level/register_level_ui_components.hpp"
#include "ui/meta/register_meta_components.hpp"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterFrameworkUiComponents(registry);
  RegisterAppComponents(registry);
  RegisterLevelComponents(registry);
  RegisterCombatComponents(registry);
  RegisterLevelUiComponents(registry);
  RegisterMetaComponents(registry);
}
