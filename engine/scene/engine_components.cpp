/*
 * Collects the modules' registration functions, so that a registry constructed with a World is
 * filled before anyone can look something up in it.
 */
#include "engine/scene/engine_components.hpp"

#include "engine/anim/anim_components.hpp"
#include "engine/anim/animated_property_bindings.hpp"
#include "engine/audio/register_audio_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/ui_animated_properties.hpp"
#include "engine/ui/ui_components.hpp"
#include "engine/world/register_world_components.hpp"

namespace engine {

// The one place that knows every module: the world's registries start complete.

ComponentRegistry::ComponentRegistry(World&) { RegisterEngineComponents(*this); }

// The default constructor finishes first; the UI properties are added to what it set up.
AnimatedPropertyBindings::AnimatedPropertyBindings(World&) : AnimatedPropertyBindings() {
  RegisterUiAnimatedProperties(*this);
}

// A type name registered twice keeps the later entry.
void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterAnimComponents(registry);
  RegisterAudioComponents(registry);
  RegisterUiComponents(registry);
  RegisterWorldComponents(registry);
}

}  // namespace engine
