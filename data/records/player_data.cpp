/*
 * Fills the player record from the active world's saved values, writes it back in groups, and
 * finds the table rows of the worn equipment. Load empties each collection before reading it, so a
 * repeated load leaves nothing over from the last one. The three equipment slots share one path: a
 * slot picks its owned-level dictionary and key, and equipSetDict, keyed by the slot's number,
 * gives the id for the row lookup. With no active saved values, Load and the saves return without
 * touching anything.
 */
#include "data/records/player_data.hpp"

#include <limits>
#include <optional>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

constexpr EquipType kSlots[] = {EquipType::Arms, EquipType::Helmet, EquipType::Armor};

// Words for the warning in WornRowOrStarter. The last return serves a number outside the
// enumerators, which a cast can produce.
const char* SlotName(EquipType slot) {
  switch (slot) {
    case EquipType::Arms:
      return "arms";
    case EquipType::Helmet:
      return "helmet";
    case EquipType::Armor:
      return "armor";
  }
  return "?";
}

}  // namespace

void PlayerData::Load() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;

  level = saved->ReadInt(kLevelKey, 1, 1, kMaxInt);
  curExp = saved->ReadInt(kCurExpKey, 0, 0, kMaxInt);
  lastGridPos = {saved->ReadInt(kLastGridPosXKey, 0), saved->ReadInt(kLastGridPosYKey, 0)};
  // The bounds passed are 0 (Up) and 3 (Right), the ends of FaceDir; they must move with the enum
  // if a facing is added after Right.
  lastFaceDir = static_cast<FaceDir>(saved->ReadInt(kLastFaceDirKey, static_cast<int>(FaceDir::Up),
                                                    static_cast<int>(FaceDir::Up), static_cast<int>(FaceDir::Right)));

  // Cleared first because Add refuses a key that is already there: without this, a second load
  // that falls to the defaults would keep old levels, such as 1001 at level 5 instead of 1.
  ownSkillLevelDict.Clear();
  if (auto read = saved->ReadDict<std::string, int>(kOwnSkillLevelDictKey)) {
    ownSkillLevelDict = std::move(*read);
  } else {
    for (const char* id : kDefaultSkillIds) ownSkillLevelDict.Add(id, 1);
  }

  mainSkillList.clear();
  if (auto read = saved->ReadList<std::string>(kMainSkillListKey)) {
    mainSkillList = std::move(*read);
  } else {
    // Indexes 0 to 3 give 1001 to 1004; index 4 is the idle skill 1011 and stays out of the chain.
    for (std::size_t i = 0; i < 4; ++i) mainSkillList.emplace_back(kDefaultSkillIds[i]);
  }

  idleSkillId = saved->ReadText(kIdleSkillIdKey, kDefaultIdleSkillId);

  for (EquipType slot : kSlots) {
    // Dereferenced without a check because kSlots holds only slots that OwnEquipLevelDict knows. A
    // slot added to kSlots needs a case there and in OwnEquipLevelDictKey too.
    OrderedDict<std::string, int>& owned = *OwnEquipLevelDict(slot);
    owned.Clear();
    if (auto read = saved->ReadDict<std::string, int>(OwnEquipLevelDictKey(slot)))
      owned = std::move(*read);
    else
      owned.Add(kStarterItemId, 1);
  }

  equipSetDict.Clear();
  if (auto read = saved->ReadDict<int, std::string>(kEquipSetDictKey)) {
    equipSetDict = std::move(*read);
  } else {
    for (EquipType slot : kSlots) equipSetDict.Add(static_cast<int>(slot), kStarterItemId);
  }
}

void PlayerData::SaveExpAndLevel() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteInt(kLevelKey, level);
  saved->WriteInt(kCurExpKey, curExp);
}

void PlayerData::SaveInMapPos() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteInt(kLastGridPosXKey, lastGridPos.x);
  saved->WriteInt(kLastGridPosYKey, lastGridPos.y);
  saved->WriteInt(kLastFaceDirKey, static_cast<int>(lastFaceDir));
}

// The event goes out after both writes. Without active saved values the method returns early and
// sends no event, even though the lists in memory may have changed. The owned skill levels are not
// part of this group.
void PlayerData::SaveSkillSet() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteList(kMainSkillListKey, mainSkillList);
  saved->WriteText(kIdleSkillIdKey, idleSkillId);
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::SkillUnlock);
}

void PlayerData::SaveEquipSet() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteDict(kOwnArmsLevelDictKey, ownArmsLevelDict);
  saved->WriteDict(kOwnHelmetLevelDictKey, ownHelmetLevelDict);
  saved->WriteDict(kOwnArmorLevelDictKey, ownArmorLevelDict);
  saved->WriteDict(kEquipSetDictKey, equipSetDict);
}

OrderedDict<std::string, int>* PlayerData::OwnEquipLevelDict(EquipType type) {
  switch (type) {
    case EquipType::Arms:
      return &ownArmsLevelDict;
    case EquipType::Helmet:
      return &ownHelmetLevelDict;
    case EquipType::Armor:
      return &ownArmorLevelDict;
  }
  return nullptr;
}

const char* PlayerData::OwnEquipLevelDictKey(EquipType type) {
  switch (type) {
    case EquipType::Arms:
      return kOwnArmsLevelDictKey;
    case EquipType::Helmet:
      return kOwnHelmetLevelDictKey;
    case EquipType::Armor:
      return kOwnArmorLevelDictKey;
  }
  return nullptr;
}

// Two lookups can miss: the slot in equipSetDict and the id in the table. Both end in null, and
// WornRowOrStarter tells them apart for its warning.
template <class Table>
const Table* PlayerData::WornRow(EquipType slot) const {
  const std::string* id = equipSetDict.Find(static_cast<int>(slot));
  return id ? Table::Tem(*id) : nullptr;
}

template <class Table>
const Table* PlayerData::WornRowOrStarter(EquipType slot) const {
  if (const Table* row = WornRow<Table>(slot)) return row;
  if (engine::World* world = engine::World::Active()) {
    // Looked up again only to word the message: no id gives "slot is empty", an id without a row
    // is quoted with the table's name. The warning repeats on each call until the slot holds a
    // known id; equipSetDict itself is not corrected.
    const std::string* id = equipSetDict.Find(static_cast<int>(slot));
    world->log().Warning(
        std::string("PlayerData: the worn ") + SlotName(slot) + " " +
        (id ? "\"" + *id + "\" is not in " + std::string(TableSchema<Table>::kName) : "slot is empty") +
        "; showing the starter item " + kStarterItemId);
  }
  return Table::Tem(kStarterItemId);
}

const ArmsTemplate* PlayerData::GetCurEquipArmsTemplate() const { return WornRow<ArmsTemplate>(EquipType::Arms); }
const HelmetTemplate* PlayerData::GetCurEquipHelmetTemplate() const {
  return WornRow<HelmetTemplate>(EquipType::Helmet);
}
const ArmorTemplate* PlayerData::GetCurEquipArmorTemplate() const { return WornRow<ArmorTemplate>(EquipType::Armor); }

const ArmsTemplate* PlayerData::GetCurEquipArmsTemplateOrStarter() const {
  return WornRowOrStarter<ArmsTemplate>(EquipType::Arms);
}
const HelmetTemplate* PlayerData::GetCurEquipHelmetTemplateOrStarter() const {
  return WornRowOrStarter<HelmetTemplate>(EquipType::Helmet);
}
const ArmorTemplate* PlayerData::GetCurEquipArmorTemplateOrStarter() const {
  return WornRowOrStarter<ArmorTemplate>(EquipType::Armor);
}
