// The levels the game ships: each source compiles, and the built files in the content root
// load through the game's own path.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.hpp"
#include "engine/platform/gzip.hpp"
#include "level/authoring/level_compiler.hpp"
#include "level/authoring/table_level_tables.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/map_item_type.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> LevelSources() {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(GRIDBLADE_SOURCE_LEVELS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("level") && entry.path().extension() == ".json") sources.push_back(entry.path());
  }
  return sources;
}

TEST(ShippedLevels, EverySourceCompilesCleanlyAgainstTheShippedTables) {
  engine::World world;
  const ConfigLevelTables tables;
  ASSERT_TRUE(tables.available());
  const std::vector<fs::path> sources = LevelSources();
  ASSERT_FALSE(sources.empty());
  for (const fs::path& source : sources) {
    const LevelBuild build = CompileLevelJson(level_test::ReadJsonFile(source), level_test::ShippedManifest(), tables);
    EXPECT_TRUE(build.ok()) << source << ": " << ::testing::PrintToString(build.errors);
    EXPECT_TRUE(build.notes.empty());
  }
}

TEST(ShippedLevels, TheFirstFloorLoadsFromTheContentRoot) {
  engine::World world;  // the content root beside the test program
  std::optional<LevelFile> level = MapDataTools::LoadLevelFile(10001);
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->header.levelName, "第一层·翠苔林道");
  EXPECT_EQ(level->header.mapWidth, 9);
  int heroes = 0;
  for (const LevelObjectRecord& record : level->objects)
    heroes += record.itemtype == static_cast<int>(MapItemType::Player);
  EXPECT_EQ(heroes, 1);

  // The build's file is the compiled source, byte for byte.
  const LevelBuild build = CompileLevelJson(level_test::ReadJsonFile(fs::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "level10001.json"),
                                            level_test::ShippedManifest(), ConfigLevelTables());
  ASSERT_TRUE(build.ok());
  const std::optional<engine::Bytes> stored = world.resources().ReadStreamingBytes("LevelData/level10001.lmd");
  ASSERT_TRUE(stored.has_value());
  engine::Result<engine::Bytes> inflated = engine::Inflate(*stored);
  ASSERT_TRUE(inflated.ok());
  EXPECT_EQ(*inflated, build.bytes);
}

}  // namespace
