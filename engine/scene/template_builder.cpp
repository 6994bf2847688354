/*
 * Creates live objects from an expanded template tree. Build makes the whole tree below a
 * switched-off root, going parent first: flags and placement, then components with their fields,
 * then children. Finish must follow with the same node, because the root's own active flag is
 * applied only there. Problems with single components are logged and the rest of the tree is still
 * built.
 */
#include "engine/scene/template_builder.hpp"

#include <exception>
#include <string>

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// Only the values the template gives: a new transform already holds the defaults.
void ApplyPlacement(Transform& t, const TemplateNode& node) {
  const Placement& p = node.placement;
  if (p.position) t.SetLocalPosition(*p.position);
  if (p.rotation) t.SetLocalEulerAngles(*p.rotation);
  if (p.scale) t.SetLocalScale(*p.scale);
  if (!node.rect) return;
  // The cast holds because BuildObject gives an object a RectTransform exactly when this same flag
  // is set.
  auto& r = static_cast<RectTransform&>(t);
  if (p.anchorMin) r.anchorMin = *p.anchorMin;
  if (p.anchorMax) r.anchorMax = *p.anchorMax;
  if (p.pivot) r.pivot = *p.pivot;
  if (p.anchoredPosition) r.anchoredPosition = *p.anchoredPosition;
  if (p.sizeDelta) r.sizeDelta = *p.sizeDelta;
}

std::string Where(const ComponentSpec& spec) {
  return "template '" + spec.source + "' at " + (spec.pointer.empty() ? "/" : spec.pointer);
}

}  // namespace

TemplateBuilder::TemplateBuilder(World& world) : world_(world), registry_(world.Get<ComponentRegistry>()) {}

GameObject* TemplateBuilder::Build(const TemplateNode& node) {
  return BuildObject(node, nullptr);
}

// A null parent marks the root of the tree, and that is what keeps it switched off here.
GameObject* TemplateBuilder::BuildObject(const TemplateNode& node, Transform* parent) {
  std::string name = node.name.value_or("GameObject");
  GameObject* object = node.rect ? world_.CreateGameObject<RectTransform>(std::move(name), parent)
                                 : world_.CreateGameObject(std::move(name), parent);
  // The root stays off until Finish; below it, objects take their own flag at once (they
  // cannot wake while the root is off).
  object->SetActive(parent ? node.active.value_or(true) : false);
  if (node.tag) object->SetTag(*node.tag);
  if (node.layer) object->SetLayer(*node.layer);
  ApplyPlacement(*object->transform(), node);
  for (const ComponentSpec& spec : node.components) AddComponent(*object, spec);
  for (const TemplateNode& child : node.children) BuildObject(child, object->transform());
  return object;
}

void TemplateBuilder::AddComponent(GameObject& object, const ComponentSpec& spec) {
  const ComponentRegistry::Entry* entry = registry_.Find(spec.type);
  // An unknown type drops only this component; the object and its other components are still made.
  if (!entry || !entry->add) {
    world_.log().EngineWarning(Where(spec) + ": unknown component type '" + spec.type + "'; left out");
    return;
  }
  Component* component = entry->add(object);
  if (!component) return;
  if (entry->load) {
    try {
      // Fields that were read before an exception keep their loaded values.
      entry->load(*component, spec.fields);
    } catch (const std::exception& e) {
      world_.log().EngineError(Where(spec) + ": fields of '" + spec.type + "' could not be read (" + e.what() +
                               "); the rest keep their defaults");
    }
  }
  // Applied after the load function, so the template's "enabled" key has the last word. Without
  // the key the component's state is left as it is.
  if (spec.enabled) component->SetEnabled(*spec.enabled);
}

GameObject* TemplateBuilder::Finish(GameObject* root, const TemplateNode& node, Transform* parent, bool keepWorld) {
  // The root may have been destroyed between Build and Finish, for example by the hooks of another
  // scene root that woke first.
  if (!root || !root->alive()) return nullptr;
  if (parent && !parent->gameObject()->alive()) {
    world_.log().EngineWarning("Instantiate: the parent of '" + root->name() + "' is destroyed; made a root");
    parent = nullptr;
  }
  // Attached before being switched on, so that components wake already under their final parent.
  if (parent) root->transform()->SetParent(parent, keepWorld);
  root->SetActive(node.active.value_or(true));
  // Switching on runs component hooks, which may destroy the object, hence the second check.
  return root->alive() ? root : nullptr;
}

}  // namespace engine
