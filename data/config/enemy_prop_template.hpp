/*
 * Pairs a row of paired stat numbers and a name with the schema ConfigTable parses it by.
 * EnemyTemplate rows point at these rows.
 */
#pragma once
// The stat growth of an enemy kind, reached through EnemyTemplate::propTem.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct EnemyPropTemplate : ConfigTable<EnemyPropTemplate> {
  float atk_a = 0;
  float atk_b = 0;
  float cri_a = 0;
  float cri_b = 0;
  float hp_a = 0;
  float hp_b = 0;
  std::string Name;
};

template <>
struct TableSchema<EnemyPropTemplate> {
  static constexpr std::string_view kName = "EnemyPropTemplate";
  // The text needs the key plus these seven cells, in this order: hp_a is cell 5. Swapping two
  // entries swaps the values without any error line.
  static constexpr std::array<Column<EnemyPropTemplate>, 7> kColumns = {
      TABLE_COLUMN(EnemyPropTemplate, atk_a), TABLE_COLUMN(EnemyPropTemplate, atk_b),
      TABLE_COLUMN(EnemyPropTemplate, cri_a), TABLE_COLUMN(EnemyPropTemplate, cri_b),
      TABLE_COLUMN(EnemyPropTemplate, hp_a),  TABLE_COLUMN(EnemyPropTemplate, hp_b),
      TABLE_COLUMN(EnemyPropTemplate, Name)};
};
