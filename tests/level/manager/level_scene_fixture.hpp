#pragma once
// The level scene played headless: the game's components, the records of a fresh player, the
// scene "LevelScene" started on a chosen level, and small levels written as level sources and
// compiled as the level tool compiles them.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/boot/register_game_components.hpp"
#include "combat/player.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/log.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/app/game_application.hpp"
#include "level/authoring/level_compiler.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/level/level_test_support.hpp"

namespace level_scene_test {

// A level source: the two layer containers, the hero, and `objects` (each {"kind", "template",
// "cell", "tail"}); ids and parents are filled in.
inline nlohmann::json LevelSource(GridPos hero, const nlohmann::json& objects) {
  nlohmann::json source = {{"version", 10000}, {"levelName", "fixture"}, {"mapWidth", 20}, {"mapHeight", 20}};
  nlohmann::json list = nlohmann::json::array();
  list.push_back({{"id", 1}, {"kind", "GroundLayer"}, {"template", "GroundLayer"}});
  list.push_back({{"id", 2}, {"kind", "GameLayer"}, {"template", "GameLayer"}});
  list.push_back({{"id", 3}, {"kind", "Player"}, {"template", "1_1_Player"}, {"name", "Player"},
                  {"cell", {hero.x, hero.y}}, {"parent", 2}});
  int id = 4;
  for (nlohmann::json object : objects) {
    object["id"] = id++;
    const std::string kind = object["kind"];
    object["parent"] = kind == "Ground" || kind == "Road" || kind == "Door" ? 1 : 2;
    list.push_back(object);
  }
  source["objects"] = list;
  return source;
}

inline nlohmann::json RoadAt(GridPos cell, const std::string& trigger = "", const std::string& param = "") {
  nlohmann::json road = {{"kind", "Road"}, {"template", "1_1_Road"}, {"cell", {cell.x, cell.y}}};
  if (!trigger.empty()) road["tail"] = {{"triggerName", trigger}, {"triggerParam", param}};
  return road;
}

// Roads on every cell of the rectangle, with the given triggers on some cells.
struct Trigger {
  GridPos cell;
  std::string name;
  std::string param;
};

// Roads on every cell of the rectangle but the `skip` cells, with the given triggers.
inline nlohmann::json RoadField(GridPos from, GridPos to, const std::vector<Trigger>& triggers = {},
                                const std::vector<GridPos>& skip = {}) {
  nlohmann::json roads = nlohmann::json::array();
  for (int x = from.x; x <= to.x; ++x)
    for (int y = from.y; y <= to.y; ++y) {
      if (std::find(skip.begin(), skip.end(), GridPos{x, y}) != skip.end()) continue;
      const Trigger* on = nullptr;
      for (const Trigger& t : triggers)
        if (t.cell == GridPos{x, y}) on = &t;
      roads.push_back(on ? RoadAt({x, y}, on->name, on->param) : RoadAt({x, y}));
    }
  return roads;
}

// Appends the objects of `more` to `list`.
inline nlohmann::json Join(nlohmann::json list, const nlohmann::json& more) {
  for (const nlohmann::json& object : more) list.push_back(object);
  return list;
}

inline LevelFile CompileLevel(const nlohmann::json& source) {
  const level_test::FakeTables tables;
  const LevelBuild build = CompileLevelJson(source, level_test::ShippedManifest(), tables);
  for (const std::string& error : build.errors) ADD_FAILURE() << error;
  engine::Result<LevelFile> file = ReadLevelFile(build.bytes, level_test::ShippedManifest());
  EXPECT_TRUE(static_cast<bool>(file)) << (file ? std::string() : file.error());
  return file ? std::move(*file) : LevelFile{};
}

class LevelSceneTest : public ::testing::Test {
 protected:
  // 20 ms frames.
  LevelSceneTest() : d_(engine::testing::DriverOptions{.step = 0.02}), log_(d_.world().log()) {
    RegisterGameComponents(d_.world().Get<engine::ComponentRegistry>());
    RecordUtil::LoadData();
    GameApplication::Instance();  // the sound keys and the platform facade, as at start-up
    d_.world().log().SetEnabled(true);  // start-up silences the game's lines; the tests read them
    manager_ = LevelManager::Instance();
  }

  // A level handed to the manager under `id` instead of the built file (the others still
  // read); `edit` may change the parsed records, as a damaged or hand-made file would.
  void UseSource(int id, const nlohmann::json& source, std::function<void(LevelFile&)> edit = {}) {
    sources_[id] = {source, std::move(edit)};
    manager_->SetLevelReader([this](int levelNo) -> std::optional<LevelFile> {
      const auto found = sources_.find(levelNo);
      if (found == sources_.end()) return MapDataTools::LoadLevelFile(levelNo);
      LevelFile file = CompileLevel(found->second.first);
      if (found->second.second) found->second.second(file);
      return file;
    });
  }

  // The scene starts on the saved current map, as the game does.
  void StartScene(int mapId) {
    RecordUtil::mapId() = mapId;
    ASSERT_TRUE(d_.world().Get<engine::SceneManager>().LoadScene("LevelScene"));
    d_.Frames(2);
  }

  // The hero has arrived: the view is shown and the banner gone.
  void RunUntilShown() { ASSERT_TRUE(d_.Advance(3.5f)); }

  // The hero steps to a cell, as its movement does.
  void MoveHero(GridPos cell) {
    Player* hero = Hero();
    manager_->RemoveZRObjectFromGameLayer(hero);
    hero->transform()->SetPosition({static_cast<float>(cell.x), 0, static_cast<float>(cell.y)});
    hero->myData->SetPosition(hero->transform()->position());
    manager_->AddZRObjectToGameLayer(cell.x, cell.y, hero);
  }

  template <class T>
  T* ObjectAt(GridPos cell) {
    for (const engine::Handle<ZRBaseObject>& obj : manager_->allObject)
      if (obj && obj->myData->gridPos == cell)
        if (T* typed = dynamic_cast<T*>(obj.get())) return typed;
    return nullptr;
  }

  int Played(const std::string& clip) { return d_.audio().Count(clip); }

  Player* Hero() { return manager_->player.get(); }
  GridPos HeroCell() { return Hero()->myData->gridPos; }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log_.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }
  bool Logged(const std::string& part) const {
    for (const engine::LogLine& line : log_.lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  engine::testing::Driver d_;
  engine::LogCapture log_;
  LevelManager* manager_ = nullptr;
  std::map<int, std::pair<nlohmann::json, std::function<void(LevelFile&)>>> sources_;
};

}  // namespace level_scene_test
