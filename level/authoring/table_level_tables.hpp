#pragma once
// The level validator's questions answered from the configuration tables.
#include <filesystem>
#include <memory>
#include <set>

#include "level/authoring/level_tables.hpp"

// The tables of the active world (as the game loads them: from its resources unless
// ConfigManager has another text source). Unavailable when the level, enemy, drop or story
// table has no row.
class ConfigLevelTables : public LevelTables {
 public:
  ConfigLevelTables();

  bool available() const override { return available_; }
  bool HasLevel(int levelId) const override;
  bool HasTreasureDrop(std::string_view dropId) const override;
  bool HasStory(std::string_view storyId) const override;
  bool HasEnemyOfLevel(int level) const override { return enemyLevels_.count(level) > 0; }

 private:
  bool available_ = false;
  std::set<int> enemyLevels_;
};

// For the level tool, which has no world: the tables whose compiled texts (<TableClass>.txt)
// lie in `textDir`, read in a world of their own that stays the active one while the result
// lives.
std::unique_ptr<LevelTables> OpenLevelTables(const std::filesystem::path& textDir);
