#pragma once
// The weapons, one row per item; the key is the item id (the new player's is "1001").
#include <string_view>

#include "data/config/equipment_template.hpp"

struct ArmsTemplate : EquipmentTemplate<ArmsTemplate> {};

template <>
struct TableSchema<ArmsTemplate> {
  static constexpr std::string_view kName = "ArmsTemplate";
  static constexpr auto kColumns = EquipmentColumns<ArmsTemplate>();
};
