// The random-event mark: placed on a free plain road near the hero when the hero arrives, and
// again in a smaller range each time the hero walks beyond the last one.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/player.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/level_info_template.hpp"
#include "engine/core/world.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "level/objects/road.hpp"

namespace {

constexpr int kCounterLevelId = 9001;
constexpr int kMinEventRange = 3;

}  // namespace

int LevelManager::NextEventRange() const {
  if (lastEventRange <= 0) return curLevelTem ? curLevelTem->eventRange : GameSetting::Instance().defaultEventRange;
  return std::max(static_cast<int>(std::floor(lastEventRange * 0.7)), kMinEventRange);
}

void LevelManager::GenerateOneEventPoint() {
  if (currentLevelId == GameSetting::Instance().firstLevelId || currentLevelId == kCounterLevelId) return;
  if (!player) return;
  const int range = NextEventRange();
  lastEventRange = range;
  if (lastEventRoad) lastEventRoad->RemoveEvent();

  const GridPos hero = player->myData->gridPos;
  const auto occupied = [&](GridPos c) { return GetZRObjectFromGameLayer(c.x, c.y) != nullptr; };
  struct Candidate {
    GridPos cell;
    Road* road;
  };
  std::vector<Candidate> candidates;
  for (const auto& [cell, handle] : groundLayerObjDic) {
    auto* road = dynamic_cast<Road*>(handle.get());
    if (!road || !road->triggerName.empty()) continue;
    if (std::abs(static_cast<long long>(cell.x) - hero.x) > range || std::abs(static_cast<long long>(cell.y) - hero.y) > range)
      continue;
    if (cell == hero || occupied(cell) || occupied({cell.x, cell.y + 1}) || occupied({cell.x, cell.y - 1}) ||
        occupied({cell.x - 1, cell.y}) || occupied({cell.x + 1, cell.y}))
      continue;
    candidates.push_back({cell, road});
  }
  if (candidates.empty()) return;
  // The layer is a hash map: a fixed order keeps the pick the same for the same random draw.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.cell.x != b.cell.x ? a.cell.x < b.cell.x : a.cell.y < b.cell.y;
  });
  const Candidate chosen = KestoUtils::RandomList(candidates);
  lastEventRoad = chosen.road;
  chosen.road->AddEvent();
  world().log().Info("event road pos:(" + std::to_string(chosen.cell.x) + ", " + std::to_string(chosen.cell.y) + ")");
}
