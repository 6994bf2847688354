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
};
