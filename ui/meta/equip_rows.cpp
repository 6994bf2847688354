/*
 * Reads the three equipment tables through one row shape: a switch on the slot picks the table,
 * and the templates below copy its row into an EquipRow. The results are copies, so a caller holds
 * no pointer into a table. The owned level and the worn item come from the player's record
 * instead, with a default when the record or the entry is absent.
 */
#include "ui/meta/equip_rows.hpp"

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

// Table needs no common base, only columns with these names. A column added to EquipRow has to be
// copied here too, or it keeps its default for every slot.
template <class Table>
EquipRow ViewOf(const Table& row) {
  EquipRow v;
  v.key = row.key;
  v.icon = row.icon;
  v.model = row.model;
  v.title = row.title;
  v.desc = row.desc;
  v.rare = row.rare;
  v.maxLevel = row.maxLevel;
  v.hp_a = row.hp_a;
  v.hp_b = row.hp_b;
  v.atk_a = row.atk_a;
  v.atk_b = row.atk_b;
  v.cri_a = row.cri_a;
  v.cri_b = row.cri_b;
  return v;
}

template <class Table>
std::optional<EquipRow> Find(const std::string& id) {
  const Table* row = Table::Tem(id);
  if (!row) return std::nullopt;
  return ViewOf(*row);
}

template <class Table>
std::vector<EquipRow> All() {
  std::vector<EquipRow> rows;
  for (const Table& row : Table::Dic()) rows.push_back(ViewOf(row));
  return rows;
}

}  // namespace

std::optional<EquipRow> FindEquipRow(EquipType type, const std::string& id) {
  switch (type) {
    case EquipType::Arms: return Find<ArmsTemplate>(id);
    case EquipType::Helmet: return Find<HelmetTemplate>(id);
    case EquipType::Armor: return Find<ArmorTemplate>(id);
  }
  return std::nullopt;
}

std::vector<EquipRow> EquipRows(EquipType type) {
  switch (type) {
    case EquipType::Arms: return All<ArmsTemplate>();
    case EquipType::Helmet: return All<HelmetTemplate>();
    case EquipType::Armor: return All<ArmorTemplate>();
  }
  return {};
}

// A missing record, dictionary or entry each passes null along to the default, so a result of 1
// does not tell whether the item is owned.
int OwnedEquipLevel(EquipType type, const std::string& id) {
  PlayerData* player = RecordUtil::playerData();
  const auto* levels = player ? player->OwnEquipLevelDict(type) : nullptr;
  const int* level = levels ? levels->Find(id) : nullptr;
  return level ? *level : 1;
}

std::string WornEquipId(EquipType type) {
  const PlayerData* player = RecordUtil::playerData();
  const std::string* id = player ? player->equipSetDict.Find(static_cast<int>(type)) : nullptr;
  return id ? *id : std::string();
}

EquipStats EquipStatsAt(const EquipRow& row, int level) {
  // EquipStats is filled by position, so the order here must stay hp, atk, cri.
  return {GameHelper::CaculateProperty(level, row.hp_a, row.hp_b), GameHelper::CaculateProperty(level, row.atk_a, row.atk_b),
          GameHelper::CaculateProperty(level, row.cri_a, row.cri_b)};
}

const char* EquipModelFolder(EquipType type) {
  switch (type) {
    case EquipType::Arms: return "Entities/Prefabs/arms/";
    case EquipType::Helmet: return "Entities/Prefabs/Helmet/";
    case EquipType::Armor: return "Entities/Prefabs/Armor/";
  }
  return "";
}
