/*
 * Helpers for screens built from list cells, level-up markers and event bus handlers. The visual
 * helpers reach the world through the transform they are given and do nothing when it is null.
 * BusKeys holds its own list of key and handler pairs: Register files the whole list on the bus,
 * and Unregister walks the same list to take its entries back, so Add has to come before Register.
 */
#include "ui/meta/meta_cells.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/singleton.hpp"
#include "framework/helpers/game_helper.hpp"

namespace meta_cells {

namespace {
constexpr const char* kMarkerTemplate = "UI/Prefabs/AddText";
}

void PopIn(engine::Transform* cell) {
  if (!cell) return;
  // The cell collapses before the sequence is created, so it is not seen at full size first.
  cell->SetLocalScale({0, 0, 1});
  cell->gameObject()->world().Get<engine::TweenManager>().CreateSequence()
      .Append(engine::TweenScale(cell, {1.2f, 1.2f, 1}, 0.2f))
      .Append(engine::TweenScale(cell, {1, 1, 1}, 0.1f))
      .SetTarget(cell->gameObject());
}

void DestroyChildren(engine::Transform* container) {
  if (!container) return;
  engine::World& world = container->gameObject()->world();
  // The children are collected first because a destroyed child reads as gone at once, which would
  // shift the indexes of a loop still walking the container.
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < container->childCount(); ++i) children.push_back(container->GetChild(i)->gameObject());
  for (engine::GameObject* child : children) world.Destroy(child);
}

void ShowGain(engine::Transform* holder, engine::Text* valueText, int from, int to) {
  if (!holder) return;
  engine::World& world = holder->gameObject()->world();
  engine::GameObject* marker = engine::Instantiate(world, kMarkerTemplate, holder, false);
  if (!marker) {
    world.log().Error(std::string("no value marker template \"") + kMarkerTemplate + "\"");
    return;
  }
  engine::Transform* label = marker->transform()->Find("text");
  engine::Text* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  // A rise from 10 to 15 starts the marker at 5.
  if (text) text->text = std::to_string(to - from);
  GameHelper::TranslateProperty(valueText, from, text, to, 0);
  world.Destroy(marker, kMarkerSeconds);
}

std::string LevelUpLabel(int price) { return "升级 (" + std::to_string(price) + ")"; }

void BusKeys::Register() {
  if (ListenerManager* bus = ListenerManager::Instance())
    for (const auto& [key, handler] : keys_) bus->Register(key, handler);
}

void BusKeys::Unregister() {
  engine::World* world = engine::World::Active();
  // No bus during the scene's teardown; never made one for this.
  ListenerManager* bus = world ? world->Get<SingletonState<ListenerManager>>()._instance.get() : nullptr;
  if (!bus) return;
  // Taken out directly: the screen may already be destroyed, and the bus would first drop its
  // handlers as ownerless, with a warning for each.
  for (const auto& [key, handler] : keys_) {
    // A key filed again by another screen holds a different handler, fails this comparison and
    // stays.
    auto it = bus->EventListerDict.find(key);
    if (it != bus->EventListerDict.end() && it->second == handler) bus->EventListerDict.erase(it);
  }
}

}  // namespace meta_cells
