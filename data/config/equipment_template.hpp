/*
 * Gives the equipment tables one shared set of fields and one shared column list. Each table
 * derives from the template with itself as Self and can use EquipmentColumns for its schema, so a
 * column change reaches all of them.
 */
#pragma once
// The three equipment tables (ArmsTemplate, HelmetTemplate, ArmorTemplate) share their 17
// columns: one row per item of the slot, keyed by the item id.
#include <array>
#include <string>

#include "data/config/config_table.hpp"

// Storage belongs to ConfigTable<Self>, so each table keeps its own text and rows, and equal keys
// in two tables don't clash.
template <class Self>
struct EquipmentTemplate : ConfigTable<Self> {
  float weight = 0;
  std::string icon;
  std::string model;
  int rare = 0;
  std::string title;
  std::string desc;
  int price = 0;
  float atk_a = 0;
  float atk_b = 0;
  float hp_a = 0;
  float hp_b = 0;
  float cri_a = 0;
  float cri_b = 0;
  int maxLevel = 0;
  int upg_a = 0;
  int upg_b = 0;
  std::string DropPool;
};

template <class Row>
constexpr std::array<Column<Row>, 17> EquipmentColumns() {
  // Order must match the text: weight is cell 1 and DropPool cell 17, so a row needs 18 cells.
  return {TABLE_COLUMN(Row, weight, Weight()),
          TABLE_COLUMN(Row, icon, SpriteOf("UI/Equip")),
          TABLE_COLUMN(Row, model),
          TABLE_COLUMN(Row, rare),
          TABLE_COLUMN(Row, title),
          TABLE_COLUMN(Row, desc),
          TABLE_COLUMN(Row, price),
          TABLE_COLUMN(Row, atk_a),
          TABLE_COLUMN(Row, atk_b),
          TABLE_COLUMN(Row, hp_a),
          TABLE_COLUMN(Row, hp_b),
          TABLE_COLUMN(Row, cri_a),
          TABLE_COLUMN(Row, cri_b),
          TABLE_COLUMN(Row, maxLevel),
          TABLE_COLUMN(Row, upg_a, NonNegative()),
          TABLE_COLUMN(Row, upg_b, NonNegative()),
          TABLE_COLUMN(Row, DropPool)};
}
