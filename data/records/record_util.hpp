#pragma once
// The save-record facade: the player record, the in-map record and the scalar values (current
// level id, gold, diamonds, energy, the first-charge state and bonuses), in memory per world,
// and their preference keys.
//
// LoadData reads everything from the store. Afterwards memory is the truth: a value changed
// in memory (gold, diamonds, experience, the skill chain) reaches the store only with its
// matching save, while the Set operations here write their key at once.
#include <string_view>

#include "data/records/record_state.hpp"

class RecordUtil {
 public:
  static constexpr const char* kMapIdKey = "mapId";
  static constexpr const char* kGoldKey = "gold";
  static constexpr const char* kDiamondKey = "diamond";
  static constexpr const char* kEnergyKey = "energy";
  static constexpr const char* kHasFirstChargeKey = "hasFirstCharge";
  static constexpr const char* kExtraEnergyKey = "extraEnergy";
  static constexpr const char* kExtraDiscountKey = "extraDiscount";
  static constexpr const char* kExtraExpRatioKey = "extraExpRatio";
  static constexpr const char* kNormalBgColorIndexKey = "normalBgColorIndex";
  static constexpr const char* kFightBgColorIndexKey = "fightBgColorIndex";
  static constexpr const char* kEnergyProduceTimeKey = "EnergyProduceTime";
  // The ends of the two timed first-charge bonuses.
  static constexpr const char* kExtraDiscountTimeKey = "extraDiscountTime";
  static constexpr const char* kExtraExpTimeKey = "extraExpTime";

  // The active world's state (a process-wide one without a world, which nothing saves).
  static RecordState& State();

  // Null until the first LoadData.
  static PlayerData* playerData() { return State().playerData.get(); }
  static LevelData* levelData() { return State().levelData.get(); }
  static int& mapId() { return State().mapId; }
  static int& coin() { return State().coin; }
  static int& diamond() { return State().diamond; }
  static int& energy() { return State().energy; }
  static int& hasFirstCharge() { return State().hasFirstCharge; }
  static int& extraEnergy() { return State().extraEnergy; }
  static float& extraDiscount() { return State().extraDiscount; }
  static float& extraExpRatio() { return State().extraExpRatio; }
  static int& normalBgColorIndex() { return State().normalBgColorIndex; }
  static int& fightBgColorIndex() { return State().fightBgColorIndex; }

  // Reads every record, in order: the player record, the in-map record, the current level,
  // gold and diamonds, energy (absent: the cap at the loaded level with the extra still in
  // memory), the first-charge values, the end of the timed bonuses, the background indices.
  static void LoadData();

  static void SaveGold();
  static void SaveDiamond();
  static void SaveMapId(int id);
  // Sets and writes the energy as given (no bound), and starts the recovery clock (the current
  // time under "EnergyProduceTime") when none is stored. Does not refresh the top bar.
  static void SetCurEnergy(int en);
  static void SetHasFirstCharge();
  static void SetExtraEnergy(int extra);
  static void SetExtraDiscount(float extra);
  static void SetExtraExpRatio(float extra);

  // The energy cap: base energy + floor((level - 1) / 2) (never below 0) + the extra.
  static int GetMaxEnergyByLevel(int playerLevel);
  static int GetMaxEnergy();
  // Ends the two timed first-charge bonuses once their end has passed (both granted: both
  // factors differ from 1); a bonus granted alone is left as it is.
  static void CheckFirstChargeExtraTimeLimit();

  // The top bar registers itself while it exists; `owner` is its component.
  static void SetTopBar(engine::Component& owner, TopBarRefresh& bar);
  static void ClearTopBar(const TopBarRefresh& bar);
  // The registered top bar, or one that does nothing when none is there.
  static TopBarRefresh& TopBar();
};
