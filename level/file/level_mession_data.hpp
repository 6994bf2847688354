#pragma once
// One mission entry of a level header. Missions are read and kept with the header; nothing in
// the game acts on them.
#include <string>

class DataStream;

struct LevelMessionData {
  int missionId = 0;
  int count = 0;
  std::string data;

  static LevelMessionData deserialize(DataStream& reader);
  void serialize(DataStream& writer) const;

  friend bool operator==(const LevelMessionData&, const LevelMessionData&) = default;
};
