#pragma once
// Every game component type that object templates can name, added to a world's registry
// beside the engine's own. The host calls it once for each world it makes. It is the one place
// in the framework that names the later subsystems: the start-up opens their scenes.
namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents(engine::ComponentRegistry& registry);
