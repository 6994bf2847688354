#pragma once
// The editable form of a level, as the level tool reads it from content/levels/level<id>.json
// and writes it back when decompiling. Values are integers throughout: positions, rotations
// and scales are kept exactly as the file stores them (times 1000), so compiling never goes
// through floats.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "level/file/level_file.hpp"
#include "level/file/level_mession_data.hpp"
#include "level/file/map_object_class.hpp"
#include "level/objects/map_object_tails.hpp"

using SourceTail = std::variant<std::monostate, RoadTail, DoorTail, TreasureTail, StoryPointTail, RandomObjTail, EnemyTail>;

struct SourceObject {
  std::string where;  // where it came from, for messages: "objects[3]", "grid row 2 column 5"
  int kind = 0;       // a MapItemType code
  std::string templateId;
  std::string name;
  int objID = 0;
  int instanceID = 0;
  FixedPlacement fixed;
  int parent = 0;  // 0: the level root
  // The class whose tail was read (from the manifest; Plain when the template is unknown).
  MapObjectClass objectClass = MapObjectClass::Plain;
  SourceTail tail;
};

struct LevelSource {
  std::int32_t versionFixed = 10000;  // the version times 10000
  std::string levelName;
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<LevelMessionData> missions;
  std::vector<SourceObject> objects;  // file order: the listed objects, then the grid's tiles
};

// The tail a class carries, with its initial values.
SourceTail DefaultTail(MapObjectClass objectClass);

// The uncompressed level file. Strings are written as they are: check first (the validator
// refuses any longer than 65,535 bytes).
engine::Bytes CompileLevelSource(const LevelSource& source);

// The editable form of a file that was read: compiling it gives the file's bytes again
// (strings that were not valid UTF-8 come back with U+FFFD in place of the bad bytes).
LevelSource SourceFromLevelFile(const LevelFile& level);
