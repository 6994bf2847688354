#pragma once
// Template names of the map-object components: "ZRBaseObject", "Ground", "Water",
// "GroundLayer", "GameLayer", "Road", "Door", "Treasure", "StoryPoint", "RandomObj" and
// "Enemy". They carry no template fields: every value of their records comes from the level
// file. The manifest's "class" of a template is the one of these its template carries.
namespace engine {
class ComponentRegistry;
}

void RegisterLevelComponents(engine::ComponentRegistry& registry);
