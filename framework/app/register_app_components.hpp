#pragma once
// The application's components that scenes and templates can name: "GameApplication" (the
// boot scene's application object), "LoadingScene" and "Logo". None has fields.
namespace engine {
class ComponentRegistry;
}

void RegisterAppComponents(engine::ComponentRegistry& registry);
