/*
 * Answers the validator's questions from the loaded configuration tables, either those of the
 * active world or those of a private world whose table texts come from a directory. The private
 * form sets up its world and text source first, then builds the plain form and forwards each
 * question to it.
 */
#include "level/authoring/table_level_tables.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include "data/config/config_manager.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/main_story_template.hpp"
#include "data/config/treasure_drop_template.hpp"
#include "engine/core/world.hpp"

// The levels go into a set because the question is about a level, not a row's key; rows sharing a
// level collapse into one entry.
ConfigLevelTables::ConfigLevelTables() {
  for (const EnemyTemplate& row : EnemyTemplate::Dic()) enemyLevels_.insert(row.level);
  available_ = !enemyLevels_.empty() && !LevelInfoTemplate::Dic().empty() && !TreasureDropTemplate::Dic().empty() &&
               !MainStoryTemplate::Dic().empty();
}

bool ConfigLevelTables::HasLevel(int levelId) const { return LevelInfoTemplate::Tem(std::to_string(levelId)) != nullptr; }

bool ConfigLevelTables::HasTreasureDrop(std::string_view dropId) const {
  return TreasureDropTemplate::Tem(std::string(dropId)) != nullptr;
}

bool ConfigLevelTables::HasStory(std::string_view storyId) const {
  return MainStoryTemplate::Tem(std::string(storyId)) != nullptr;
}

namespace {

class ToolTables : public LevelTables {
 public:
  explicit ToolTables(const std::filesystem::path& textDir)
      : world_(engine::Services::Desktop(engine::Paths{}), nullptr) {
    world_.log().SetEnabled(false);  // the build log gets the tool's errors, not the game's chatter
    // Captures the path by value, since the stored function is called after the constructor's
    // argument may be gone.
    ConfigManager::SetTextSource([textDir](std::string_view name) -> std::optional<std::string> {
      std::ifstream in(textDir / (std::string(name) + ".txt"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    });
    // Must come last: this constructor reads the tables at once.
    tables_ = std::make_unique<ConfigLevelTables>();
  }

  bool available() const override { return tables_->available(); }
  bool HasLevel(int levelId) const override { return tables_->HasLevel(levelId); }
  bool HasTreasureDrop(std::string_view dropId) const override { return tables_->HasTreasureDrop(dropId); }
  bool HasStory(std::string_view storyId) const override { return tables_->HasStory(storyId); }
  bool HasEnemyOfLevel(int level) const override { return tables_->HasEnemyOfLevel(level); }

 private:
  // Declared before tables_, so the world is built first and destroyed last.
  engine::World world_;
  std::unique_ptr<ConfigLevelTables> tables_;
};

}  // namespace

std::unique_ptr<LevelTables> OpenLevelTables(const std::filesystem::path& textDir) {
  return std::make_unique<ToolTables>(textDir);
}
