#pragma once
// The home and meta-game components that object templates can name.
namespace engine {
class ComponentRegistry;
}

void RegisterMetaComponents(engine::ComponentRegistry& registry);
