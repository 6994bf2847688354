/*
 * Walks the texts of an object and fills in those whose object name is a key known to the world's
 * lookup.
 */
#include "framework/ui/auto_set_label.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

void AutoSetLabel(engine::GameObject* object) {
  if (!object || !object->alive()) return;
  engine::World& world = object->world();
  const LabelStrings& strings = world.Get<LabelStrings>();
  if (!strings.lookup) return;
  for (engine::Text* label : object->GetComponentsInChildren<engine::Text>(true)) {
    const std::string& name = label->gameObject()->name();
    if (name.empty() || name[0] != '@') continue;
    // An empty string from the lookup counts as found and blanks the label; only nullopt leads to
    // the warning.
    if (std::optional<std::string> text = strings.lookup(name))
      label->text = *text;
    else
      world.log().Warning("The String Key " + name + " is missing");
  }
}
