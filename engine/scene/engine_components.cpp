#include "engine/scene/engine_components.hpp"

#include "engine/anim/anim_components.hpp"
#include "engine/audio/register_audio_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/world/register_world_components.hpp"

namespace engine {

ComponentRegistry::ComponentRegistry(World&) { RegisterEngineComponents(*this); }

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterAnimComponents(registry);
  RegisterAudioComponents(registry);
  RegisterWorldComponents(registry);
}

}  // namespace engine
