#pragma once
// What the level validator asks of the configuration tables. A source of tables that cannot
// answer says so through available(), and the validator then skips its table cross-checks
// with one note.
#include <string_view>

// The validator's note when the tables cannot answer.
inline constexpr const char* kTablesSkippedNote = "tables not available: cross-checks skipped";

class LevelTables {
 public:
  virtual ~LevelTables() = default;

  virtual bool available() const = 0;
  // The level table has a row for the level (a main level).
  virtual bool HasLevel(int levelId) const = 0;
  virtual bool HasTreasureDrop(std::string_view dropId) const = 0;
  virtual bool HasStory(std::string_view storyId) const = 0;
  // Some enemy row has this enemy level.
  virtual bool HasEnemyOfLevel(int level) const = 0;
};

// No tables at all.
class NoLevelTables : public LevelTables {
 public:
  bool available() const override { return false; }
  bool HasLevel(int) const override { return false; }
  bool HasTreasureDrop(std::string_view) const override { return false; }
  bool HasStory(std::string_view) const override { return false; }
  bool HasEnemyOfLevel(int) const override { return false; }
};
