/*
 * Declares a row of two float values per key, with the schema that lets table code read them back
 * without knowing the type.
 */
#pragma once
// The hero's level-formula pairs: rows "hp", "atk", "cri" and "exp".
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct PlayerBaseTemplate : ConfigTable<PlayerBaseTemplate> {
  float value_a = 0;
  float value_b = 0;
};

template <>
struct TableSchema<PlayerBaseTemplate> {
  static constexpr std::string_view kName = "PlayerBaseTemplate";
  // RowValues returns the values in this order, value_a at index 0.
  static constexpr std::array<Column<PlayerBaseTemplate>, 2> kColumns = {TABLE_COLUMN(PlayerBaseTemplate, value_a),
                                                                         TABLE_COLUMN(PlayerBaseTemplate, value_b)};
};
