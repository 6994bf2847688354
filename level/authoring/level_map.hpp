#pragma once
// A compiled level as the hero could walk it: every record filed under the cells it covers, by
// layer (ground tiles, roads and doors apart from what stands on the cells), and the road cells
// the hero can reach from its start, where a door opens once an enemy carrying its key has been
// met. The level tool refuses a level whose door keys cannot be got before their doors; the
// level tests walk the shipped levels with it.
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "combat/enemy.hpp"
#include "level/file/level_file.hpp"
#include "level/footprint.hpp"
#include "level/map_item_type.hpp"
#include "level/objects/door.hpp"
#include "level/objects/road.hpp"

namespace level_walk {

// Up, Down, Left, Right: the order in which the hero looks at its neighbours.
inline constexpr GridPos kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

inline GridPos Step(GridPos cell, GridPos by) { return {cell.x + by.x, cell.y + by.y}; }

inline bool Beside(GridPos a, GridPos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

inline MapItemType KindOf(const LevelObjectRecord& record) { return static_cast<MapItemType>(record.itemtype); }

// The door key an enemy carries ("02" to "05"), or empty.
inline std::string CarriedKey(const LevelObjectRecord& record) {
  const Enemy* enemy = record.As<Enemy>();
  if (!enemy || enemy->dropDoorKeyId < 2 || enemy->dropDoorKeyId > 5) return {};
  return "0" + std::to_string(enemy->dropDoorKeyId);
}

// The cells a record covers: its key cell turned out by its template's footprint.
inline std::vector<GridPos> CellsOf(const LevelObjectRecord& record) {
  const GridPos key = KeyCellOf(record.object->myData->Position());
  const engine::Result<FootprintSize> size = FootprintOf(record.itemid);
  if (!size) return {key};
  return FootprintCells(key, record.object->myData->rotation.y, *size);
}

// Road cells reached and door keys held.
struct Reach {
  std::unordered_set<GridPos> cells;
  std::set<std::string> keys;
};

class LevelMap {
 public:
  explicit LevelMap(const LevelFile& file) {
    for (const LevelObjectRecord& record : file.objects) {
      const MapItemType kind = KindOf(record);
      if (kind == MapItemType::Player) hero_ = &record;
      if (kind == MapItemType::Player || kind == MapItemType::GroundLayer || kind == MapItemType::GameLayer) continue;
      const bool ground = kind == MapItemType::Ground || kind == MapItemType::Road || kind == MapItemType::Door;
      for (const GridPos cell : CellsOf(record)) (ground ? ground_ : game_).emplace(cell, &record);
    }
  }

  GridPos HeroCell() const { return hero_ ? KeyCellOf(hero_->object->myData->Position()) : GridPos{}; }

  const LevelObjectRecord* GroundAt(GridPos cell) const { return Find(ground_, cell); }
  const LevelObjectRecord* GameAt(GridPos cell) const { return Find(game_, cell); }

  // The road on the cell (a record of kind Road with the Road class), or null.
  const Road* RoadAt(GridPos cell) const {
    const LevelObjectRecord* record = GroundAt(cell);
    return record && KindOf(*record) == MapItemType::Road ? record->As<Road>() : nullptr;
  }

  int RoadNeighbours(GridPos cell) const {
    int count = 0;
    for (const GridPos step : kSteps) count += RoadAt(Step(cell, step)) != nullptr;
    return count;
  }

  // The cells of the roads with the trigger, in file order.
  std::vector<GridPos> RoadsWithTrigger(const std::string& triggerName) const {
    std::vector<GridPos> cells;
    for (const auto& [cell, record] : ground_)
      if (const Road* road = RoadAt(cell); road && road->triggerName == triggerName) cells.push_back(cell);
    return cells;
  }

  // Walks the roads from the hero's start, never entering `blocked`; a door counts as road
  // once its key is held, and the keys are those of the enemies met so far.
  Reach Walk(const std::unordered_set<GridPos>& blocked = {}) const {
    Reach reach;
    for (std::size_t keysBefore = static_cast<std::size_t>(-1); keysBefore != reach.keys.size();) {
      keysBefore = reach.keys.size();
      std::vector<GridPos> open{HeroCell()};
      reach.cells = {HeroCell()};
      while (!open.empty()) {
        const GridPos cell = open.back();
        open.pop_back();
        for (const GridPos step : kSteps) {
          const GridPos next = Step(cell, step);
          if (!blocked.count(next) && Walkable(next, reach.keys) && reach.cells.insert(next).second)
            open.push_back(next);
        }
      }
      for (const auto& [cell, record] : game_)
        if (const std::string key = CarriedKey(*record); !key.empty() && Meets(reach, *record)) reach.keys.insert(key);
    }
    return reach;
  }

  // Whether the hero, walking the reached cells, stands on or next to one of the record's cells.
  static bool Meets(const Reach& reach, const LevelObjectRecord& record) {
    for (const GridPos cell : CellsOf(record)) {
      if (reach.cells.count(cell)) return true;
      for (const GridPos step : kSteps)
        if (reach.cells.count(Step(cell, step))) return true;
    }
    return false;
  }

 private:
  using Layer = std::unordered_map<GridPos, const LevelObjectRecord*>;

  static const LevelObjectRecord* Find(const Layer& layer, GridPos cell) {
    const auto found = layer.find(cell);
    return found == layer.end() ? nullptr : found->second;
  }

  bool Walkable(GridPos cell, const std::set<std::string>& keys) const {
    if (RoadAt(cell)) return true;
    const LevelObjectRecord* record = GroundAt(cell);
    const Door* door = record && KindOf(*record) == MapItemType::Door ? record->As<Door>() : nullptr;
    return door && keys.count(door->needKeyId);
  }

  const LevelObjectRecord* hero_ = nullptr;
  Layer ground_;
  Layer game_;
};

}  // namespace level_walk

// One line per door of the level whose key the hero cannot hold before reaching that door
// (its only carriers stand behind it, or no reachable enemy carries it).
std::vector<std::string> FindUnreachableDoorKeys(const LevelFile& level);
