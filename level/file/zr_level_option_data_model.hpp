#pragma once
// The header record of a level file: version, name, map size and missions.
//
//   version       SInt32    the version times 10000 (10000 is 1.0)
//   levelName     String16
//   mapWidth      SInt32
//   mapHeight     SInt32
//   mission count SInt32    0 or less for none
//   missions      count x (missionId SInt32, count SInt32, data String16)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/file/level_mession_data.hpp"

class DataStream;
class LevelOption;

class ZRLevelOptionDataModel {
 public:
  static constexpr int kVersionFactor = 10000;
  // The smallest mission entry: two SInt32 and an empty String16.
  static constexpr std::int64_t kMinMissionBytes = 4 + 4 + 2;

  float version = 1;
  std::string levelName;
  int mapWidth = 0;
  int mapHeight = 0;
  std::shared_ptr<std::vector<LevelMessionData>> missionList = std::make_shared<std::vector<LevelMessionData>>();

  // False, with the stream's error or the reason in `error`, when the header is cut short or
  // its mission count claims more entries than the bytes left could hold.
  bool deserialize(DataStream& reader, std::string* error = nullptr);
  void serialize(DataStream& writer) const;

  // The header into the scene's LevelOption; the mission list is handed over, not copied.
  void SetLevelOption(LevelOption& lo) const;
  // The reverse, with the version of the last loaded level (MapDataTools::GAME_DATA_VERSION).
  void SetValByLevelOption(const LevelOption& lo);

  // The stored integer of a version, rounded to nearest so that 1.2345 stores 12345.
  static std::int32_t VersionToFixed(float version);
};
