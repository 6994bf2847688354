/*
 * Answers questions about one object as it stands on the screen. The visibility and geometry
 * queries resolve the object to the same node the drawing walk would produce, so ancestors' alpha,
 * clip and placement are included, and then scale canvas units to pixels. TextOf and FillAmountOf
 * read components directly and need no canvas above the object. IsClickable combines both ways in:
 * it takes the resolved centre and asks the event system what lies there.
 */
#include "engine/ui/ui_query.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_visibility.hpp"
#include "engine/ui/ui_walk.hpp"

namespace engine::UiQuery {

namespace {

// Null and dead objects give nothing here, which is why callers use the object only after a node
// came back.
std::optional<UiNode> NodeOf(GameObject* o) {
  if (!o || !o->alive()) return std::nullopt;
  return ResolveUiNode(*o->transform());
}

// Goes depth first and stops at the first graphic that draws. One child node serves all siblings
// because MakeChildNode overwrites every field.
bool SubtreeDraws(const UiNode& n, const Rect& screen) {
  if (n.alpha <= 0) return false;
  Vec2 corners[4];
  if (DrawsSomething(n, screen, corners)) return true;
  UiNode child;
  for (Transform* t : n.transform->children())
    if (MakeChildNode(n, *t, child) && SubtreeDraws(child, screen)) return true;
  return false;
}

// The object's own component is tried before those below it, and an object that is inactive in the
// hierarchy yields nothing.
template <class T, class Pred>
T* FindBelow(GameObject* o, Pred&& accept) {
  if (!o || !o->alive() || !o->activeInHierarchy()) return nullptr;
  if (T* own = o->GetComponent<T>(); own && accept(*own)) return own;
  for (T* t : o->GetComponentsInChildren<T>())
    if (accept(*t)) return t;
  return nullptr;
}

}  // namespace

bool IsVisible(GameObject* object) {
  std::optional<UiNode> n = NodeOf(object);
  if (!n) return false;
  Vec2 s = object->world().Get<Screen>().size();
  return SubtreeDraws(*n, {0, 0, s.x, s.y});
}

float EffectiveAlphaOf(GameObject* object) {
  std::optional<UiNode> n = NodeOf(object);
  return n ? n->alpha : 0.0f;
}

std::optional<Rect> ScreenRectOf(GameObject* object) {
  std::optional<UiNode> n = NodeOf(object);
  if (!n) return std::nullopt;
  Rect b = n->canvasBounds();
  // This is the bounding box, so a rotated widget reports more than its own area. With scale 2, a
  // box at (10, 20) of 100 x 50 becomes (20, 40) of 200 x 100.
  return Rect{b.x * n->scale, b.y * n->scale, b.width * n->scale, b.height * n->scale};
}

std::optional<Vec2> ScreenCenterOf(GameObject* object) {
  std::optional<Rect> r = ScreenRectOf(object);
  if (!r) return std::nullopt;
  return r->center();
}

std::optional<std::string> TextOf(GameObject* object) {
  Text* t = FindBelow<Text>(object, [](const Text&) { return true; });
  if (!t) return std::nullopt;
  return t->text;
}

std::optional<float> FillAmountOf(GameObject* object) {
  if (!object || !object->alive()) return std::nullopt;
  // An own Image answers even when it is not a filled one, and before the activity check in
  // FindBelow.
  if (Image* own = object->GetComponent<Image>()) return own->fillAmount();
  Image* img = FindBelow<Image>(object, [](const Image& i) { return i.filled(); });
  if (!img) return std::nullopt;
  return img->fillAmount();
}

GameObject* RaycastAt(World& world, Vec2 screen) { return world.Get<EventSystem>().Raycast(screen).gameObject.get(); }

bool IsClickable(GameObject* object) {
  std::optional<Vec2> c = ScreenCenterOf(object);
  if (!c) return false;
  GameObject* hit = RaycastAt(object->world(), *c);
  return hit && hit->transform()->IsChildOf(object->transform());
}

}  // namespace engine::UiQuery
