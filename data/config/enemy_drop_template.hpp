/*
 * Pairs a row of loot numbers with the schema that fills it, so ConfigTable can parse and look it
 * up. EnemyTemplate rows hold pointers to these rows.
 */
#pragma once
// The loot of an enemy kind, reached through EnemyTemplate::dropTem.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct EnemyDropTemplate : ConfigTable<EnemyDropTemplate> {
  int exp_a = 0;
  int exp_b = 0;
  int gold = 0;
  int diamonds = 0;
  float helmet = 0;
  float armor = 0;
  float arms = 0;
  float keys = 0;
};

template <>
struct TableSchema<EnemyDropTemplate> {
  static constexpr std::string_view kName = "EnemyDropTemplate";
  // Entry c reads cell c + 1, so a row needs 9 cells and gold is cell 3; cells past the ninth are
  // ignored.
  static constexpr std::array<Column<EnemyDropTemplate>, 8> kColumns = {
      TABLE_COLUMN(EnemyDropTemplate, exp_a),  TABLE_COLUMN(EnemyDropTemplate, exp_b),
      TABLE_COLUMN(EnemyDropTemplate, gold),   TABLE_COLUMN(EnemyDropTemplate, diamonds),
      TABLE_COLUMN(EnemyDropTemplate, helmet), TABLE_COLUMN(EnemyDropTemplate, armor),
      TABLE_COLUMN(EnemyDropTemplate, arms),   TABLE_COLUMN(EnemyDropTemplate, keys)};
};
