#include "engine/scene/engine_components.hpp"

#include "engine/anim/anim_components.hpp"
#include "engine/scene/component_registry.hpp"

namespace engine {

ComponentRegistry::ComponentRegistry(World&) { RegisterEngineComponents(*this); }

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterAnimComponents(registry);
}

}  // namespace engine
