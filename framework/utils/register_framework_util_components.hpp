#pragma once
// The utilities' components that scenes can name: "Test" (the masked-integer check).
namespace engine {
class ComponentRegistry;
}

void RegisterFrameworkUtilComponents(engine::ComponentRegistry& registry);
