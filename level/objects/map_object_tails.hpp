#pragma once
// The record tails of the map-object classes: the fields each class adds to the object
// record, in file order, with their initial values. The classes inherit their tail, so
// `road->triggerName` reads as a field of the road; the level tool writes the same tails.
#include <cstdint>
#include <string>

class DataStream;

struct RoadTail {
  // "checkPoint", "transport", "passLevel", "changeBg", "checkGuide" or empty
  std::string triggerName;
  std::string triggerParam;

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};

struct DoorTail {
  std::string needKeyId;  // the door key that opens it, "02" to "05"

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};

struct TreasureTail {
  std::string dropId;           // key of the chest's drop row
  std::uint16_t isNeedKey = 1;  // non-zero: opening takes a treasure key

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};

struct StoryPointTail {
  std::string storyId;  // key of the story text

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};

// A placeholder becomes an enemy or one of its chests when the level is built.
struct RandomObjTail {
  std::string treasureItemId;  // comma-separated chest template ids
  std::string dropId;          // comma-separated drop ids, one per chest
  std::uint16_t isNeedKey = 1;
  std::string enemyItemId;  // the enemy template id
  int minLevel = 1;
  int maxLevel = 1;
  int fixLevel = 0;
  std::int16_t dropDoorKeyId = 0;

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};

struct EnemyTail {
  int minLevel = 1;  // the level is rolled in minLevel..maxLevel
  int maxLevel = 1;
  int fixLevel = 0;                // above 0: the level of the enemy's stats
  std::int16_t dropDoorKeyId = 0;  // 2 to 5: carries door key "02" to "05"
  int rebornTime = 0;              // seconds from death to respawn, 0 for never

  void WriteTail(DataStream& writer) const;
  void ReadTail(DataStream& reader);
};
