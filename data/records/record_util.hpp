#pragma once
// The save-record facade: the player record, the in-map record and the scalar values (current
// level id, gold, diamonds, energy, the first-charge state and bonuses), in memory per world,
// and their preference keys.
//
// LoadData reads everything from the store. Afterwards memory is the truth: a value changed
// in memory (gold and diamonds added, experience, the skill chain and idle skill) reaches the
// store only with its matching save, while costs, energy, ownership, level-ups, the equipped
// items and the first-charge values write their key at once.
//
// Every operation needs the records loaded; before the first LoadData the player's ones do
// nothing (or answer as for a new player) with an error line.
#include <string>
#include <string_view>

#include "data/records/equip_type.hpp"
#include "data/records/item_type.hpp"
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

  // The energy cap: base energy + floor((level - 1) / 2) (never below 0) + the extra, within
  // the int range.
  static int GetMaxEnergyByLevel(int playerLevel);
  static int GetMaxEnergy();
  // Ends the two timed first-charge bonuses once their end has passed (both granted: both
  // factors differ from 1); a bonus granted alone is left as it is.
  static void CheckFirstChargeExtraTimeLimit();

  // --- Gold and diamonds (record_util_currency.cpp) ---
  // Add: in memory only, never below 0; the caller saves (SaveGold, SaveDiamond, or SaveGain
  // at the end of a counted gain). Cost: refused (false, nothing changes) when the balance
  // would fall below 0; paid: written at once and the top bar's counter refreshed.
  static void AddGold(int get);
  static bool CostGold(int cost);
  static void AddDiamond(int get);
  static bool CostDiamond(int cost);
  // Writes what a gain of the kind changed in memory: gold, diamonds, or level and experience.
  // The other kinds are written by their own operations at once, so this does nothing for
  // them. A counted gain (the top bar counting up step by step) calls it once its count ends,
  // so the last step reaches the store.
  static void SaveGain(ItemType type);

  // --- Experience (record_util_exp.cpp) ---
  // The experience needed to leave `level`: the level formula over the PlayerBaseTemplate row
  // "exp"; without that row no level can be left (the largest int, with an error line).
  static int GetLevelUpExp(int level);
  // Adds round(extraExpRatio * exp) (half to even) in memory; true when that reached the need
  // of the level before the gain, which is then paid and the level raised by one. At most one
  // level-up per call: the surplus stays for the next positive gain. Not written (SaveGain(Exp)
  // or PlayerData::SaveExpAndLevel). exp <= 0 changes nothing. The caller opens the level-up
  // screen for each true.
  static bool AddExp(int exp);
  // The experience a gain of `exp` brings with the bonus factor: round(extraExpRatio * exp),
  // half to even, within the int range.
  static int FactoredExp(int exp);
  // AddExp for an amount the factor has already been applied to (a drop factors its total
  // once, then adds it in steps): `gained` < 0 changes nothing.
  static bool AddFactoredExp(int gained);
  // Whether curExp + exp reaches the current level's need (the factor is not applied): lets a
  // drop foresee a level-up before it is added.
  static bool CheckExpCanLevelUp(int exp);

  // --- Skills (record_util_skills.cpp); ids are PlayerSkillTemplate keys ---
  static bool CheckHasSkill(const std::string& id);
  // Adds a skill not owned at level 1, written at once; an owned one changes nothing.
  static void GetNewSkill(const std::string& id);
  // The owned level; 1 for a skill not owned.
  static int GetSkillLevel(const std::string& id);
  // Owned level >= the row's maxLevel. A skill missing from the table counts as at its cap
  // (with an error line) so nothing levels it.
  static bool CheckSkillIsMaxLevel(const std::string& id);
  // An owned skill gains a level, written at once; no cap here (the screens ask
  // CheckSkillIsMaxLevel first). A skill not owned changes nothing.
  static void SkillLevelUp(const std::string& id);
  // Gold for the next level: extraDiscount * the level formula over lvUpCost_a/_b at the
  // owned level, to the nearest integer (half to even); 0 with an error line when the skill
  // is not in the table.
  static int GetSkillLevelUpCost(const std::string& id);
  // The chain and the idle skill change in memory; PlayerData::SaveSkillSet writes them. A
  // slot outside the chain sets nothing and reads as "".
  static void SetMainSkill(int pos, const std::string& id);
  static std::string GetMainSkillId(int pos);
  static bool CheckIdInMainSkillList(const std::string& id);
  static void SetIdleSkillId(const std::string& id);
  static std::string GetIdleSkillId();
  // The side lists stay empty: a set changes nothing, a get reads "".
  static void SetSubASkill(int pos, const std::string& id);
  static std::string GetSubASkillId(int pos);
  static void SetSubBSkill(int pos, const std::string& id);
  static std::string GetSubBSkillId(int pos);
  static void SetSubCSkill(int pos, const std::string& id);
  static std::string GetSubCSkillId(int pos);

  // --- Equipment (record_util_equip.cpp); ids are keys of the slot's table ---
  // Owned in the slot; a number that is no slot answers true.
  static bool CheckHasEquip(EquipType type, const std::string& id);
  // Adds an item not owned at level 1, written at once; owned, or no slot: nothing.
  static void GetNewEquip(EquipType type, const std::string& id);
  // False when not owned or no slot; else owned level >= the row's maxLevel (an item missing
  // from its table counts as at its cap, with an error line).
  static bool CheckEquipIsMaxLevel(EquipType type, const std::string& id);
  // Owned: one level up, never beyond the row's maxLevel. Not owned: owned at level 2. Written
  // at once. An owned item missing from its table is left as it is (error line).
  static void EquipLevelUp(EquipType type, const std::string& id);
  // Gold for the next level: extraDiscount * the level formula over upg_a/_b at the owned
  // level (1 when not owned), half to even; 0 with an error line when the row is missing.
  static int GetEquipLevelUpCost(EquipType type, const std::string& id);
  // Wears the item in the slot (ownership is not checked), written at once.
  static void SetCurEquip(EquipType type, const std::string& id);

  // The top bar registers itself while it exists; `owner` is its component.
  static void SetTopBar(engine::Component& owner, TopBarRefresh& bar);
  static void ClearTopBar(const TopBarRefresh& bar);
  // The registered top bar, or one that does nothing when none is there.
  static TopBarRefresh& TopBar();
};
