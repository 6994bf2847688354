#pragma once
// The three equipment tables seen through one shape, by slot: the columns the equipment
// screens read, the keys in table order and the owned level.
#include <optional>
#include <string>
#include <vector>

#include "data/records/equip_type.hpp"

struct EquipRow {
  std::string key, icon, model, title, desc;
  int rare = 0;
  int maxLevel = 0;
  float hp_a = 0, hp_b = 0, atk_a = 0, atk_b = 0, cri_a = 0, cri_b = 0;
};

// The three stats of an item at a level, by the level formula.
struct EquipStats {
  int hp = 0, atk = 0, cri = 0;
};

// The row of the slot's table; nothing for an id the table lacks or a number that is no slot.
std::optional<EquipRow> FindEquipRow(EquipType type, const std::string& id);
// Every row of the slot's table, in table order.
std::vector<EquipRow> EquipRows(EquipType type);
// The owned level, or 1 when the item is not owned (or the records are not loaded).
int OwnedEquipLevel(EquipType type, const std::string& id);
// The item in the slot, "" when none is set.
std::string WornEquipId(EquipType type);
EquipStats EquipStatsAt(const EquipRow& row, int level);
// "Entities/Prefabs/arms/", ".../Helmet/" or ".../Armor/": where the display models are.
const char* EquipModelFolder(EquipType type);
