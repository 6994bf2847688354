#pragma once
// The helmets, one row per item; the key is the item id (the new player's is "1001").
#include <string_view>

#include "data/config/equipment_template.hpp"

struct HelmetTemplate : EquipmentTemplate<HelmetTemplate> {};

template <>
struct TableSchema<HelmetTemplate> {
  static constexpr std::string_view kName = "HelmetTemplate";
  static constexpr auto kColumns = EquipmentColumns<HelmetTemplate>();
};
