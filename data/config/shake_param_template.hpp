/*
 * Holds the three numbers of a camera shake as a table row; PlayerSkillTemplate points at such a
 * row through shakeTem instead of holding the numbers itself.
 */
#pragma once
// Camera shakes, reached through the skill tables' reference columns.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct ShakeParamTemplate : ConfigTable<ShakeParamTemplate> {
  float time = 0;
  float strength = 0;
  // An integer, unlike the two floats above, so it cannot hold a fraction.
  int vibrato = 0;
};

template <>
struct TableSchema<ShakeParamTemplate> {
  static constexpr std::string_view kName = "ShakeParamTemplate";
  static constexpr std::array<Column<ShakeParamTemplate>, 3> kColumns = {TABLE_COLUMN(ShakeParamTemplate, time),
                                                                         TABLE_COLUMN(ShakeParamTemplate, strength),
                                                                         TABLE_COLUMN(ShakeParamTemplate, vibrato)};
};
