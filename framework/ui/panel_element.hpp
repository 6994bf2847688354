#pragma once
// Cached by-name access to the elements of a panel's template. A panel declares, for each
// element of its template, the accessor family
//   PANEL_ELEMENT(passTime)             ccpassTime(), ccpassTimeTransform()
//   PANEL_ELEMENT_KIND(passTime, Text, engine::Text)  ccpassTime_Text()
// and, for the element that bears the panel's own name, PANEL_SELF_ELEMENT(SettlementPanel)
// (the panel's own object). An element is the first descendant of that exact name (case
// counts), direct children first, then each child's subtree in child order.
//
// Nothing is looked up before its first use. A cached value is returned while it is alive;
// an empty or dead one is fetched again, so a failed lookup is retried on the next call. The
// kinds are the components the template carries (RectTransform for the layout rectangle);
// text outlines and canvas renderers are part of Text and Image here, and press buttons are
// added at run time, so they have no accessor.
#include <string_view>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace panel_element {

// The cached element `name` below `root`, fetched again when empty or destroyed.
engine::GameObject* Lookup(engine::Handle<engine::GameObject>& cache, engine::GameObject* root, std::string_view name);

// The component of kind T on the element, cached the same way.
template <class T>
T* KindOf(engine::Handle<T>& cache, engine::GameObject* element) {
  if (cache) return cache.get();
  if (!element) return nullptr;
  if constexpr (std::is_base_of_v<engine::Transform, T>)
    cache = dynamic_cast<T*>(element->transform());
  else
    cache = element->GetComponent<T>();
  return cache.get();
}

// The element's transform, cached the same way.
inline engine::Transform* TransformOf(engine::Handle<engine::Transform>& cache, engine::GameObject* element) {
  if (cache) return cache.get();
  cache = element ? element->transform() : nullptr;
  return cache.get();
}

}  // namespace panel_element

#define PANEL_ELEMENT_TRANSFORM_(Name)                                                   \
 private:                                                                                \
  engine::Handle<engine::Transform> m##Name##Transform;                                  \
                                                                                         \
 public:                                                                                 \
  engine::Transform* cc##Name##Transform() {                                             \
    return panel_element::TransformOf(m##Name##Transform, cc##Name());       \
  }

#define PANEL_ELEMENT(Name)                                                              \
 private:                                                                                \
  engine::Handle<engine::GameObject> m##Name;                                            \
                                                                                         \
 public:                                                                                 \
  engine::GameObject* cc##Name() { return panel_element::Lookup(m##Name, gameObject(), #Name); } \
  PANEL_ELEMENT_TRANSFORM_(Name)

#define PANEL_SELF_ELEMENT(Name)                                                         \
 public:                                                                                 \
  engine::GameObject* cc##Name() { return gameObject(); }                                \
  PANEL_ELEMENT_TRANSFORM_(Name)

#define PANEL_ELEMENT_KIND(Name, Suffix, Type)                                             \
 private:                                                                                \
  engine::Handle<Type> m##Name##_##Suffix;                                                 \
                                                                                         \
 public:                                                                                 \
  Type* cc##Name##_##Suffix() { return panel_element::KindOf<Type>(m##Name##_##Suffix, cc##Name()); }
