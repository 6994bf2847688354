/*
 * Walks a live object tree depth first and builds one JSON object per game object, with the keys
 * that the template parser reads back. SaveTemplate fetches the component registry and the log
 * from the object's world, and SaveObject then calls itself for the children. Destroyed components
 * and children are skipped, and a component that fails to save does not stop the rest.
 */
#include "engine/scene/save_template.hpp"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

using nlohmann::json;

json Array(Vec2 v) { return json::array({v.x, v.y}); }
json Array(Vec3 v) { return json::array({v.x, v.y, v.z}); }

json PlacementJson(const Transform& t) {
  json p = {{"position", Array(t.localPosition())},
            {"rotation", Array(t.localEulerAngles())},
            {"scale", Array(t.localScale())}};
  if (auto* r = dynamic_cast<const RectTransform*>(&t)) {
    p["anchorMin"] = Array(r->anchorMin);
    p["anchorMax"] = Array(r->anchorMax);
    p["pivot"] = Array(r->pivot);
    p["anchoredPosition"] = Array(r->anchoredPosition);
    p["sizeDelta"] = Array(r->sizeDelta);
  }
  return p;
}

json SaveObject(const GameObject& o, const ComponentRegistry& registry, Log& log) {
  json out = {{"name", o.name()}, {"active", o.activeSelf()}};
  if (o.tag() != "Untagged") out["tag"] = o.tag();
  if (o.layer() != 0) out["layer"] = o.layer();
  // The key decides what is built on loading: "rect" makes the parser mark the node as a rect
  // object, and the anchor keys are only understood below it.
  const bool rect = dynamic_cast<const RectTransform*>(o.transform()) != nullptr;
  out[rect ? "rect" : "transform"] = PlacementJson(*o.transform());

  json components = json::array();
  for (const auto& owned : o.components()) {
    const Component& c = *owned;
    // The transform is listed among the components too, but its values are already written as the
    // placement above.
    if (&c == o.transform() || !c.alive()) continue;
    const ComponentRegistry::Entry* entry = registry.FindFor(c);
    if (!entry) {
      log.EngineWarning("SaveTemplate: '" + o.name() + "' has a component of unregistered type " +
                        typeid(c).name() + "; left out");
      continue;
    }
    json fields = json::object();
    if (entry->save) {
      // A save function that throws costs only the fields it had not written yet; the component is
      // still stored with its type.
      try {
        entry->save(c, fields);
      } catch (const std::exception& e) {
        log.EngineError("SaveTemplate: '" + o.name() + "': saving '" + entry->typeName + "' failed (" + e.what() +
                        ")");
      }
    }
    // A save function may have replaced the value with something else, such as an array, and
    // setting a string key on that would throw.
    if (!fields.is_object()) fields = json::object();
    // Set after the save call so that the reserved keys win over fields of the same name.
    fields["type"] = entry->typeName;
    if (!c.enabled()) fields["enabled"] = false;
    components.push_back(std::move(fields));
  }
  if (!components.empty()) out["components"] = std::move(components);

  json children = json::array();
  for (const Transform* child : o.transform()->children())
    if (child->gameObject()->alive()) children.push_back(SaveObject(*child->gameObject(), registry, log));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

}  // namespace

nlohmann::json SaveTemplate(const GameObject& object) {
  World& world = object.world();
  return SaveObject(object, world.Get<ComponentRegistry>(), world.log());
}

}  // namespace engine
