// The respawn queue: killed enemies come back on their cell once their time is over, unless
// the hero stands next to that cell or something else stands on it.
#include <cstdlib>
#include <string>

#include "combat/enemy.hpp"
#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/template_library.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"


void LevelManager::AddNeedRebornEnemy(const RebornEnemyInfo& info) { needRebornEnemyList.push_back(info); }

void LevelManager::CheckRebornEnemy() {
  const float now = world().time().time;
  std::vector<RebornEnemyInfo> waiting;
  // Taken out first: placing an enemy may queue nothing, but the list must not change under
  // the walk.
  std::vector<RebornEnemyInfo> queue = std::move(needRebornEnemyList);
  needRebornEnemyList.clear();
  engine::TemplateLibrary& templates = world().Get<engine::TemplateLibrary>();
  for (RebornEnemyInfo& info : queue) {
    if (!templates.Load(kMapObjFolder + info.templateName)) {
      // It could never come back and would wait for ever.
      world().log().Error("respawn: no enemy template " + info.templateName + "; the enemy at (" +
                          std::to_string(info.x) + ", " + std::to_string(info.y) + ") does not come back");
      continue;
    }
    const bool due = now - info.lastDisappearTime >= static_cast<float>(info.rebornTime);
    if (due && AddEnemyToLevel(info.x, info.y, info.templateName, info.minLevel, info.maxLevel, info.fixLevel,
                               info.rebornTime))
      continue;
    waiting.push_back(std::move(info));
  }
  // Records queued while placing (none today) stay after the ones still waiting.
  waiting.insert(waiting.end(), needRebornEnemyList.begin(), needRebornEnemyList.end());
  needRebornEnemyList = std::move(waiting);
}

bool LevelManager::AddEnemyToLevel(int posX, int posY, const std::string& templateName, int minLevel, int maxLevel,
                                   int fixLevel, int rebornTime) {
  if (player) {
    const GridPos hero = player->myData->gridPos;
    if (std::abs(static_cast<long long>(posX) - hero.x) <= 1 && std::abs(static_cast<long long>(posY) - hero.y) <= 1)
      return false;
  }
  if (GetZRObjectFromGameLayer(posX, posY)) return false;
  engine::Transform* root = _gameObjRoot ? _gameObjRoot->transform() : nullptr;
  engine::GameObject* object = engine::Instantiate(world(), kMapObjFolder + templateName, root, false);
  if (!object) return false;
  auto* enemy = object->GetComponent<Enemy>();
  if (!enemy) {
    world().log().Error(templateName + " is not an enemy template");
    object->SetActive(false);
    world().Destroy(object);
    return false;
  }
  // Filed as the level file files its enemies, so the hero's look-around meets it as one.
  enemy->itemtype = static_cast<int>(MapItemType::EnemySpawn);
  enemy->itemid = templateName;
  enemy->minLevel = minLevel;
  enemy->maxLevel = maxLevel;
  enemy->fixLevel = fixLevel;
  enemy->rebornTime = rebornTime;
  enemy->MoveToCell({posX, posY});
  enemy->myData->SetName(object->name());
  AddZRObjectToGameLayer(posX, posY, enemy);
  enemy->groupKey = {posX, posY};
  enemy->OnShow();
  curActiveGameObjDic[{posX, posY}] = enemy;
  return true;
}
