#pragma once
// The level scene with a hero that walks: small levels written as sources, swipes on the
// screen, and what the hero did frame by frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/fight_manager.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "level/face_dir.hpp"
#include "level/objects/road.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "ui/level/move_choose_panel.hpp"

namespace hero_walk_test {

using namespace level_scene_test;

inline nlohmann::json Object(const std::string& kind, const std::string& templateId, GridPos cell,
                             nlohmann::json tail = nullptr) {
  nlohmann::json object = {{"kind", kind}, {"template", templateId}, {"cell", {cell.x, cell.y}}};
  if (!tail.is_null()) object["tail"] = std::move(tail);
  return object;
}
inline nlohmann::json GroundAt(GridPos cell) { return Object("Ground", "1_1_Ground", cell); }
inline nlohmann::json DoorAt(GridPos cell, const std::string& key) {
  return Object("Door", "1_1_Door", cell, {{"needKeyId", key}});
}
// An enemy; `key` is the door key it carries (0 for none).
inline nlohmann::json EnemyAt(GridPos cell, int key = 0) {
  return Object("EnemySpawn", "1_1_Enemy", cell, {{"minLevel", 1}, {"maxLevel", 1}, {"dropDoorKeyId", key}});
}
inline nlohmann::json ChestAt(GridPos cell, int needKey) {
  return Object("Treasure", "1_1_Treasure", cell, {{"dropId", "1"}, {"isNeedKey", needKey}});
}
inline nlohmann::json StoryAt(GridPos cell, const std::string& storyId) {
  return Object("Story", "1_1_StoryPoint", cell, {{"storyId", storyId}});
}
inline nlohmann::json Roads(const std::vector<GridPos>& cells) {
  nlohmann::json roads = nlohmann::json::array();
  for (GridPos cell : cells) roads.push_back(RoadAt(cell));
  return roads;
}
// A door needs its key to be had in the level: a carrier on the road at (4, 2), two cells
// east of where the tests' heroes start.
inline nlohmann::json KeyCarrier(int key) { return EnemyAt({4, 2}, key); }

class HeroWalkTest : public LevelSceneTest {
 protected:
  // Not a main level, so no random-event mark lies in the hero's way.
  static constexpr int kLevel = 9001;

  // The level built and started; `before` runs on the built level before the hero's first
  // look-around (objects tweaked, records set).
  void Play(GridPos hero, const nlohmann::json& objects, int levelId = kLevel,
            const std::function<void()>& before = {}) {
    UseSource(levelId, LevelSource(hero, objects));
    StartScene(levelId);
    // The map is built at once: there is no loading overlay on the scene's own load.
    if (manager_->lastEventRoad) manager_->lastEventRoad->RemoveEvent();
    if (before) before();
    RunUntilShown();
  }

  // Frames for `seconds`, keeping each new cell the hero stood in.
  std::vector<GridPos> Walk(float seconds) {
    std::vector<GridPos> cells;
    const auto note = [&] {
      if (!Hero()) return;
      const GridPos at = HeroCell();
      if (cells.empty() || !(cells.back() == at)) cells.push_back(at);
    };
    note();
    const int frames = static_cast<int>(seconds / d_.step() + 0.5);
    for (int i = 0; i < frames; ++i) {
      d_.Frames(1);
      note();
    }
    return cells;
  }

  static engine::Vec2 Centre() { return {360, 640}; }
  static engine::Vec2 Towards(FaceDir dir, float pixels) {
    switch (dir) {
      case FaceDir::Up: return {0, pixels};
      case FaceDir::Down: return {0, -pixels};
      case FaceDir::Left: return {-pixels, 0};
      case FaceDir::Right: return {pixels, 0};
    }
    return {};
  }
  // A swipe of 120 pixels across the middle of the screen.
  void Swipe(FaceDir dir) { d_.Swipe(Centre(), Centre() + Towards(dir, 120)); }

  MoveChoosePanel* Chooser() { return Hero() ? Hero()->_moveChoosePanel.get() : nullptr; }
  bool ChooserShown() { return Chooser() && Chooser()->gameObject()->activeInHierarchy(); }
  // The arrows the chooser shows, in the look order.
  std::vector<std::string> Arrows() {
    std::vector<std::string> shown;
    if (!ChooserShown()) return shown;
    for (FaceDir dir : {FaceDir::Up, FaceDir::Down, FaceDir::Left, FaceDir::Right})
      if (engine::Transform* arrow = Chooser()->transform()->Find(std::string(FaceDirName(dir))))
        if (arrow->gameObject()->activeSelf()) shown.emplace_back(FaceDirName(dir));
    return shown;
  }

  // The hero is still and waits for a swipe.
  bool Waiting() { return Hero() && !Hero()->isMoving && Hero()->enableMoveHandle; }

  // How many panels of that name stand under the canvas.
  int PanelsNamed(const std::string& name) {
    int count = 0;
    if (engine::GameObject* canvas = d_.world().Find("Canvas"))
      for (engine::Transform* child : canvas->transform()->children())
        if (child->gameObject()->name() == name && child->gameObject()->alive()) ++count;
    return count;
  }

  FightManager& Fights() { return *FightManager::Instance(); }

  // Taps the middle of the screen a few times a second, as a player attacks, until the fight
  // is over; false when it still runs after `seconds` of game time.
  bool WinFightByTaps(float seconds = 30) {
    const float until = static_cast<float>(d_.world().time().time) + seconds;
    while (Fights().isInFighting) {
      if (static_cast<float>(d_.world().time().time) > until) return false;
      d_.Tap({360, 640});
      d_.Advance(0.2f);
    }
    return true;
  }
};

}  // namespace hero_walk_test
