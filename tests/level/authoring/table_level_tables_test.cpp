// The validator's table questions over the game's own tables (the built content).
#include "level/authoring/table_level_tables.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace {

TEST(ConfigLevelTables, AnswersFromTheShippedTables) {
  engine::World world;
  const ConfigLevelTables tables;
  ASSERT_TRUE(tables.available());
  EXPECT_TRUE(tables.HasLevel(10002));
  EXPECT_FALSE(tables.HasLevel(9001));  // a special level has no row
  EXPECT_TRUE(tables.HasTreasureDrop("1"));
  EXPECT_FALSE(tables.HasTreasureDrop("77"));
  EXPECT_TRUE(tables.HasStory("101"));
  EXPECT_FALSE(tables.HasStory("999"));
  EXPECT_TRUE(tables.HasEnemyOfLevel(1));
  EXPECT_TRUE(tables.HasEnemyOfLevel(100));  // the boss
  EXPECT_FALSE(tables.HasEnemyOfLevel(11));
}

TEST(ConfigLevelTables, WithoutTablesItIsUnavailable) {
  engine::World world(engine::Services::ForTests(engine::Paths::Under("/nonexistent-gridblade-root")), nullptr);
  world.log().SetEnabled(false);
  EXPECT_FALSE(ConfigLevelTables().available());
}

}  // namespace
