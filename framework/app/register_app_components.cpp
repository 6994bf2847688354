#include "framework/app/register_app_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "framework/app/game_application.hpp"

void RegisterAppComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameApplication>("GameApplication");
}
