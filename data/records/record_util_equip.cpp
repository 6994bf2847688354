// Owned equipment per slot, its levels and the equipped set.
#include <optional>
#include <string>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/records/loaded_records.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "data/rules/level_formula.hpp"

namespace {

// What the level rules read from an item's row, whichever slot's table holds it.
struct LevelRule {
  // The cap itself is a level the item can have: an owned level equal to it already counts as at
  // the maximum.
  int maxLevel = 0;
  // The row's two parameters for the level formula, kept as integers and turned into floats only
  // at the call.
  int upg_a = 0;
  int upg_b = 0;
};

// The three tables have their own row types but share these field names, so one template copies
// any of them into a LevelRule.
template <class Table>
std::optional<LevelRule> RuleOf(const std::string& id) {
  const Table* row = Table::Tem(id);
  if (!row) return std::nullopt;
  return LevelRule{row->maxLevel, row->upg_a, row->upg_b};
}

// Serves the error line in LevelRuleOf; the "?" answers a number that is no slot.
const char* TableName(EquipType type) {
  switch (type) {
    case EquipType::Arms:
      return "ArmsTemplate";
    case EquipType::Helmet:
      return "HelmetTemplate";
    case EquipType::Armor:
      return "ArmorTemplate";
  }
  return "?";
}

// The row's rule; none, with an error line naming the operation, when the table lacks the id.
std::optional<LevelRule> LevelRuleOf(EquipType type, const std::string& id, const char* operation) {
  // Stays empty for a number that is no slot, so that case ends in the same error line as a
  // missing row.
  std::optional<LevelRule> rule;
  switch (type) {
    case EquipType::Arms:
      rule = RuleOf<ArmsTemplate>(id);
      break;
    case EquipType::Helmet:
      rule = RuleOf<HelmetTemplate>(id);
      break;
    case EquipType::Armor:
      rule = RuleOf<ArmorTemplate>(id);
      break;
  }
  if (!rule)
    ReportRecordError(std::string("RecordUtil: ") + operation + " of item \"" + id + "\", which " + TableName(type) +
                      " lacks");
  return rule;
}

// An EquipType can carry a number outside the three slots, so an operation that dereferences the
// slot's dictionary or uses the number as a key asks here first.
bool IsSlot(EquipType type) {
  return type == EquipType::Arms || type == EquipType::Helmet || type == EquipType::Armor;
}

// Writes the slot's whole dictionary, not just the changed item. The type must be a slot, because
// the dictionary is dereferenced unchecked; both callers return earlier when it is null. Without
// an active world the change stays in memory.
void WriteOwned(PlayerData& player, EquipType type) {
  if (std::optional<SavedValues> saved = SavedValues::Active())
    saved->WriteDict(PlayerData::OwnEquipLevelDictKey(type), *player.OwnEquipLevelDict(type));
}

}  // namespace

bool RecordUtil::CheckHasEquip(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("CheckHasEquip");
  if (!player) return false;
  const OrderedDict<std::string, int>* owned = player->OwnEquipLevelDict(type);
  // A null dictionary means no slot and must be tested before Contains. Before the load the answer
  // is false, unlike the true given for a non-slot.
  return !owned || owned->Contains(id);
}

void RecordUtil::GetNewEquip(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("GetNewEquip");
  if (!player) return;
  OrderedDict<std::string, int>* owned = player->OwnEquipLevelDict(type);
  // Add answers false for an id already there, which keeps the owned level and skips a needless
  // write.
  if (!owned || !owned->Add(id, 1)) return;
  WriteOwned(*player, type);
}

bool RecordUtil::CheckEquipIsMaxLevel(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("CheckEquipIsMaxLevel");
  if (!player) return false;
  const OrderedDict<std::string, int>* owned = player->OwnEquipLevelDict(type);
  // Ownership is settled before the table is asked, so an item not owned answers false without an
  // error line.
  const int* level = owned ? owned->Find(id) : nullptr;
  if (!level) return false;
  const std::optional<LevelRule> rule = LevelRuleOf(type, id, "CheckEquipIsMaxLevel");
  // A level beyond the cap, say 12 with maxLevel 10, also counts as at the cap.
  return !rule || *level >= rule->maxLevel;
}

void RecordUtil::EquipLevelUp(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("EquipLevelUp");
  if (!player) return;
  OrderedDict<std::string, int>* owned = player->OwnEquipLevelDict(type);
  if (!owned) return;
  if (int* level = owned->Find(id)) {
    // With maxLevel 10, level 9 becomes 10 and 10 stays 10, while a level already past the cap,
    // such as 12, is brought down to 10.
    const std::optional<LevelRule> rule = LevelRuleOf(type, id, "EquipLevelUp");
    if (!rule) return;
    *level = *level + 1 >= rule->maxLevel ? rule->maxLevel : *level + 1;
  } else {
    // An item not owned is priced as level 1 by GetEquipLevelUpCost, so the level bought here is
    // 2.
    owned->Add(id, 2);
  }
  WriteOwned(*player, type);
}

int RecordUtil::GetEquipLevelUpCost(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("GetEquipLevelUpCost");
  // The slot check has to come before the dictionary is dereferenced below, since it is null for a
  // non-slot.
  if (!player || !IsSlot(type)) return 0;
  const std::optional<LevelRule> rule = LevelRuleOf(type, id, "GetEquipLevelUpCost");
  if (!rule) return 0;
  const int level = player->OwnEquipLevelDict(type)->GetOr(id, 1);
  const int price = CaculateProperty(level, static_cast<float>(rule->upg_a), static_cast<float>(rule->upg_b));
  // The price is already a whole number when the factor is applied: a price of 25 with a factor of
  // 0.5 gives 12.5, which rounds to the even 12.
  return RoundHalfToEven(State().extraDiscount * static_cast<float>(price));
}

void RecordUtil::SetCurEquip(EquipType type, const std::string& id) {
  PlayerData* player = LoadedPlayerData("SetCurEquip");
  if (!player) return;
  // The equipped set is keyed by the slot's number, so a number that is no slot would otherwise be
  // stored and saved with the real ones.
  if (!IsSlot(type)) {
    ReportRecordError("RecordUtil: SetCurEquip of slot " + std::to_string(static_cast<int>(type)) +
                      ", which is no equipment slot; nothing worn");
    return;
  }
  player->equipSetDict.Set(static_cast<int>(type), id);
  if (std::optional<SavedValues> saved = SavedValues::Active())
    saved->WriteDict(PlayerData::kEquipSetDictKey, player->equipSetDict);
}
