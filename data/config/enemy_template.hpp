/*
 * Describes an enemy kind per row and ties it to the other tables in two ways. The loot and stat
 * rows are held as pointers, resolved while this table is parsed, whereas skills and music stay as
 * key texts that the reader of the row looks up. Both pointed-to tables may therefore be parsed in
 * the middle of this one.
 */
#pragma once
// The enemy kinds; the key is the template id a level file names.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/config_table.hpp"
#include "data/config/enemy_drop_template.hpp"
#include "data/config/enemy_prop_template.hpp"

struct EnemyTemplate : ConfigTable<EnemyTemplate> {
  int level = 0;
  std::string model;
  std::string icon;
  std::string name;
  std::string desc;
  std::string skillA;
  std::string skillB;
  std::string skillC;
  // This and the next two members keep a comma-separated list as one string; the schema names the
  // element type, but the row holds no numbers.
  std::string atkInterval;
  std::string beHits;
  std::string Hplevels;
  int idleType = 0;
  // Null when the drop table has no row under the cell's key, as Tem returns null then.
  const EnemyDropTemplate* dropTem = nullptr;
  std::vector<const EnemyDropTemplate*> dropTemList;
  std::string beHitSound;
  std::string beHitEff1;
  std::string beHitEff2;
  const EnemyPropTemplate* propTem = nullptr;
  std::vector<const EnemyPropTemplate*> propTemList;
  int cameraPos = 0;
  std::string bgmId;
};

template <>
struct TableSchema<EnemyTemplate> {
  static constexpr std::string_view kName = "EnemyTemplate";
  // A row needs 20 cells, the key and these 19; dropTem is cell 13 and propTem cell 17.
  static constexpr std::array<Column<EnemyTemplate>, 19> kColumns = {
      TABLE_COLUMN(EnemyTemplate, level),
      TABLE_COLUMN(EnemyTemplate, model),
      TABLE_COLUMN(EnemyTemplate, icon),
      TABLE_COLUMN(EnemyTemplate, name),
      TABLE_COLUMN(EnemyTemplate, desc),
      TABLE_COLUMN(EnemyTemplate, skillA, KeysOf("EnemySkillTemplate")),
      TABLE_COLUMN(EnemyTemplate, skillB, KeysOf("EnemySkillTemplate")),
      TABLE_COLUMN(EnemyTemplate, skillC, KeysOf("EnemySkillTemplate")),
      TABLE_COLUMN(EnemyTemplate, atkInterval, ListOf(',', CellType::Real, 1)),
      TABLE_COLUMN(EnemyTemplate, beHits, ListOf(',', CellType::Integer, 1)),
      TABLE_COLUMN(EnemyTemplate, Hplevels, ListOf(',', CellType::Real, 1)),
      TABLE_COLUMN(EnemyTemplate, idleType),
      TABLE_REFERENCE(EnemyTemplate, dropTem),
      TABLE_COLUMN(EnemyTemplate, beHitSound),
      TABLE_COLUMN(EnemyTemplate, beHitEff1),
      TABLE_COLUMN(EnemyTemplate, beHitEff2),
      TABLE_REFERENCE(EnemyTemplate, propTem),
      TABLE_COLUMN(EnemyTemplate, cameraPos),
      TABLE_COLUMN(EnemyTemplate, bgmId, KeyOf("SoundTemplate"))};
};
