#pragma once
// The armors, one row per item; the key is the item id (the new player's is "1001").
#include <string_view>

#include "data/config/equipment_template.hpp"

struct ArmorTemplate : EquipmentTemplate<ArmorTemplate> {};

template <>
struct TableSchema<ArmorTemplate> {
  static constexpr std::string_view kName = "ArmorTemplate";
  static constexpr auto kColumns = EquipmentColumns<ArmorTemplate>();
};
