// The header record and the scene's LevelOption.
#include "level/file/zr_level_option_data_model.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "framework/io/data_stream.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/level_option.hpp"

namespace {

// Carries a level header between three forms: the record, the scene's LevelOption and a byte
// stream. Plain fields are copied each way, while the mission list is shared, so record and option
// see each other's changes to it. The version is the exception on the way back, as it comes from
// MapDataTools::GAME_DATA_VERSION().
TEST(ZRLevelOptionDataModel, HandsItsMissionListToTheLevelOptionUncopied) {
  engine::World world;
  ZRLevelOptionDataModel header;
  header.version = 1.25f;
  header.levelName = "floor";
  header.mapWidth = 9;
  header.mapHeight = 14;
  header.missionList->push_back({1, 2, "x"});
  LevelOption* option = world.CreateGameObject("LevelOption")->AddComponent<LevelOption>();
  EXPECT_EQ(option->mapWidth, 100);
  header.SetLevelOption(*option);
  EXPECT_EQ(option->version, 1.25f);
  EXPECT_EQ(option->levelName, "floor");
  EXPECT_EQ(option->mapWidth, 9);
  EXPECT_EQ(option->mapHeight, 14);
  // Compares the pointers, not the missions they lead to.
  EXPECT_EQ(option->missionList, header.missionList);

  // Differs from the option's 1.25 so that the check below shows which of the two is taken.
  MapDataTools::GAME_DATA_VERSION() = 2.0f;
  ZRLevelOptionDataModel back;
  back.SetValByLevelOption(*option);
  EXPECT_EQ(back.version, 2.0f);
  EXPECT_EQ(back.levelName, "floor");
  EXPECT_EQ(back.missionList, header.missionList);
}

TEST(ZRLevelOptionDataModel, SerializeWritesTheHeaderAndLogsTheMissionCount) {
  engine::World world;
  engine::LogCapture log(world.log());
  ZRLevelOptionDataModel header;
  header.version = 1.2345f;
  header.missionList->push_back({3, 4, "d"});
  DataStream writer(true);
  header.serialize(writer);
  EXPECT_EQ(log.Count("serialize : 1"), 1);

  engine::Bytes bytes = writer.ToByteArray();
  // The version is stored times 10000 as a big-endian 32-bit integer, 00 00 30 39, so the lowest
  // byte is at index 3.
  EXPECT_EQ(bytes[3], 0x39);  // 12345 = 0x3039
  DataStream reader(bytes, true);
  ZRLevelOptionDataModel read;
  ASSERT_TRUE(read.deserialize(reader));
  EXPECT_EQ(read.version, 1.2345f);
  EXPECT_EQ(*read.missionList, *header.missionList);
}

}  // namespace
