#pragma once
// The application's components that scenes and templates can name: "GameApplication" (the
// boot scene's application object). It has no fields.
namespace engine {
class ComponentRegistry;
}

void RegisterAppComponents(engine::ComponentRegistry& registry);
