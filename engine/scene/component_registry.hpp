#pragma once
// The component types that object templates can name, with their serialised fields.
// One registry per world (`world.Get<ComponentRegistry>()`), filled by explicit calls:
// the engine's own types when the world makes it (RegisterEngineComponents), the game's by the game.
//
// In a template, a component is a JSON object {"type": "<TypeName>", <field>: <value>, ...};
// `load` reads the fields it knows and ignores the rest, `save` writes them back.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

class World;

class ComponentRegistry {
 public:
  ComponentRegistry() = default;
  // The world's registry starts with every engine component type.
  explicit ComponentRegistry(World& world);

  using Add = std::function<Component*(GameObject&)>;
  using Load = std::function<void(Component&, const nlohmann::json& fields)>;
  using Save = std::function<void(const Component&, nlohmann::json& fields)>;

  struct Entry {
    std::string typeName;
    Add add;
    Load load;  // may be empty: the type has no fields
    Save save;  // may be empty
    const std::type_info* type = nullptr;  // the C++ type, when known: lets live objects be saved
  };

  void Register(Entry entry) {
    if (entry.type) names_[std::type_index(*entry.type)] = entry.typeName;
    std::string key = entry.typeName;
    entries_[std::move(key)] = std::move(entry);
  }

  // Registers T under `typeName`; `load` and `save` see the component as a T.
  template <class T>
  void Register(std::string typeName, std::function<void(T&, const nlohmann::json&)> load = {},
                std::function<void(const T&, nlohmann::json&)> save = {}) {
    Entry e;
    e.typeName = std::move(typeName);
    e.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    if (load) e.load = [load](Component& c, const nlohmann::json& j) { load(static_cast<T&>(c), j); };
    if (save) e.save = [save](const Component& c, nlohmann::json& j) { save(static_cast<const T&>(c), j); };
    e.type = &typeid(T);
    Register(std::move(e));
  }

  const Entry* Find(std::string_view typeName) const {
    auto it = entries_.find(std::string(typeName));
    return it == entries_.end() ? nullptr : &it->second;
  }
  // The entry registered for exactly this component's dynamic type (base types do not match).
  const Entry* FindFor(const Component& component) const {
    auto it = names_.find(std::type_index(typeid(component)));
    return it == names_.end() ? nullptr : Find(it->second);
  }

 private:
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace engine
