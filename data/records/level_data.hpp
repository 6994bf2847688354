#pragma once
// The saved in-map record: the running counters of the current level (time, kills, chests,
// treasure keys, the out-of-energy offer), its doors and door keys, the tutorial step, the
// stories shown and the result of every level played. Each field's preference key stands
// beside it.
//
// Save writes the counters and the door lists; the tutorial step, the stories and the level
// results are written by their own operations. Reset clears what belongs to one level when
// the hero leaves it.
#include <string>
#include <vector>

#include "data/records/ordered_dict.hpp"

class LevelData {
 public:
  static constexpr const char* kTotalUseTimeKey = "totalUseTime";
  static constexpr const char* kKillNumKey = "killNum";
  static constexpr const char* kTreasureOpenNumKey = "treasureOpenNum";
  static constexpr const char* kTreasureKeyNumKey = "treasureKeyNum";
  static constexpr const char* kHasShowStrengthTipKey = "hasShowStrengthTip";
  static constexpr const char* kDoorOpenListKey = "doorOpenList";
  static constexpr const char* kDoorKeyListKey = "doorKeyList";
  static constexpr const char* kDropedDoorKeyListKey = "dropedDoorKeyList";
  static constexpr const char* kCurGuideStateKey = "curGuideState";
  static constexpr const char* kPassStoryListKey = "passStoryList";
  static constexpr const char* kPassLevelResultDictKey = "passLevelResultDict";

  float totalUseTime = 0;  // seconds
  int killNum = 0;
  int treasureOpenNum = 0;
  int treasureKeyNum = 0;
  int hasShowStrengthTip = 0;  // 1: the out-of-energy video offer was used in this level
  std::vector<std::string> doorOpenList;
  std::vector<std::string> doorKeyList;        // door keys held
  std::vector<std::string> dropedDoorKeyList;  // door keys that ever dropped
  int curGuideState = 0;                       // the tutorial step
  std::vector<std::string> passStoryList;
  OrderedDict<int, int> passLevelResultDict;  // level id -> result

  // Reads the counters (absent: 0) and replaces each list and the results with the saved
  // ones; a list whose key is absent, empty or unreadable keeps what memory holds.
  void Load();
  void Save();
  // The hero left the level: back to no saved cell (written at once), the level's counters
  // and door lists emptied, then Save. Stories, results and the tutorial step stay.
  void Reset();
  void SaveLevelUseTime();
  void SaveLevelGuideState();

  // --- Progress in the level (level_data_progress.cpp); each writes its keys at once
  // unless it says otherwise ---
  void AddKillNum();
  void AddTreasureOpenNum();
  // One treasure key, unless GameSetting.treasureKeyMaxNum are held already (then the key is
  // lost). A gain of several keys grants them one by one through GetTreasureKeys.
  void GetTreasureKey();
  // `units` keys one at a time within the cap; returns how many were kept.
  int GetTreasureKeys(int units);
  // Spends a key when one is held, and counts an opened chest either way.
  void CostTreasureKey();
  // Holds the door key (each id once) and remembers that it dropped.
  void GetDoorKey(const std::string& keyId);
  bool CheckHasDoorKey(const std::string& keyId) const;
  // The key dropped before in this level (its carrier does not drop it again).
  bool HasDropedDoorKey(const std::string& keyId) const;
  // Marks the door open and gives up one held copy of the key.
  void OpenDoor(const std::string& doorId, const std::string& keyId);
  bool CheckDoorIsOpen(const std::string& doorId) const;
  // The next tutorial step, in memory (SaveLevelGuideState writes it).
  void PassLevelGuide();
  bool CheckStoryPassed(const std::string& storyId) const;
  void AddPassStory(const std::string& storyId);
  // The stored result of the level; 0 when none.
  int GetLevelResult(int levelId) const;
  void SetLevelResult(int levelId, int result);
};
