/*
 * Gives registering and triggering code one shared spelling for each event key, so a mistyped
 * constant fails to compile instead of missing its handler at run time.
 */
#pragma once
// The event bus's keys; each text equals its constant's name.

struct ListenerType {
  // ListenerManager files handlers by this text, so two constants with equal text would share one
  // slot and the second Register would be refused.
  static constexpr const char* DisableAllSkillSlot = "DisableAllSkillSlot";
  static constexpr const char* EnableSkillSlot = "EnableSkillSlot";
  static constexpr const char* UseSkillSlot = "UseSkillSlot";
  static constexpr const char* SkillItemClick = "SkillItemClick";
  static constexpr const char* SkillExhibitionClose = "SkillExhibitionClose";
  static constexpr const char* SkillSelectClose = "SkillSelectClose";
  static constexpr const char* SkillEquiped = "SkillEquiped";
  static constexpr const char* SkillUnlock = "SkillUnlock";
  static constexpr const char* EquipItemClick = "EquipItemClick";
  static constexpr const char* EquipRefresh = "EquipRefresh";
  static constexpr const char* EquipLevelUp = "EquipLevelUp";
  static constexpr const char* EquipSet = "EquipSet";
  static constexpr const char* JumpToDrawPanel = "JumpToDrawPanel";
  static constexpr const char* HideSetting = "HideSetting";
};
