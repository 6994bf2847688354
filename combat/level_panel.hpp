#pragma once
// The hero's panels of the level's interface (story, offers, menus), made by the panel factory
// from their templates under the scene object "Canvas"; null, logged, when either is missing.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/ui/panel_manager.hpp"

template <class T>
T* OpenLevelPanel(engine::World& world, const char* path) {
  engine::GameObject* canvas = world.Find("Canvas");
  if (!canvas) {
    world.log().Error(std::string("Player: no Canvas for ") + path);
    return nullptr;
  }
  return PanelManager::Create<T>(path, canvas->transform());
}
