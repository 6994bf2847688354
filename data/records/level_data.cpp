/*
 * Moves the level record between memory and the active world's saved values. Load and the writers
 * each ask for SavedValues anew and do nothing when there is none, so the fields in memory then
 * stand alone. Reset also reaches into the player record, because the hero's saved cell is kept
 * there, and ends in Save so that storage matches the emptied fields.
 */
#include "data/records/level_data.hpp"

#include <limits>
#include <optional>

#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// An empty optional leaves the list in memory alone. On a new LevelData that means an empty list;
// on a later Load of the same object it means the entries gathered so far.
template <class List>
void ReplaceWhenSaved(std::optional<List> read, List& kept) {
  if (read) kept = std::move(*read);
}

}  // namespace

void LevelData::Load() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  totalUseTime = saved->ReadFloat(kTotalUseTimeKey, 0.0f, 0.0f, std::numeric_limits<float>::max());
  killNum = saved->ReadInt(kKillNumKey, 0, 0, kMaxInt);
  treasureOpenNum = saved->ReadInt(kTreasureOpenNumKey, 0, 0, kMaxInt);
  treasureKeyNum = saved->ReadInt(kTreasureKeyNumKey, 0, 0, kMaxInt);
  hasShowStrengthTip = saved->ReadInt(kHasShowStrengthTipKey, 0, 0, 1);
  curGuideState = saved->ReadInt(kCurGuideStateKey, 0, 0, kMaxInt);
  ReplaceWhenSaved(saved->ReadList<std::string>(kDoorOpenListKey), doorOpenList);
  ReplaceWhenSaved(saved->ReadList<std::string>(kDoorKeyListKey), doorKeyList);
  ReplaceWhenSaved(saved->ReadList<std::string>(kDropedDoorKeyListKey), dropedDoorKeyList);
  ReplaceWhenSaved(saved->ReadList<std::string>(kPassStoryListKey), passStoryList);
  ReplaceWhenSaved(saved->ReadDict<int, int>(kPassLevelResultDictKey), passLevelResultDict);
}

void LevelData::Save() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteFloat(kTotalUseTimeKey, totalUseTime);
  saved->WriteInt(kKillNumKey, killNum);
  saved->WriteInt(kTreasureOpenNumKey, treasureOpenNum);
  saved->WriteInt(kTreasureKeyNumKey, treasureKeyNum);
  saved->WriteInt(kHasShowStrengthTipKey, hasShowStrengthTip);
  saved->WriteList(kDoorOpenListKey, doorOpenList);
  saved->WriteList(kDoorKeyListKey, doorKeyList);
  saved->WriteList(kDropedDoorKeyListKey, dropedDoorKeyList);
}

void LevelData::Reset() {
  // The cell and facing belong to PlayerData and have their own writer; the Save at the end does
  // not cover them.
  if (PlayerData* player = RecordUtil::playerData()) {
    player->lastGridPos = {0, 0};
    player->lastFaceDir = FaceDir::Up;
    player->SaveInMapPos();
  } else if (engine::World* world = engine::World::Active()) {
    world->log().Error("LevelData: Reset before the records were loaded; the saved cell is left as it is");
  }
  hasShowStrengthTip = 0;
  totalUseTime = 0;
  killNum = 0;
  treasureOpenNum = 0;
  treasureKeyNum = 0;
  doorOpenList.clear();
  doorKeyList.clear();
  dropedDoorKeyList.clear();
  // Save writes whatever memory holds, so it has to follow the clearing; called earlier it would
  // store the old level's counters again.
  Save();
}

// Writes the one key, without rewriting the counters and lists that Save covers.
void LevelData::SaveLevelUseTime() {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteFloat(kTotalUseTimeKey, totalUseTime);
}

void LevelData::SaveLevelGuideState() {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kCurGuideStateKey, curGuideState);
}
