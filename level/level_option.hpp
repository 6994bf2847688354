#pragma once
// The header of the loaded level, on the scene object "LevelOption" that is the root of every
// loaded level object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "level/file/level_mession_data.hpp"

class LevelOption : public engine::Component {
 public:
  std::string levelName;
  float version = 0;
  int mapHeight = 100;
  int mapWidth = 100;
  // Shared with the header record it came from.
  std::shared_ptr<std::vector<LevelMessionData>> missionList = std::make_shared<std::vector<LevelMessionData>>();
};
