#pragma once
// The saved player record: level and experience, the cell and facing stored at the last save
// point, owned skills and the skill chain, owned and equipped equipment. Each field's
// preference key stands beside it; Load reads them all, each Save writes its group.
//
// A new player owns skills 1001-1004 and 1011 at level 1 with the chain 1001-1004 and the idle
// skill 1011, and owns and wears item 1001 in each slot.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/equip_type.hpp"
#include "data/records/face_dir.hpp"
#include "data/records/grid_pos.hpp"
#include "data/records/ordered_dict.hpp"

struct ArmsTemplate;
struct HelmetTemplate;
struct ArmorTemplate;

class PlayerData {
 public:
  static constexpr const char* kLevelKey = "level";
  static constexpr const char* kCurExpKey = "curExp";
  static constexpr const char* kLastGridPosXKey = "lastGridPosX";
  static constexpr const char* kLastGridPosYKey = "lastGridPosY";
  static constexpr const char* kLastFaceDirKey = "lastFaceDir";
  static constexpr const char* kOwnSkillLevelDictKey = "ownSkillLevelDict";
  static constexpr const char* kMainSkillListKey = "mainSkillList";
  static constexpr const char* kIdleSkillIdKey = "idleSkillId";
  static constexpr const char* kOwnArmsLevelDictKey = "ownArmsLevelDict";
  static constexpr const char* kOwnHelmetLevelDictKey = "ownHelmetLevelDict";
  static constexpr const char* kOwnArmorLevelDictKey = "ownArmorLevelDict";
  static constexpr const char* kEquipSetDictKey = "equipSetDict";

  // The new player's skills: the first four make the chain, the last is the idle skill.
  static constexpr std::array<const char*, 5> kDefaultSkillIds = {"1001", "1002", "1003", "1004", "1011"};
  static constexpr const char* kDefaultIdleSkillId = "1011";
  // The new player's item in every slot.
  static constexpr const char* kStarterItemId = "1001";

  int level = 1;
  int curExp = 0;
  GridPos lastGridPos;
  FaceDir lastFaceDir = FaceDir::Up;
  OrderedDict<std::string, int> ownSkillLevelDict;
  std::vector<std::string> mainSkillList;
  // Never loaded or saved; they stay empty.
  std::vector<std::string> subASkillList;
  std::vector<std::string> subBSkillList;
  std::vector<std::string> subCSkillList;
  std::string idleSkillId;
  OrderedDict<std::string, int> ownArmsLevelDict;
  OrderedDict<std::string, int> ownArmorLevelDict;
  OrderedDict<std::string, int> ownHelmetLevelDict;
  OrderedDict<int, std::string> equipSetDict;  // EquipType number -> item id

  // Reads every key of the record from the active world's preferences; an absent (or
  // unreadable) key gives the new player's value.
  void Load();
  void SaveExpAndLevel();
  void SaveInMapPos();
  // Writes the chain and the idle skill, then tells the skill displays (event SkillUnlock).
  void SaveSkillSet();
  void SaveEquipSet();

  // The owned-level dictionary of a slot and its key; null for a number that is no slot.
  OrderedDict<std::string, int>* OwnEquipLevelDict(EquipType type);
  static const char* OwnEquipLevelDictKey(EquipType type);

  // The table row of the item worn in the slot; null when the slot is empty or its id is not
  // in the table (a save from another version of the tables).
  const ArmsTemplate* GetCurEquipArmsTemplate() const;
  const HelmetTemplate* GetCurEquipHelmetTemplate() const;
  const ArmorTemplate* GetCurEquipArmorTemplate() const;
  // The same, falling back (with a log line) to the starter item's row, for the screens that
  // must show a worn item; null only when the table lacks the starter item too.
  const ArmsTemplate* GetCurEquipArmsTemplateOrStarter() const;
  const HelmetTemplate* GetCurEquipHelmetTemplateOrStarter() const;
  const ArmorTemplate* GetCurEquipArmorTemplateOrStarter() const;

 private:
  template <class Table>
  const Table* WornRow(EquipType slot) const;
  template <class Table>
  const Table* WornRowOrStarter(EquipType slot) const;
};
