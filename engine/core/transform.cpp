/*
 * Stores only local placement and derives world values on demand by walking up the parents, so
 * nothing cached can go stale but each world read costs time with depth. The setters convert world
 * values back through the parent. Hierarchy edits must keep parent_ and the list holding this
 * transform in step: the parent's children_, or the world's roots_ when there is no parent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// The parent's matrix stands on the left so the local placement applies first.
Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotation, so it is only approximate under a rotated, unevenly
// scaled parent.
Vec3 Transform::lossyScale() const {
  return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 worldPosition) {
  localPosition_ =
      parent_ ? parent_->localToWorldMatrix().inverse().MultiplyPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(Quat worldRotation) {
  localRotation_ = (parent_ ? parent_->rotation().inverse() * worldRotation : worldRotation).normalized();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject()->world().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  // A transform found in no list also reports 0.
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject()->world().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after removal: moving A to 2 in [A, B, C] gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || !gameObject() || !gameObject()->alive()) return;
  // IsChildOf is true for the transform itself too, so this refuses self-parenting as well as
  // cycles.
  if (parent && (parent->IsChildOf(this) || !parent->gameObject()->alive())) return;
  // Read before Detach, which clears parent_ and with it the old world placement.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();

  World& world = gameObject()->world();
  world.Detach(*this);
  parent_ = parent;
  (parent ? parent->children_ : world.roots_).push_back(this);

  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    // A zero parent scale can't be divided out, so the world value is kept; world 6 under parent 2
    // gives local 3.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Comes last because it may run enable or disable hooks, which should see the finished
  // placement.
  world.RefreshActive(*gameObject());
}

// Each step takes the first live match without backtracking: if two children are named "a" and
// only the second has "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skips empty steps, so "/a//b" works like "a/b".
    if (step.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : at->children_)
      if (child->gameObject()->alive() && child->gameObject()->name() == step) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  // A path with no names never leaves this transform and yields null.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* child : children_)
    if (child->gameObject()->alive() && child->gameObject()->name() == name) return child;
  for (Transform* child : children_)
    if (Transform* found = child->FindDeep(name)) return found;
  return nullptr;
}

}  // namespace engine
