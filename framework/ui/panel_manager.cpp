/*
 * Passes a scene change on to the active world's SceneManager and does nothing when no world is
 * active.
 */
#include "framework/ui/panel_manager.hpp"

#include "engine/scene/scene_manager.hpp"

void PanelManager::LoadScene(std::string_view sceneName) {
  engine::World* world = engine::World::Active();
  if (!world) return;
  world->Get<engine::SceneManager>().LoadScene(sceneName);
}
