/*
 * Describes a skill row and its columns. The pool builder walks these rows in table order and
 * reads type, slot, unlockType and rare to decide where a skill is filed.
 */
#pragma once
// The hero's skills, one row per skill.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/config_table.hpp"
#include "data/config/shake_param_template.hpp"

struct PlayerSkillTemplate : ConfigTable<PlayerSkillTemplate> {
  std::string icon;
  std::string animTrigger;
  // Selects the prize list: 0, 1 or 2. With another value the skill is in no prize list.
  int rare = 0;
  std::string name;
  std::string desc;
  int atk_a = 0;
  int atk_b = 0;
  // At 1 or more the skill is also a gacha prize; below that it gets its slot entry alone.
  int unlockType = 0;
  int price = 0;
  int type = 0;
  const ShakeParamTemplate* shakeTem = nullptr;
  std::vector<const ShakeParamTemplate*> shakeTemList;
  float duration = 0;
  // Key into skillSlotDict. A negative slot stops the walk of InitTempData, so the order of the
  // rows matters.
  int slot = 0;
  std::string shock;
  std::string forbidden;
  int lvUpCost_a = 0;
  int lvUpCost_b = 0;
  int maxLevel = 0;
};

template <>
struct TableSchema<PlayerSkillTemplate> {
  static constexpr std::string_view kName = "PlayerSkillTemplate";
  // 18 entries for 19 fields: shakeTemList has none of its own.
  static constexpr std::array<Column<PlayerSkillTemplate>, 18> kColumns = {
      TABLE_COLUMN(PlayerSkillTemplate, icon, SpriteOf("UI/Skill")),
      TABLE_COLUMN(PlayerSkillTemplate, animTrigger),
      TABLE_COLUMN(PlayerSkillTemplate, rare),
      TABLE_COLUMN(PlayerSkillTemplate, name),
      TABLE_COLUMN(PlayerSkillTemplate, desc),
      TABLE_COLUMN(PlayerSkillTemplate, atk_a),
      TABLE_COLUMN(PlayerSkillTemplate, atk_b),
      TABLE_COLUMN(PlayerSkillTemplate, unlockType),
      TABLE_COLUMN(PlayerSkillTemplate, price),
      TABLE_COLUMN(PlayerSkillTemplate, type),
      TABLE_REFERENCE(PlayerSkillTemplate, shakeTem),
      TABLE_COLUMN(PlayerSkillTemplate, duration),
      TABLE_COLUMN(PlayerSkillTemplate, slot),
      TABLE_COLUMN(PlayerSkillTemplate, shock),
      TABLE_COLUMN(PlayerSkillTemplate, forbidden),
      TABLE_COLUMN(PlayerSkillTemplate, lvUpCost_a, NonNegative()),
      TABLE_COLUMN(PlayerSkillTemplate, lvUpCost_b, NonNegative()),
      TABLE_COLUMN(PlayerSkillTemplate, maxLevel)};
};
