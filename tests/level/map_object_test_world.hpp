#pragma once
// A headless world over the built content with the game's components registered, for the
// tests of the map-object templates.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"
#include "app/boot/register_game_components.hpp"

namespace map_object_test {

inline std::string TemplatePath(std::string_view id) { return "Entities/Prefabs/MapObj/" + std::string(id); }

struct TemplateWorld {
  TemplateWorld() { RegisterGameComponents(world().Get<engine::ComponentRegistry>()); }

  engine::World& world() { return driver.world(); }
  engine::GameObject* Build(std::string_view id) { return engine::Instantiate(world(), TemplatePath(id)); }

  engine::testing::Driver driver;
};

// The object and every object below it, inactive ones included, parents first.
inline std::vector<engine::GameObject*> Subtree(engine::GameObject& root) {
  std::vector<engine::GameObject*> out{&root};
  for (size_t i = 0; i < out.size(); ++i)
    for (engine::Transform* child : out[i]->transform()->children()) out.push_back(child->gameObject());
  return out;
}

}  // namespace map_object_test
