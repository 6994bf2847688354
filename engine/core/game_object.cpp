/*
 * Keeps a game object's components and passes activation and messages on to them. The object
 * stores its own active flag and leaves the effect on the hierarchy to the world. Hooks and
 * handlers can add or destroy things while they run, so they are called inside a World::Dispatch
 * and aliveness is checked again afterwards.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)), transform_(transform.get()) {
  transform_->owner_ = this;
  transform_->world_ = &world;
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
  World::Dispatch dispatch(*world_);
  activeSelf_ = active;
  world_->RefreshActive(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  // The answer is read before the dispatch ends: an Awake may destroy the component at once.
  World::Dispatch dispatch(*world_);
  Component& c = *component;
  c.owner_ = this;
  c.world_ = world_;
  c.ownerActive_ = activeInHierarchy_;
  components_.push_back(std::move(component));
  // The component is stored with its owner and world first, so Destroy receives one that is
  // already attached.
  if (!alive()) {  // a dead object takes no new behaviour
    world_->Destroy(&c);
    return nullptr;
  }
  world_->Register(c);
  if (activeInHierarchy_) world_->WakeAndEnable(c);
  return c.alive() ? &c : nullptr;
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  if (!alive() || !activeInHierarchy_) return;
  World::Dispatch dispatch(*world_);
  // By index, since a handler may add a component and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->alive()) c->DeliverMessage(name, arg);
    if (!alive()) return;
  }
}

void GameObject::SendMessageUpwards(std::string_view name, const MessageArg& arg) {
  World::Dispatch dispatch(*world_);
  // A handler may destroy this object, and the climb then stops.
  Handle<GameObject> self(this);
  for (Transform* t = transform_; t && self; t = t->parent()) t->gameObject()->SendMessage(name, arg);
}

}  // namespace engine
