/*
 * Declares a main level's settings as a row type and lists its columns, so that table code can
 * read a row without naming its fields. The DropPool cell of the level being loaded then decides
 * which equipment can drop there.
 */
#pragma once
// The main levels; the key is the level id in decimal.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct LevelInfoTemplate : ConfigTable<LevelInfoTemplate> {
  int level = 0;
  // Pool ids separated by ","; GameTempDataManager::GenEquipDropList splits them and looks each
  // one up in the helmet, armor and arms pools.
  std::string DropPool;
  std::string dropTime;
  std::string dropType;
  std::string dropId;
  float maxTime = 0;
  float maxTreasure = 0;
  float maxEnemy = 0;
  std::string bgmId;
  std::string floor;
  int eventRange = 0;
};

template <>
struct TableSchema<LevelInfoTemplate> {
  static constexpr std::string_view kName = "LevelInfoTemplate";
  // The size is written out, so a new column needs the 11 raised as well; a twelfth entry would
  // not compile without it.
  static constexpr std::array<Column<LevelInfoTemplate>, 11> kColumns = {
      TABLE_COLUMN(LevelInfoTemplate, level),
      TABLE_COLUMN(LevelInfoTemplate, DropPool),
      TABLE_COLUMN(LevelInfoTemplate, dropTime, ListOf(',', CellType::Integer, 3, 3)),
      TABLE_COLUMN(LevelInfoTemplate, dropType, ListOf(',', CellType::Integer, 3)),
      TABLE_COLUMN(LevelInfoTemplate, dropId, ListOf(',', CellType::Text, 3)),
      TABLE_COLUMN(LevelInfoTemplate, maxTime),
      TABLE_COLUMN(LevelInfoTemplate, maxTreasure),
      TABLE_COLUMN(LevelInfoTemplate, maxEnemy),
      TABLE_COLUMN(LevelInfoTemplate, bgmId, KeyOf("SoundTemplate")),
      TABLE_COLUMN(LevelInfoTemplate, floor),
      TABLE_COLUMN(LevelInfoTemplate, eventRange)};
};
