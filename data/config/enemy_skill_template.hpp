/*
 * Describes one attack per row and links it to a shake row. Parsing this table can parse
 * ShakeParamTemplate on the way, when the first shakeType cell is resolved.
 */
#pragma once
// The enemies' attacks, one row per attack.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/config_table.hpp"
#include "data/config/shake_param_template.hpp"

struct EnemySkillTemplate : ConfigTable<EnemySkillTemplate> {
  std::string animTrigger;
  int atk = 0;
  int type = 0;
  // Points at a row owned by the other table, so it holds only until that table is parsed again.
  const ShakeParamTemplate* shakeType = nullptr;
  std::vector<const ShakeParamTemplate*> shakeTypeList;
  std::string shock;
  float charge = 0;
};

template <>
struct TableSchema<EnemySkillTemplate> {
  static constexpr std::string_view kName = "EnemySkillTemplate";
  // Six entries for seven members: shakeTypeList has no entry of its own.
  static constexpr std::array<Column<EnemySkillTemplate>, 6> kColumns = {
      TABLE_COLUMN(EnemySkillTemplate, animTrigger), TABLE_COLUMN(EnemySkillTemplate, atk),
      TABLE_COLUMN(EnemySkillTemplate, type),        TABLE_REFERENCE(EnemySkillTemplate, shakeType),
      TABLE_COLUMN(EnemySkillTemplate, shock),       TABLE_COLUMN(EnemySkillTemplate, charge)};
};
