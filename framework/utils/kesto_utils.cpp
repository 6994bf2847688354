/*
 * Creates, parents, shows, labels and clears game objects, and answers whether a click counts and
 * whether debug ads are on. Creation is handed to QJUtils; the helpers that take an existing
 * object test it with Present first, so a null or destroyed one is passed over. With no active
 * world, CanClick and IsDebugAds both answer true.
 */
#include "framework/utils/kesto_utils.hpp"

#include "data/config/string_template.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/utils/click_debounce.hpp"

namespace {

struct KestoUtilsState {
  ClickDebounce s_canClickLastTimeMap;
};

// A non-null pointer is not enough: the object may have been destroyed and no longer be alive.
bool Present(const engine::GameObject* object) { return object && object->alive(); }

void ResetPlacement(engine::Transform* t) {
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(engine::Quat::identity());
  t->SetLocalPosition({});
}

}  // namespace

engine::GameObject* KestoUtils::InstantiateTemplate(std::string_view path) { return QJUtils::Instantiate(path); }

engine::GameObject* KestoUtils::InstantiateTemplate(std::string_view path, engine::GameObject* parent) {
  return QJUtils::Instantiate(path, parent);
}

engine::GameObject* KestoUtils::InstantiateTemplate(std::string_view path, engine::Vec3 position,
                                                    engine::Quat rotation, engine::GameObject* parent) {
  // Parenting comes first and the world placement after it, so the parent's own transform does not
  // shift the result.
  engine::GameObject* made = QJUtils::Instantiate(path, parent);
  if (!made) return nullptr;
  made->transform()->SetPosition(position);
  made->transform()->SetRotation(rotation);
  return made;
}

engine::GameObject* KestoUtils::AddChild(engine::GameObject* parent, engine::GameObject* child,
                                         bool layerFollowParent) {
  // The pointer comes back unchanged even when null or dead, so the caller must not take a result
  // as proof of success.
  if (!Present(child)) return child;
  const bool hasParent = Present(parent);
  if (layerFollowParent && hasParent) child->SetLayer(parent->layer());
  // With a null or dead parent the child is detached from the one it had, and keeps its layer.
  // ResetPlacement must follow, as it sets values local to the new parent.
  child->transform()->SetParent(hasParent ? parent->transform() : nullptr, false);
  ResetPlacement(child->transform());
  return child;
}

void KestoUtils::ResetLocalPlacement(engine::GameObject* object) {
  if (Present(object)) ResetPlacement(object->transform());
}

void KestoUtils::SetShown(engine::GameObject* object, bool isActive) {
  // SetActive is called only when the object's own flag would change.
  if (Present(object) && object->activeSelf() != isActive) object->SetActive(isActive);
}

void KestoUtils::DestoryAllChildren(engine::GameObject* parentObject) {
  if (!Present(parentObject)) return;
  // Destroy detaches nothing before the frame end, but copy anyway: the list is the parent's.
  const std::vector<engine::Transform*> children = parentObject->transform()->children();
  for (engine::Transform* child : children) parentObject->world().Destroy(child->gameObject());
}

void KestoUtils::AutoSetLabel(engine::GameObject* object) {
  if (!Present(object)) return;
  for (engine::Text* label : object->GetComponentsInChildren<engine::Text>(true)) {
    const std::string& name = label->gameObject()->name();
    if (!name.starts_with('@')) continue;
    // The key is the whole name with its "@", so a label named "@start" is looked up as "@start".
    if (const StringTemplate* row = StringTemplate::Tem(name)) label->text = row->text;
    else object->world().log().Warning("The String Key " + name + " is missing");
  }
}

bool KestoUtils::CanClick(std::string_view key, float t) {
  engine::World* world = engine::World::Active();
  // The click times live in the world, so without one there is nothing to compare with and each
  // click passes.
  if (!world) return true;
  return world->Get<KestoUtilsState>().s_canClickLastTimeMap.CanClick(key, t, RealTimeSinceStartup());
}

bool KestoUtils::IsDebugAds() {
  engine::World* world = engine::World::Active();
  return !world || world->services().remoteSwitches.Get("isDebugAds", true);
}
