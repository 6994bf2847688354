#pragma once
// A headless level for the grid tests: a level manager, and map objects placed by kind,
// template id, cell and yaw, built as the loader builds them (record onto the scene object).
#include <string>

#include <gtest/gtest.h>

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/testing/driver.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/door.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/road.hpp"
#include "level/objects/treasure.hpp"

namespace grid_test {

class GridTest : public ::testing::Test {
 protected:
  // 10 ms frames, so the pop delays (0.08 s, 0.1 s) land on whole frames.
  GridTest() : d_(engine::testing::DriverOptions{.step = 0.01}) { manager_ = LevelManager::Instance(); }

  template <class T = ZRBaseObject>
  T* Place(MapItemType kind, const std::string& templateId, GridPos cell, float yaw = 0,
           const std::string& name = "") {
    engine::GameObject* object = d_.world().CreateGameObject(name.empty() ? templateId : name);
    T* obj = object->AddComponent<T>();
    obj->itemtype = static_cast<int>(kind);
    obj->itemid = templateId;
    obj->myData->SetName(object->name());
    obj->myData->SetPosition({static_cast<float>(cell.x), 0, static_cast<float>(cell.y)});
    obj->myData->SetRotation({0, yaw, 0});
    obj->myData->SetScale({1, 1, 1});
    obj->init();
    object->SetActive(false);  // a level starts with every map object hidden
    return obj;
  }

  // Placed and filed into its layer by its kind.
  template <class T = ZRBaseObject>
  T* File(MapItemType kind, const std::string& templateId, GridPos cell, float yaw = 0) {
    T* obj = Place<T>(kind, templateId, cell, yaw);
    manager_->FileObjectByKind(obj, cell);
    return obj;
  }

  Road* RoadAt(GridPos cell) { return File<Road>(MapItemType::Road, "1_1_Road", cell); }

  Player* Hero(GridPos cell, FaceDir facing = FaceDir::Up) {
    Player* hero = File<Player>(MapItemType::Player, "1_1_Player", cell);
    hero->gameObject()->SetActive(true);
    hero->SetFaceDir(facing);
    manager_->player = hero;
    return hero;
  }

  // The hero walks to a cell, as the movement code moves it.
  void MoveHero(GridPos cell) {
    Player* hero = manager_->player.get();
    manager_->RemoveZRObjectFromGameLayer(hero);
    hero->transform()->SetPosition({static_cast<float>(cell.x), 0, static_cast<float>(cell.y)});
    hero->myData->SetPosition(hero->transform()->position());
    manager_->AddZRObjectToGameLayer(cell.x, cell.y, hero);
  }

  static bool Shown(const ZRBaseObject* obj) { return obj->gameObject()->activeSelf(); }
  static float Scale(const ZRBaseObject* obj) { return obj->transform()->localScale().x; }

  engine::testing::Driver d_;
  LevelManager* manager_ = nullptr;
};

}  // namespace grid_test
