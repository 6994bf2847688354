#pragma once
// A node of the scene: a name, tag and layer, an active flag, a transform, components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }
  // Persisting objects survive scene loads (their whole hierarchy, through the root).
  bool persistent() const;

  // Adds a component; its Awake (and OnEnable) run inside this call when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    return Attach(std::move(owned)) ? raw : nullptr;
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  // First live component that is a T (exact type or derived).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First live component whose type is exactly T.
  template <class T>
  T* GetComponentExact() const {
    for (const auto& c : components_)
      if (c->alive() && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first; inactive ones only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every handler of that name on this object's components (nothing when inactive).
  void SendMessage(std::string_view name, const MessageArg& arg = {});
  // The same on this object and then on each parent.
  void SendMessageUpwards(std::string_view name, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
  // The component, or null when it did not survive its own Awake and OnEnable.
  Component* Attach(std::unique_ptr<Component> component);
  // Visits this object and its subtree in depth-first order while `visit` returns true.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const {
    if (!alive() || (!includeInactive && !activeInHierarchy_)) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->children())
      if (!child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
    return true;
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the world places the object
  bool persistent_ = false;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  Transform* transform_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
