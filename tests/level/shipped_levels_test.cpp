// The levels the game ships: each source compiles, the built files in the content root load
// through the game's own path, and their layouts hold what the tutorial script, the flow from
// level to level and the floors rely on.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/game_setting.hpp"
#include "data/config/level_info_template.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/gzip.hpp"
#include "level/authoring/level_compiler.hpp"
#include "level/authoring/table_level_tables.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/treasure.hpp"
#include "tests/level/level_test_support.hpp"
#include "tests/level/shipped_level_map.hpp"

namespace {

namespace fs = std::filesystem;
using level_test::CarriedKey;
using level_test::CellsOf;
using level_test::KindOf;
using level_test::LevelMap;
using level_test::Reach;

// The special level behind the transport roads; the game knows it by its number.
constexpr int kCounterHallId = 9001;
// The cell on which the tutorial script places its enemy.
constexpr GridPos kTutorialEnemyCell{-2, 5};

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The level of a transport road's "chance_level"; none for the empty parameter, which leads
// back to the main level the hero came from.
std::optional<int> TransportTarget(const Road& road) {
  const std::size_t cut = road.triggerParam.find('_');
  if (cut == std::string::npos) return std::nullopt;
  return ParseInt(std::string_view(road.triggerParam).substr(cut + 1));
}

bool IsMainLevel(int levelId) { return LevelInfoTemplate::Tem(std::to_string(levelId)) != nullptr; }

GridPos KeyCell(const LevelObjectRecord& record) { return KeyCellOf(record.object->myData->Position()); }

std::string CellText(GridPos cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

std::vector<fs::path> LevelSources() {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(GRIDBLADE_SOURCE_LEVELS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("level") && entry.path().extension() == ".json") sources.push_back(entry.path());
  }
  return sources;
}

std::vector<int> ShippedLevelIds() {
  std::vector<int> ids;
  for (const fs::path& source : LevelSources())
    if (const std::optional<int> id = ParseInt(source.stem().string().substr(5))) ids.push_back(*id);
  return ids;
}

TEST(ShippedLevels, EverySourceCompilesCleanlyAgainstTheShippedTables) {
  engine::World world;
  const ConfigLevelTables tables;
  ASSERT_TRUE(tables.available());
  const std::vector<fs::path> sources = LevelSources();
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    const LevelBuild build = CompileLevelJson(level_test::ReadJsonFile(source), level_test::ShippedManifest(), tables);
    EXPECT_TRUE(build.ok()) << source << ": " << ::testing::PrintToString(build.errors);
    EXPECT_TRUE(build.notes.empty());
  }
}

TEST(ShippedLevels, TheFirstFloorLoadsFromTheContentRoot) {
  engine::World world;  // the content root beside the test program
  std::optional<LevelFile> level = MapDataTools::LoadLevelFile(10001);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->header.levelName, "第一层·翠苔林道");
  EXPECT_EQ(level->header.mapWidth, 9);
  int heroes = 0;
  for (const LevelObjectRecord& record : level->objects)
    heroes += record.itemtype == static_cast<int>(MapItemType::Player);
  EXPECT_EQ(heroes, 1);

  // The build's file is the compiled source, byte for byte.
  const LevelBuild build = CompileLevelJson(level_test::ReadJsonFile(fs::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "level10001.json"),
                                            level_test::ShippedManifest(), ConfigLevelTables());
  ASSERT_TRUE(build.ok());
  const std::optional<engine::Bytes> stored = world.resources().ReadStreamingBytes("LevelData/level10001.lmd");
  ASSERT_TRUE(stored.has_value());
  engine::Result<engine::Bytes> inflated = engine::Inflate(*stored);
  ASSERT_TRUE(inflated.ok());
  EXPECT_EQ(*inflated, build.bytes);
}

// From the tutorial and every main level, following the pass-level and transport roads: each
// level so entered is shipped, a main level under its floor's name, and no shipped level is
// left without a way in.
TEST(ShippedLevels, EveryLevelThePlayerCanEnterIsShippedUnderItsFloorName) {
  engine::World world;
  std::set<int> pending{GameSetting::Instance().firstLevelId};
  for (const LevelInfoTemplate& row : LevelInfoTemplate::Dic())
    if (const std::optional<int> id = ParseInt(row.key)) pending.insert(*id);
  std::set<int> entered;
  while (!pending.empty()) {
    const int id = *pending.begin();
    pending.erase(pending.begin());
    if (!entered.insert(id).second) continue;
    const std::optional<LevelFile> level = MapDataTools::LoadLevelFile(id);
    if (!level) {
      ADD_FAILURE() << "level " << id << " can be entered but is not shipped";
      continue;
    }
    if (const LevelInfoTemplate* row = LevelInfoTemplate::Tem(std::to_string(id))) {
      EXPECT_EQ(level->header.levelName, row->floor) << "level " << id;
    }
    for (const LevelObjectRecord& record : level->objects) {
      const Road* road = record.As<Road>();
      std::optional<int> next;
      if (road && road->triggerName == "passLevel") next = ParseInt(road->triggerParam);
      if (road && road->triggerName == "transport") next = TransportTarget(*road);
      if (next) pending.insert(*next);
    }
  }
  EXPECT_TRUE(entered.count(kCounterHallId));
  for (const int id : ShippedLevelIds()) EXPECT_TRUE(entered.count(id)) << "no road leads to level " << id;
}

TEST(ShippedLevels, TheTutorialIsLaidOutForItsScript) {
  engine::World world;
  const std::optional<LevelFile> level = MapDataTools::LoadLevelFile(GameSetting::Instance().firstLevelId);
  ASSERT_TRUE(level.has_value());
  const LevelMap map(*level);

  // Step 0: the hero starts on a guide road where the road forks for its first facing (Up,
  // the saved default), and the step's walk one cell Right lands on road.
  const GridPos start = map.HeroCell();
  const Road* startRoad = map.RoadAt(start);
  ASSERT_NE(startRoad, nullptr);
  EXPECT_EQ(startRoad->triggerName, "checkGuide");
  EXPECT_NE(map.RoadAt({start.x + 1, start.y}), nullptr);
  const int roadBehind = map.RoadAt({start.x, start.y - 1}) ? 1 : 0;
  EXPECT_GE(map.RoadNeighbours(start) - roadBehind, 2) << "the hero would walk on before the step's slide";

  // Step 1 needs a closed door, step 2 a second guide road.
  std::unordered_set<GridPos> besideDoors;
  for (const LevelObjectRecord& record : level->objects)
    if (KindOf(record) == MapItemType::Door)
      for (const GridPos step : level_test::kSteps)
        if (const GridPos side = level_test::Step(KeyCell(record), step); map.RoadAt(side)) besideDoors.insert(side);
  ASSERT_FALSE(besideDoors.empty()) << "no door beside a road";
  std::vector<GridPos> guides = map.RoadsWithTrigger("checkGuide");
  std::erase(guides, start);
  ASSERT_EQ(guides.size(), 1u);
  const GridPos guide = guides.front();

  // Step 2 places the enemy on a free cell, out of the hero's 3 x 3 square (where it would be
  // refused), next to a road cell one step on, so the hero meets it on its next step. The
  // guide road is a fork whichever way the hero comes, so the hero waits there for the slide.
  EXPECT_EQ(map.GameAt(kTutorialEnemyCell), nullptr);
  EXPECT_FALSE(std::abs(guide.x - kTutorialEnemyCell.x) <= 1 && std::abs(guide.y - kTutorialEnemyCell.y) <= 1)
      << "guide road " << CellText(guide);
  bool metOnTheNextStep = false;
  for (const GridPos step : level_test::kSteps) {
    const GridPos next = level_test::Step(guide, step);
    metOnTheNextStep |= map.RoadAt(next) && level_test::Beside(next, kTutorialEnemyCell);
  }
  EXPECT_TRUE(metOnTheNextStep);
  EXPECT_GE(map.RoadNeighbours(guide), 3);

  // The steps come in their order: the guide road is reached, but only past a door, and no
  // enemy of the level is met before it.
  EXPECT_TRUE(map.Walk().cells.count(guide));
  EXPECT_FALSE(map.Walk(besideDoors).cells.count(guide)) << "the guide road can be reached without trying a door";
  const Reach beforeGuide = map.Walk({guide});
  for (const LevelObjectRecord& record : level->objects)
    if (KindOf(record) == MapItemType::EnemySpawn) {
      EXPECT_FALSE(LevelMap::Meets(beforeGuide, record)) << "the enemy at " << CellText(KeyCell(record));
    }

  const std::vector<GridPos> exits = map.RoadsWithTrigger("passLevel");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(map.RoadAt(exits.front())->triggerParam, "10001");
}

struct Feature {
  const char* name;
  std::function<bool(const LevelMap&, const LevelObjectRecord&)> in;
};

bool HasTrigger(const LevelObjectRecord& record, std::string_view triggerName) {
  const Road* road = record.As<Road>();
  return road && road->triggerName == triggerName;
}

// What the floors after the tutorial must offer between them.
const Feature kFeatures[] = {
    {"a fork", [](const LevelMap& map, const LevelObjectRecord& r) {
       return KindOf(r) == MapItemType::Road && map.RoadNeighbours(KeyCell(r)) >= 3;
     }},
    {"a dead end", [](const LevelMap& map, const LevelObjectRecord& r) {
       return HasTrigger(r, "") && KindOf(r) == MapItemType::Road && map.RoadNeighbours(KeyCell(r)) == 1;
     }},
    {"an enemy carrying a door key", [](const LevelMap&, const LevelObjectRecord& r) { return !CarriedKey(r).empty(); }},
    {"an enemy that comes back", [](const LevelMap&, const LevelObjectRecord& r) {
       return r.As<Enemy>() && r.As<Enemy>()->rebornTime > 0;
     }},
    {"a boss wider than one cell", [](const LevelMap&, const LevelObjectRecord& r) {
       return KindOf(r) == MapItemType::EnemySpawn && CellsOf(r).size() > 1;
     }},
    {"a door", [](const LevelMap&, const LevelObjectRecord& r) { return KindOf(r) == MapItemType::Door; }},
    {"a chest that needs a treasure key", [](const LevelMap&, const LevelObjectRecord& r) {
       return r.As<Treasure>() && r.As<Treasure>()->isNeedKey != 0;
     }},
    {"a chest that opens without one", [](const LevelMap&, const LevelObjectRecord& r) {
       return r.As<Treasure>() && r.As<Treasure>()->isNeedKey == 0;
     }},
    {"a story point", [](const LevelMap&, const LevelObjectRecord& r) { return KindOf(r) == MapItemType::Story; }},
    {"a random placeholder", [](const LevelMap&, const LevelObjectRecord& r) { return KindOf(r) == MapItemType::Random; }},
    {"a save point", [](const LevelMap&, const LevelObjectRecord& r) { return HasTrigger(r, "checkPoint"); }},
    {"a backdrop change", [](const LevelMap&, const LevelObjectRecord& r) { return HasTrigger(r, "changeBg"); }},
    {"a transport road to the counter hall", [](const LevelMap&, const LevelObjectRecord& r) {
       return HasTrigger(r, "transport") && TransportTarget(*r.As<Road>()) == kCounterHallId;
     }},
    {"a pass-level road", [](const LevelMap&, const LevelObjectRecord& r) { return HasTrigger(r, "passLevel"); }},
    {"water", [](const LevelMap&, const LevelObjectRecord& r) { return r.objectClass == MapObjectClass::Water; }},
    {"a ground object wider than one cell", [](const LevelMap&, const LevelObjectRecord& r) {
       return KindOf(r) == MapItemType::Ground && CellsOf(r).size() > 1;
     }},
};

TEST(ShippedLevels, TheMainFloorsTogetherHoldEveryFeature) {
  engine::World world;
  const int tutorialId = GameSetting::Instance().firstLevelId;
  std::vector<LevelFile> floors;
  for (const LevelInfoTemplate& row : LevelInfoTemplate::Dic()) {
    const std::optional<int> id = ParseInt(row.key);
    if (!id || *id == tutorialId) continue;
    std::optional<LevelFile> level = MapDataTools::LoadLevelFile(*id);
    ASSERT_TRUE(level.has_value()) << "level " << *id;
    floors.push_back(std::move(*level));
  }
  ASSERT_FALSE(floors.empty());
  for (const Feature& feature : kFeatures) {
    bool found = false;
    for (const LevelFile& floor : floors) {
      const LevelMap map(floor);
      for (const LevelObjectRecord& record : floor.objects) found |= feature.in(map, record);
    }
    EXPECT_TRUE(found) << "no main floor has " << feature.name;
  }
}

// Every shipped level can be played through: the hero starts on a road; walking the roads,
// each door's key is carried by an enemy met before that door, every enemy, chest, story point
// and placeholder is met, and the way out is reached: the pass-level road of a main level, the
// transport road back of a special one.
TEST(ShippedLevels, EveryLevelCanBePlayedThrough) {
  engine::World world;
  for (const int id : ShippedLevelIds()) {
    SCOPED_TRACE("level " + std::to_string(id));
    const std::optional<LevelFile> level = MapDataTools::LoadLevelFile(id);
    ASSERT_TRUE(level.has_value());
    const LevelMap map(*level);
    EXPECT_NE(map.RoadAt(map.HeroCell()), nullptr) << "the hero starts off the road";
    const Reach reach = map.Walk();
    for (const LevelObjectRecord& record : level->objects) {
      const std::string at = record.object->myData->name + " at " + CellText(KeyCell(record));
      switch (KindOf(record)) {
        case MapItemType::Door:
          EXPECT_TRUE(reach.keys.count(record.As<Door>()->needKeyId)) << at << " stays shut: its key is not met first";
          break;
        case MapItemType::EnemySpawn:
        case MapItemType::Treasure:
        case MapItemType::Random:
        case MapItemType::Story: EXPECT_TRUE(LevelMap::Meets(reach, record)) << at << " is never met"; break;
        default: break;
      }
    }
    bool wayOut = false;
    for (const GridPos cell : reach.cells) {
      const Road* road = map.RoadAt(cell);
      if (!road) continue;
      wayOut |= IsMainLevel(id) ? road->triggerName == "passLevel"
                                : road->triggerName == "transport" && road->triggerParam.empty();
    }
    EXPECT_TRUE(wayOut) << (IsMainLevel(id) ? "no pass-level road is reached" : "no transport road leads back");
  }
}

}  // namespace
