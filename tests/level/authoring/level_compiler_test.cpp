// The level tool's checks and its compile and decompile, run in-process over the fixtures.
#include "level/authoring/level_compiler.hpp"

#include <gtest/gtest.h>

#include "engine/platform/gzip.hpp"
#include "level/authoring/level_tables.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/road.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

using level_test::FakeTables;
using level_test::FixturePath;
using level_test::ReadJsonFile;
using level_test::ShippedManifest;

// Uses the fake tables unless a test passes its own, so the cross-checks against table rows run by
// default.
LevelBuild Compile(const nlohmann::json& json, const LevelTables& tables = FakeTables()) {
  return CompileLevelJson(json, ShippedManifest(), tables);
}

TEST(LevelCompiler, TheSmallFixtureCompilesToTheFileItDescribes) {
  const LevelBuild build = Compile(ReadJsonFile(FixturePath("valid_small.json")));
  // The streamed text is evaluated only when the assertion fails, so front() is not called on the
  // empty error list of a good build.
  ASSERT_TRUE(build.ok()) << build.errors.front();
  EXPECT_TRUE(build.notes.empty());
  engine::Result<LevelFile> level = ReadLevelFile(build.bytes, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  EXPECT_EQ(level->header.levelName, "fixture");
  EXPECT_EQ(level->header.missionList->size(), 1u);
  // 9 listed objects, then a tile for each of the 16 characters but the blank at the door.
  ASSERT_EQ(level->objects.size(), 9u + 15u);
  // The listed objects fill indices 0 to 8, so index 9 is the first tile made from the grid.
  const LevelObjectRecord& firstTile = level->objects[9];
  EXPECT_EQ(firstTile.object->myData->instanceID, 10);  // one above the largest listed id
  EXPECT_EQ(firstTile.object->myData->objID, 10);
  EXPECT_EQ(firstTile.object->parent, 1);
  EXPECT_EQ(firstTile.itemid, "1_1_Water");
  // Grid text runs from the top down while y grows upwards: with four rows of four characters, the
  // first character lands on (0, 3) and the last on (3, 0).
  EXPECT_EQ(firstTile.object->myData->gridPos, (GridPos{0, 3}));  // the first row is the top
  const LevelObjectRecord& exit = level->objects[10];
  ASSERT_NE(exit.As<Road>(), nullptr);
  EXPECT_EQ(exit.As<Road>()->triggerName, "passLevel");
  EXPECT_EQ(exit.object->myData->gridPos, (GridPos{1, 3}));
  const LevelObjectRecord& roadAsGround = level->objects.back();
  // Kind and class are separate: this record is of kind Ground, yet its object is a Road.
  EXPECT_EQ(roadAsGround.itemtype, static_cast<int>(MapItemType::Ground));
  ASSERT_NE(roadAsGround.As<Road>(), nullptr);
  EXPECT_EQ(roadAsGround.object->myData->name, "roadAsGround");
  EXPECT_EQ(roadAsGround.object->myData->gridPos, (GridPos{3, 0}));
  // Instance ids are not indices: id 3 is looked up by value, whatever its place in the list.
  const LevelObjectRecord* hero = level->FindByInstanceId(3);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->object->myData->name, "Player");
  // Scale is stored in thousandths, so 1000 on each axis is the natural size.
  EXPECT_EQ(hero->fixed.scale, (std::array<std::int32_t, 3>{1000, 1000, 1000}));
}

TEST(LevelCompiler, CompileParseAndCompileAgainGiveTheSameBytes) {
  const LevelBuild build = Compile(ReadJsonFile(FixturePath("valid_small.json")));
  ASSERT_TRUE(build.ok());
  engine::Result<LevelFile> level = ReadLevelFile(build.bytes, ShippedManifest());
  ASSERT_TRUE(level.ok());
  // Reading and writing back has to lose nothing, down to the byte; the longer way through the
  // source form below is held to the same result.
  EXPECT_EQ(WriteLevelFile(*level), build.bytes);

  engine::Result<nlohmann::json> source = DecompileLevelFile(engine::Gzip(build.bytes), ShippedManifest());
  ASSERT_TRUE(source.ok()) << source.error();
  const LevelBuild again = Compile(*source);
  ASSERT_TRUE(again.ok()) << again.errors.front();
  EXPECT_EQ(again.bytes, build.bytes);
}

TEST(LevelCompiler, AnOffGridFileDecompilesExactlyAndIsThenRefused) {
  level_test::Bytes file;
  // The nine numbers are position, rotation and scale in thousandths, three each: x is 1.5, the
  // yaw 45 degrees, and the scale is off by a thousandth on two axes. None of them may be rounded
  // on the way out.
  file.PlainHeader().I32(1).RecordHead(0, "1_1_Ground", "g", 1, 1, {1500, 7, 2001, 1, 45000, 0, 999, 1000, 1001}, 0);
  engine::Result<nlohmann::json> source = DecompileLevelFile(engine::Gzip(file.get()), ShippedManifest());
  ASSERT_TRUE(source.ok()) << source.error();
  const nlohmann::json& object = (*source)["objects"][0];
  EXPECT_EQ(object["positionMilli"], nlohmann::json({1500, 7, 2001}));
  EXPECT_EQ(object["rotationMilli"], nlohmann::json({1, 45000, 0}));
  EXPECT_EQ(object["scaleMilli"], nlohmann::json({999, 1000, 1001}));
  const LevelBuild build = Compile(*source);
  EXPECT_FALSE(build.ok());
  EXPECT_TRUE(build.bytes.empty());
}

// The build still succeeds without tables, and the note is the only sign that less was checked.
// With the fake tables, the exit fixture used at the end is refused, because level 20001 has no
// row.
TEST(LevelCompiler, WithoutTablesTheCrossChecksAreSkippedWithANote) {
  const NoLevelTables none;
  const LevelBuild small = Compile(ReadJsonFile(FixturePath("valid_small.json")), none);
  ASSERT_TRUE(small.ok());
  EXPECT_EQ(small.notes, std::vector<std::string>{"tables not available: cross-checks skipped"});
  // A level exit to a level without a row passes when nobody can tell.
  EXPECT_TRUE(Compile(ReadJsonFile(FixturePath("broken_pass_level.json")), none).ok());
}

TEST(LevelCompiler, StringsLongerThanARecordHoldsAreRefused) {
  nlohmann::json json = ReadJsonFile(FixturePath("valid_small.json"));
  // One byte above 65535, the largest length an unsigned 16-bit number can hold. The same text cut
  // to 65535 bytes has to pass further down, which pins the limit from both sides.
  json["levelName"] = std::string(65536, 'a');
  json["objects"][0]["name"] = std::string(70000, 'b');
  const LevelBuild build = Compile(json);
  // Both faults come out of one compile, the level's own before the object's. The assertion also
  // guards the two indexed reads that follow.
  ASSERT_EQ(build.errors.size(), 2u);
  EXPECT_EQ(build.errors[0], "level: \"levelName\" is 65536 bytes long; a record holds at most 65535");
  EXPECT_EQ(build.errors[1], "objects[0] (id 1): \"name\" is 70000 bytes long; a record holds at most 65535");
  json["levelName"] = std::string(65535, 'a');
  json["objects"][0]["name"] = "ok";
  EXPECT_TRUE(Compile(json).ok());
}

TEST(LevelCompiler, ValuesThatAreNotIntegersOrOutOfRangeAreRefused) {
  nlohmann::json json = ReadJsonFile(FixturePath("valid_small.json"));
  json["version"] = 1.5;
  // The range is that of a signed 16-bit number, so 40000 is too large here, though it would fit
  // the unsigned range that isNeedKey is checked against.
  json["objects"][3]["tail"]["dropDoorKeyId"] = 40000;
  json["objects"][5]["tail"]["isNeedKey"] = -1;
  // Cells become thousandths in a signed 32-bit number: 2147483647 / 1000 gives the limit of
  // 2147483, and 3000000 cells would need 3000000000.
  json["objects"][4]["cell"] = {3000000, 0};
  const LevelBuild build = Compile(json);
  const std::vector<std::string> expected{
      "level: \"version\" is not an integer",
      "objects[3] (id 4) tail: \"dropDoorKeyId\" is 40000, outside -32768 to 32767",
      "objects[4] (id 5): \"cell\" holds 3000000, outside -2147483 to 2147483",
      "objects[5] (id 6) tail: \"isNeedKey\" is -1, outside 0 to 65535",
  };
  // Compares the whole list, so order counts and no further error may appear. The errors follow
  // the object index, 3, 4, 5, and not the order of the edits above.
  EXPECT_EQ(build.errors, expected);
}

struct BrokenFixture {
  // The fixture's name without its extension, which the test appends. It also becomes the test's
  // name, so it has to be unique and hold only letters, digits and underscores.
  const char* file;
  // Only a part of the expected error, so an entry may leave out the object's index and id where
  // they don't matter.
  const char* message;
};

class BrokenLevel : public ::testing::TestWithParam<BrokenFixture> {};

TEST_P(BrokenLevel, IsRefusedWithItsMessage) {
  const LevelBuild build = Compile(ReadJsonFile(FixturePath(std::string(GetParam().file) + ".json")));
  ASSERT_FALSE(build.ok());
  EXPECT_TRUE(build.bytes.empty());
  // Searches the whole error list, since one fault in a fixture may bring further errors with it
  // and the expected one need not come first.
  bool found = false;
  for (const std::string& error : build.errors) found = found || error.find(GetParam().message) != std::string::npos;
  EXPECT_TRUE(found) << "got: " << ::testing::PrintToString(build.errors);
}

// Several fixtures sit right beside a limit: '17_1_Rock' asks for 17 cells where 16 is the most,
// and of enemy levels 9 to 12 only 11 is reported, so both ends of the range having a row is not
// enough. Overlap messages name the layer as well as the cell, and the holder is the earlier
// object. A changed wording in the compiler has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenLevel,
    ::testing::Values(
        BrokenFixture{"broken_unknown_template", "objects[4] (id 5): template '1_1_Lava' is not in the manifest"},
        BrokenFixture{"broken_class_kind", "template '1_1_Treasure' is a Treasure, which cannot be placed as kind EnemySpawn"},
        BrokenFixture{"broken_no_hero", "level: no hero (an object of kind Player)"},
        BrokenFixture{"broken_two_heroes", "objects[4] (id 5): a second hero; the first is objects[2] (id 3)"},
        BrokenFixture{"broken_half_cell", "objects[4] (id 5): the position does not stand on a whole cell"},
        BrokenFixture{"broken_float_cell", "objects[4] (id 5): \"cell\" holds a value that is not an integer"},
        BrokenFixture{"broken_yaw", "objects[4] (id 5): the yaw is not a multiple of 90"},
        BrokenFixture{"broken_footprint", "template id '17_1_Rock' gives a footprint outside 1 to 16 cells a side"},
        BrokenFixture{"broken_overlap", "objects[5] (id 6): cell (2, 1) of the ground layer is already held by objects[4] (id 5)"},
        BrokenFixture{"broken_footprint_overlap", "objects[5] (id 6): cell (2, 0) of the ground layer is already held by objects[4] (id 5)"},
        BrokenFixture{"broken_enemy_on_hero", "cell (1, 1) of the game layer is already held by objects[2] (id 3)"},
        BrokenFixture{"broken_duplicate_id", "objects[4] (id 4): instance id 4 is already used by objects[3] (id 4)"},
        BrokenFixture{"broken_parent_later", "objects[4] (id 5): parent 9 is not an earlier object"},
        BrokenFixture{"broken_transport_param", "transport parameter '30' is not \"chance_level\""},
        BrokenFixture{"broken_pass_level", "passLevel leads to level 20001, which has no row in LevelInfoTemplate"},
        BrokenFixture{"broken_change_bg", "changeBg parameter '1-2' is not \"a_b\""},
        BrokenFixture{"broken_save_at_origin", "a save or transport point on cell (0, 0)"},
        BrokenFixture{"broken_unknown_trigger", "unknown trigger 'teleport'"},
        BrokenFixture{"broken_tail_field", "objects[4] (id 5) tail: unknown field \"triggerNmae\""},
        BrokenFixture{"broken_placeholder_lists", "the placeholder lists 2 chests but 1 drops"},
        BrokenFixture{"broken_placeholder_empty", "the placeholder lists no chest"},
        BrokenFixture{"broken_drop_id", "drop '77' has no row in TreasureDropTemplate"},
        BrokenFixture{"broken_story_id", "story '999' has no row in MainStoryTemplate"},
        BrokenFixture{"broken_enemy_levels", "enemy level 11 (of 9 to 12) has no row in EnemyTemplate"},
        BrokenFixture{"broken_door_key", "door key \"03\" is not obtainable: no enemy of the level carries it"},
        BrokenFixture{"broken_key_behind_door", "its key \"02\" cannot be got before the door"},
        BrokenFixture{"broken_grid_legend", "grid row 0 column 1: 'x' is not in the legend"},
        BrokenFixture{"broken_no_layers", "level: 0 GroundLayer containers, not one"}),
    [](const ::testing::TestParamInfo<BrokenFixture>& p) { return std::string(p.param.file); });

}  // namespace
