#pragma once
// Turns an expanded TemplateNode into objects, in two steps so several trees (a scene's roots)
// can all exist, fields loaded, before any of them wakes:
//   Build   makes the tree as a root that is switched off; no component has woken yet;
//   Finish  places it under its parent and switches it on as the template says.
#include "engine/core/game_object.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {

class ComponentRegistry;
class World;

class TemplateBuilder {
 public:
  explicit TemplateBuilder(World& world);

  GameObject* Build(const TemplateNode& node);
  // Returns the root, or null when it did not survive its own Awake.
  GameObject* Finish(GameObject* root, const TemplateNode& node, Transform* parent, bool keepWorld);

 private:
  GameObject* BuildObject(const TemplateNode& node, Transform* parent);
  void AddComponent(GameObject& object, const ComponentSpec& spec);

  World& world_;
  ComponentRegistry& registry_;
};

}  // namespace engine
