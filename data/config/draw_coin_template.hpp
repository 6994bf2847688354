/*
 * Defines one row type and the schema that ConfigTable parses it by; a text row holds the key and
 * then four cells.
 */
#pragma once
// The gold prizes of the gacha.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct DrawCoinTemplate : ConfigTable<DrawCoinTemplate> {
  int weight = 0;
  int rare = 0;
  int num = 0;
  std::string icon;
};

template <>
struct TableSchema<DrawCoinTemplate> {
  static constexpr std::string_view kName = "DrawCoinTemplate";
  // Array order is cell order: entry 0 reads cell 1, so icon comes from cell 4.
  static constexpr std::array<Column<DrawCoinTemplate>, 4> kColumns = {
      TABLE_COLUMN(DrawCoinTemplate, weight, Weight()), TABLE_COLUMN(DrawCoinTemplate, rare),
      TABLE_COLUMN(DrawCoinTemplate, num), TABLE_COLUMN(DrawCoinTemplate, icon, SpriteOf("UI/Game"))};
};
