#pragma once
// The animation module's template-visible components.
//
// {"type": "Animator", "controller": "Animators/hero", "speed": 1, "enabled": true}
namespace engine {

class ComponentRegistry;

void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
