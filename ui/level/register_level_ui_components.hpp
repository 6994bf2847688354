#pragma once
// The level screens that scenes and templates name.
namespace engine {
class ComponentRegistry;
}

void RegisterLevelUiComponents(engine::ComponentRegistry& registry);
