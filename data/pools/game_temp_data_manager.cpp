/*
 * Turns the equipment, coin and skill tables into pools in memory and picks from them by weight.
 * InitTempData files the rows by drop pool, rarity and chain slot; GenEquipDropList then joins the
 * pools a level names into flat lists with their total weights. The pick methods draw one random
 * number against such a total. The order matters: GenEquipDropList reads the pools InitTempData
 * fills, and a later InitTempData empties the level's lists again.
 */
#include "data/pools/game_temp_data_manager.hpp"

#include <algorithm>
#include <string_view>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/table_text.hpp"
#include "data/pools/weighted_pick.hpp"
#include "data/records/record_util.hpp"

namespace {

constexpr int kCounterSkillType = 4;
constexpr int kDefenceSkillType = 5;

// Files every row twice: under its DropPool cell, taken whole as one pool id, and as a gacha prize
// by rarity. A row of rarity 3 can therefore still drop though it is no prize.
template <class Table>
void FileEquipment(GameTempDataManager& pools, GameTempDataManager::DropPool& dropPool, ItemType kind) {
  for (const Table* row : Table::Lis()) {
    GameTempDataManager::GenDropPool(dropPool, row->DropPool, row->key);
    pools.AddDrawData(row->rare, DrawData(kind, row->key));
  }
}

// Appends the pool's items the list lacks, adding each one's weight to the total.
template <class Table>
void ListPool(const GameTempDataManager::DropPool& dropPool, const std::string& poolId,
              std::vector<std::string>& list, float& total) {
  const std::vector<std::string>* keys = dropPool.Find(poolId);
  if (!keys) return;
  for (const std::string& key : *keys) {
    // An item in two of the level's pools must count once. With weight 2 it adds 2 to the total,
    // not 4; a total above the sum of the listed shares would make some picks return null.
    if (std::find(list.begin(), list.end(), key) != list.end()) continue;
    list.push_back(key);
    if (const Table* row = Table::Tem(key)) total += row->weight;
  }
}

}  // namespace

void GameTempDataManager::EnsureTempData() {
  if (!tempDataBuilt_) InitTempData();
}

void GameTempDataManager::InitTempData() {
  // Also set when the caller runs InitTempData directly, so a later EnsureTempData does not
  // rebuild and empty the level's drop lists.
  tempDataBuilt_ = true;
  // The totals are reset together with the lists and pools because everything below appends or
  // adds; without this a second run would double the entries.
  totalHelmetWeight = totalArmorWeight = totalArmsWeight = 0;
  totalDrawCoinWeight = 0;
  dropHelmetList.clear();
  dropArmorList.clear();
  dropArmsList.clear();
  drawOrdinaryList.clear();
  drawRareList.clear();
  drawEpicList.clear();
  skillSlotDict.Clear();
  dropHelmetPool.Clear();
  dropArmorPool.Clear();
  dropArmsPool.Clear();
  defenceSkillId.clear();
  counterSkillId.clear();

  FileEquipment<HelmetTemplate>(*this, dropHelmetPool, ItemType::Helmet);
  FileEquipment<ArmorTemplate>(*this, dropArmorPool, ItemType::Armor);
  FileEquipment<ArmsTemplate>(*this, dropArmsPool, ItemType::Arms);

  for (const DrawCoinTemplate* row : DrawCoinTemplate::Lis()) totalDrawCoinWeight += static_cast<float>(row->weight);

  for (const PlayerSkillTemplate* row : PlayerSkillTemplate::Lis()) {
    // Both type checks come before the slot check, so the row that ends the walk can still set an
    // id. With several rows of one type the last one walked wins.
    if (row->type == kCounterSkillType) counterSkillId = row->key;
    if (row->type == kDefenceSkillType) defenceSkillId = row->key;
    // A row outside the chain ends the walk: it and every later row stay out of the pools.
    if (row->slot < 0) break;
    skillSlotDict[row->slot].push_back(row);
    // A skill with unlockType below 1 keeps its place in the chain but is never drawn as a prize.
    if (row->unlockType >= 1) AddDrawData(row->rare, DrawData(ItemType::Skill, row->key));
  }
}

void GameTempDataManager::GenEquipDropList(const LevelInfoTemplate* curLevelTem) {
  if (!curLevelTem) return;
  totalHelmetWeight = totalArmorWeight = totalArmsWeight = 0;
  dropHelmetList.clear();
  dropArmorList.clear();
  dropArmsList.clear();

  // The ids are matched exactly as split, spaces included; an empty cell still gives one piece,
  // the id "". An id that a slot's pool lacks adds nothing to that slot.
  for (std::string_view piece : SplitKeepEmpty(curLevelTem->DropPool, ",")) {
    const std::string poolId(piece);
    ListPool<HelmetTemplate>(dropHelmetPool, poolId, dropHelmetList, totalHelmetWeight);
    ListPool<ArmorTemplate>(dropArmorPool, poolId, dropArmorList, totalArmorWeight);
    ListPool<ArmsTemplate>(dropArmsPool, poolId, dropArmsList, totalArmsWeight);
  }

  engine::Log& log = world().log();
  log.Info("dropHelmetList length:" + std::to_string(dropHelmetList.size()));
  log.Info("dropArmorList length:" + std::to_string(dropArmorList.size()));
  log.Info("dropArmsList length:" + std::to_string(dropArmsList.size()));
}

void GameTempDataManager::GenDropPool(DropPool& pool, const std::string& poolId, const std::string& id) {
  pool[poolId].push_back(id);
}

void GameTempDataManager::AddDrawData(int rare, DrawData data) {
  switch (rare) {
    case 0:
      drawOrdinaryList.push_back(std::move(data));
      return;
    case 1:
      drawRareList.push_back(std::move(data));
      return;
    case 2:
      drawEpicList.push_back(std::move(data));
      return;
    default:
      return;
  }
}

// Shares the pick between the three equipment kinds. Example: weights 0.2 and 3 give a total of
// 3.2 and shares 1 and 3. A random 0.5 gives 1.6, rounded up to 2, which lies past the first
// share, so the second row wins; 0.25 gives 0.8, rounded up to 1, and the first row wins.
template <class Table>
const Table* GameTempDataManager::PickFromDropList(const std::vector<std::string>& list, float total) {
  // The rows are looked up once so the walk reads each entry's current weight.
  std::vector<const Table*> rows;
  rows.reserve(list.size());
  // A key without a row is kept as null so that indices still match the list; its weight counts as
  // 0 below, so it is never the one picked.
  for (const std::string& key : list) rows.push_back(Table::Tem(key));
  const auto picked = PickByWeight(NextRandom(), total, rows.size(),
                                   [&](std::size_t i) { return rows[i] ? rows[i]->weight : 0.0f; });
  return picked ? rows[*picked] : nullptr;
}

const HelmetTemplate* GameTempDataManager::ChooseRandomHelmetByWeight() {
  return PickFromDropList<HelmetTemplate>(dropHelmetList, totalHelmetWeight);
}

const ArmorTemplate* GameTempDataManager::ChooseRandomArmorByWeight() {
  return PickFromDropList<ArmorTemplate>(dropArmorList, totalArmorWeight);
}

const ArmsTemplate* GameTempDataManager::ChooseRandomArmsByWeight() {
  return PickFromDropList<ArmsTemplate>(dropArmsList, totalArmsWeight);
}

// The total is the one InitTempData summed, while the rows are read afresh, so the two agree as
// long as the table is unchanged since then. With a total of 0, any random number above 0 gives
// null.
const DrawCoinTemplate* GameTempDataManager::ChooseDrawCoinByWeight() {
  const std::vector<const DrawCoinTemplate*> rows = DrawCoinTemplate::Lis();
  const auto picked =
      PickByWeight(NextRandom(), totalDrawCoinWeight, rows.size(), [&](std::size_t i) { return rows[i]->weight; });
  return picked ? rows[*picked] : nullptr;
}

float GameTempDataManager::GetRealCoinDrawProb(float maxProb) const {
  const PlayerData* player = RecordUtil::playerData();
  const int level = player ? player->level : 1;
  // The division is done in float; in int, each level below 50 would give 0. Level 25 with maxProb
  // 0.4 gives 0.2, and from level 50 on the result stays at maxProb. Without player data, level 1
  // gives a fiftieth.
  return maxProb * std::min(static_cast<float>(level) / 50.0f, 1.0f);
}

float GameTempDataManager::NextRandom() { return world().random().Value(); }
