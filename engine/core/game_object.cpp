#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)), transform_(transform.get()) {
  transform_->owner_ = this;
  transform_->hooked_ = false;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::persistent() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject()->persistent_;
}

void GameObject::SetActive(bool active) {
  if (!alive() || activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActive(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  Attach(std::move(component));
  return raw->alive() ? raw : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (!alive()) {  // a dead object takes no new behaviour
    world_->Destroy(&c);
    return;
  }
  world_->Register(c);
  if (activeInHierarchy_) world_->WakeAndEnable(c);
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  if (!alive() || !activeInHierarchy_) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->alive()) c->DeliverMessage(name, arg);
    if (!alive()) return;
  }
}

void GameObject::SendMessageUpwards(std::string_view name, const MessageArg& arg) {
  Handle<GameObject> self(this);
  for (Transform* t = transform_; t && self; t = t->parent()) t->gameObject()->SendMessage(name, arg);
}

}  // namespace engine
