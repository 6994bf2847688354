/*
 * Stores a road's trigger tail and switches its appearance. The three looks are child objects of
 * which one is switched on at a time, while the event mark is a separate object spawned under the
 * road and removed after its closing animation.
 */
#include "level/objects/road.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/io/data_stream.hpp"
#include "level/manager/level_manager.hpp"

void Road::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Road::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}

void Road::AddEvent() {
  isEventTrigger = true;
  // A road without a transform gets the flag but no mark; RemoveEvent() accepts the empty handle.
  if (transform()) eventMarkGo = engine::Instantiate(world(), kMarkPath, transform(), false);
}

void Road::RemoveEvent() {
  if (engine::GameObject* mark = eventMarkGo.get()) {
    if (auto* animator = mark->GetComponent<engine::Animator>()) animator->Play("marki_in");
    // Timed by the world, not by the road: a road hidden meanwhile would drop its own calls.
    world().Destroy(mark, kMarkRemoveDelay);
  }
  eventMarkGo = {};
  if (LevelManager* manager = LevelManager::Instance())
    if (manager->lastEventRoad.get() == this) manager->lastEventRoad = {};
  isEventTrigger = false;
}

void Road::SetLook(bool ground, bool checkPoint, bool transport) {
  if (!transform()) return;
  const auto set = [&](const char* name, bool shown) {
    if (engine::Transform* child = transform()->Find(name)) child->gameObject()->SetActive(shown);
  };
  set("ground", ground);
  set("checkPoint", checkPoint);
  set("transport", transport);
}

void Road::SetTransportLevel(int level) {
  transportLevel = level;
  // The default -1 and 0 both show "ground"; 3 shows "transport".
  if (level <= 0)
    SetLook(true, false, false);
  else
    SetLook(false, false, true);
}

void Road::ShowCheckPointEffect() { SetLook(false, true, false); }
