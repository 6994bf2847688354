#pragma once
// Every game component type that object templates can name, added to a world's registry
// beside the engine's own. The host calls it once for each world it makes. It sits with the
// programs, above every subsystem, as the one place that names them all.
namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents(engine::ComponentRegistry& registry);
