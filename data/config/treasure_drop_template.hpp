/*
 * Declares a chest's loot as a table row: gold as a text, diamonds as an int, five float values
 * and a closing text for notes.
 */
#pragma once
// The loot of a chest; the key is the chest's drop id from the level file.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct TreasureDropTemplate : ConfigTable<TreasureDropTemplate> {
  // Kept as text because the cell is a list of integers joined by '~', such as 10~20, which a
  // reader has to split.
  std::string gold;
  int diamonds = 0;
  float helmet = 0;
  float armor = 0;
  float arms = 0;
  float HP_S = 0;
  float HP_L = 0;
  std::string notes;
};

template <>
struct TableSchema<TreasureDropTemplate> {
  static constexpr std::string_view kName = "TreasureDropTemplate";
  // One entry per field, in field order; the 8 must grow with them.
  static constexpr std::array<Column<TreasureDropTemplate>, 8> kColumns = {
      TABLE_COLUMN(TreasureDropTemplate, gold, ListOf('~', CellType::Integer, 2, 2)),
      TABLE_COLUMN(TreasureDropTemplate, diamonds),
      TABLE_COLUMN(TreasureDropTemplate, helmet),
      TABLE_COLUMN(TreasureDropTemplate, armor),
      TABLE_COLUMN(TreasureDropTemplate, arms),
      TABLE_COLUMN(TreasureDropTemplate, HP_S),
      TABLE_COLUMN(TreasureDropTemplate, HP_L),
      TABLE_COLUMN(TreasureDropTemplate, notes)};
};
