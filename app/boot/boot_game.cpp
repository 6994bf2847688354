/*
 * Readies a world for play and asks for the boot scene; component types are registered first, so
 * templates can name them.
 */
#include "app/boot/boot_game.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "app/boot/register_game_components.hpp"
#include "ui/level/tips_panel.hpp"

bool BootGame(engine::World& world) {
  RegisterGameComponents(world.Get<engine::ComponentRegistry>());
  TipsPanel::UseForTips();
  return world.Get<engine::SceneManager>().LoadScene(kBootScene);
}
