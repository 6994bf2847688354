#pragma once
// Sending one pointer event to an object's handlers, or to the nearest object up the
// hierarchy that has one. Handlers are the object's active, enabled components that
// implement the interface; each is checked again right before its call, since an earlier
// handler may have switched it off or destroyed it. Game code can use these to pass an
// event on (a list cell forwarding a drag to its scroll view, say).
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

template <class H>
bool HasEventHandler(const GameObject* o) {
  if (!o || !o->alive() || !o->activeInHierarchy()) return false;
  for (const auto& c : o->components())
    if (c->alive() && dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// Calls `fn` on every handler of `o`; false when it has none.
template <class H>
bool ExecuteEvent(GameObject* o, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
  if (!HasEventHandler<H>(o)) return false;
  std::vector<Handle<Component>> targets;
  for (const auto& c : o->components())
    if (c->alive() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (const Handle<Component>& h : targets) {
    Component* c = h.get();
    if (c && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*fn)(data);
  }
  return true;
}

// The object itself or its nearest ancestor with a handler.
template <class H>
GameObject* FindEventHandler(GameObject* o) {
  for (Transform* t = o && o->alive() ? o->transform() : nullptr; t; t = t->parent())
    if (HasEventHandler<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Sends to FindEventHandler(o) and returns it (nothing when none handles it).
template <class H>
GameObject* ExecuteHierarchy(GameObject* o, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
  GameObject* target = FindEventHandler<H>(o);
  if (target) ExecuteEvent<H>(target, data, fn);
  return target;
}

}  // namespace engine
