// The in-level counters, treasure keys, door keys and doors, the tutorial step, the stories
// shown and the level results.
#include <algorithm>
#include <optional>
#include <string>

#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"

namespace {

// Linear search by exact text; this check is what keeps the id lists below free of duplicates.
bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Callers change the field first and then pass it here, so without active saved values the change
// still holds in memory.
void WriteInt(const char* key, int value) {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(key, value);
}

void WriteList(const char* key, const std::vector<std::string>& list) {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteList(key, list);
}

}  // namespace

void LevelData::AddKillNum() {
  ++killNum;
  WriteInt(kKillNumKey, killNum);
}

void LevelData::AddTreasureOpenNum() {
  ++treasureOpenNum;
  WriteInt(kTreasureOpenNumKey, treasureOpenNum);
}

// A full holder still rewrites the unchanged number. A loaded count above the cap is not cut down;
// it only stops growing.
void LevelData::GetTreasureKey() {
  if (treasureKeyNum < GameSetting::Instance().treasureKeyMaxNum) ++treasureKeyNum;
  WriteInt(kTreasureKeyNumKey, treasureKeyNum);
}

// The result is the difference in the count, not the number of turns: with a cap of 5, 4 held and
// 3 units, the count goes to 5 and 1 is returned. Zero or negative units grant nothing and return
// 0.
int LevelData::GetTreasureKeys(int units) {
  const int before = treasureKeyNum;
  for (int i = 0; i < units; ++i) GetTreasureKey();
  return treasureKeyNum - before;
}

void LevelData::CostTreasureKey() {
  if (treasureKeyNum > 0) --treasureKeyNum;
  WriteInt(kTreasureKeyNumKey, treasureKeyNum);
  AddTreasureOpenNum();
}

// The two lists part ways once a key is spent: a key gained again after OpenDoor took it goes back
// into the held list, while the dropped list already has it and stays as it is.
void LevelData::GetDoorKey(const std::string& keyId) {
  if (Holds(doorKeyList, keyId)) return;
  doorKeyList.push_back(keyId);
  if (!Holds(dropedDoorKeyList, keyId)) dropedDoorKeyList.push_back(keyId);
  WriteList(kDoorKeyListKey, doorKeyList);
  WriteList(kDropedDoorKeyListKey, dropedDoorKeyList);
}

bool LevelData::CheckHasDoorKey(const std::string& keyId) const { return Holds(doorKeyList, keyId); }

bool LevelData::HasDropedDoorKey(const std::string& keyId) const { return Holds(dropedDoorKeyList, keyId); }

// The door opens even when the key is not held. The dropped list is left alone, so
// HasDropedDoorKey stays true after the key is spent.
void LevelData::OpenDoor(const std::string& doorId, const std::string& keyId) {
  if (!Holds(doorOpenList, doorId)) doorOpenList.push_back(doorId);
  auto key = std::find(doorKeyList.begin(), doorKeyList.end(), keyId);
  // erase must not be given end(), hence the check for a key that is not held.
  if (key != doorKeyList.end()) doorKeyList.erase(key);
  WriteList(kDoorOpenListKey, doorOpenList);
  WriteList(kDoorKeyListKey, doorKeyList);
}

bool LevelData::CheckDoorIsOpen(const std::string& doorId) const { return Holds(doorOpenList, doorId); }

// The log shows the step being left: at 2 it prints "passLevelGuide:2" and the state becomes 3.
// Nothing here stops the count at Finish.
void LevelData::PassLevelGuide() {
  if (engine::World* world = engine::World::Active())
    world->log().Info("passLevelGuide:" + std::to_string(curGuideState));
  ++curGuideState;
}

bool LevelData::CheckStoryPassed(const std::string& storyId) const { return Holds(passStoryList, storyId); }

void LevelData::AddPassStory(const std::string& storyId) {
  if (Holds(passStoryList, storyId)) return;
  passStoryList.push_back(storyId);
  WriteList(kPassStoryListKey, passStoryList);
}

// A stored result of 0 and a level with no entry look the same to the caller.
int LevelData::GetLevelResult(int levelId) const { return passLevelResultDict.GetOr(levelId, 0); }

// The new result replaces the old one even when it is lower, and a replayed level keeps its place
// in the order.
void LevelData::SetLevelResult(int levelId, int result) {
  passLevelResultDict.Set(levelId, result);
  if (std::optional<SavedValues> saved = SavedValues::Active())
    saved->WriteDict(kPassLevelResultDictKey, passLevelResultDict);
}
