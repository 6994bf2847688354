#pragma once
// The run-time pools derived from the tables, never saved: the equipment drop pools, the
// current level's drop lists with their total weights, the gacha's item prizes by rarity with
// the gold prizes' total weight, the hero's skills by chain slot, and the weighted picks.
//
// InitTempData rebuilds the table-derived pools (the home scene runs it each time it is made);
// GenEquipDropList builds the drop lists of the level being loaded. Until the first
// InitTempData of the world every pool is empty, so a level loaded before any home scene
// drops no equipment. The random numbers are the world's (engine::Random::Value()).
#include <string>
#include <vector>

#include "data/pools/draw_data.hpp"
#include "data/records/ordered_dict.hpp"
#include "framework/core/singleton.hpp"

struct ArmorTemplate;
struct ArmsTemplate;
struct DrawCoinTemplate;
struct HelmetTemplate;
struct LevelInfoTemplate;
struct PlayerSkillTemplate;

class GameTempDataManager final : public Singleton<GameTempDataManager> {
 public:
  static constexpr const char* kTypeName = "GameTempDataManager";

  using DropPool = OrderedDict<std::string, std::vector<std::string>>;  // pool id -> item keys

  // Sums of the weight column over the current level's drop lists.
  float totalHelmetWeight = 0;
  float totalArmorWeight = 0;
  float totalArmsWeight = 0;
  // Every item of the slot's table under its DropPool cell, in table order.
  DropPool dropHelmetPool;
  DropPool dropArmorPool;
  DropPool dropArmsPool;
  // The items the current level can drop, each once.
  std::vector<std::string> dropHelmetList;
  std::vector<std::string> dropArmorList;
  std::vector<std::string> dropArmsList;
  float totalDrawCoinWeight = 0;
  // The gacha's equipment and skill prizes of rarity 0, 1 and 2.
  std::vector<DrawData> drawOrdinaryList;
  std::vector<DrawData> drawRareList;
  std::vector<DrawData> drawEpicList;
  // The skills of each chain slot, in table order. Rows of the world's tables: valid until the
  // tables are reloaded (ConfigManager::Reset), which the game never does.
  OrderedDict<int, std::vector<const PlayerSkillTemplate*>> skillSlotDict;
  // The last defence (type 5) and counter (type 4) skill rows walked; read by nothing.
  std::string defenceSkillId;
  std::string counterSkillId;

  // Rebuilds every table-derived pool; the level drop lists are emptied with their totals
  // (the next level load builds them). Running it twice gives the same pools as once.
  void InitTempData();
  // InitTempData unless it ran in this world already (a run that starts in a level).
  void EnsureTempData();
  bool tempDataBuilt() const { return tempDataBuilt_; }
  // The drop lists of a level from its row's DropPool ids (split on ","); each item once, in
  // pool order. Logs the three lengths. Null (a level without a LevelInfoTemplate row) keeps
  // the previous lists.
  void GenEquipDropList(const LevelInfoTemplate* curLevelTem);
  static void GenDropPool(DropPool& pool, const std::string& poolId, const std::string& id);
  // Files the prize under its rarity; any other rarity is dropped.
  void AddDrawData(int rare, DrawData data);

  // Weighted picks over the level's drop lists and over every gold prize; null when nothing
  // matches (see weighted_pick.hpp).
  const HelmetTemplate* ChooseRandomHelmetByWeight();
  const ArmorTemplate* ChooseRandomArmorByWeight();
  const ArmsTemplate* ChooseRandomArmsByWeight();
  const DrawCoinTemplate* ChooseDrawCoinByWeight();

  // maxProb * min(hero level / 50, 1). Nothing in the game calls it.
  float GetRealCoinDrawProb(float maxProb) const;

 private:
  bool tempDataBuilt_ = false;
  template <class Table>
  const Table* PickFromDropList(const std::vector<std::string>& list, float total);
  float NextRandom();
};
