/*
 * Declares a shop offer as a table row of numbers and texts, with its icon column tied to
 * "UI/game".
 */
#pragma once
// The shop's offers, one row per offer.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct ShopTemplate : ConfigTable<ShopTemplate> {
  int type = 0;
  int number = 0;
  int buy_type = 0;
  // A float, while number is an int, so a cost may have a fraction.
  float cost_number = 0;
  std::string ico_Name;
  std::string describe;
  // A text column of its own, separate from the row's key.
  std::string ShopID;
};

template <>
struct TableSchema<ShopTemplate> {
  static constexpr std::string_view kName = "ShopTemplate";
  static constexpr std::array<Column<ShopTemplate>, 7> kColumns = {
      TABLE_COLUMN(ShopTemplate, type),
      TABLE_COLUMN(ShopTemplate, number),
      TABLE_COLUMN(ShopTemplate, buy_type),
      TABLE_COLUMN(ShopTemplate, cost_number),
      TABLE_COLUMN(ShopTemplate, ico_Name, SpriteOf("UI/game")),
      TABLE_COLUMN(ShopTemplate, describe),
      TABLE_COLUMN(ShopTemplate, ShopID)};
};
