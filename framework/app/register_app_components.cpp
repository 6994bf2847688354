/*
 * Binds each application component type to the text name it is looked up by, so changing a string
 * here breaks data that uses it.
 */
#include "framework/app/register_app_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "framework/app/game_application.hpp"
#include "framework/scene/loading_scene.hpp"
#include "framework/scene/logo.hpp"

void RegisterAppComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameApplication>("GameApplication");
  registry.Register<LoadingScene>("LoadingScene");
  registry.Register<Logo>("Logo");
}
