// Golden level files built byte by byte, one record per tail class, read to exact fields and
// written back to the same bytes.
#include <functional>
#include <typeinfo>

#include <gtest/gtest.h>

#include "combat/enemy.hpp"
#include "framework/io/data_stream.hpp"
#include "level/authoring/level_source.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/objects/door.hpp"
#include "level/objects/plain_map_objects.hpp"
#include "level/objects/random_obj.hpp"
#include "level/objects/road.hpp"
#include "level/objects/story_point.hpp"
#include "level/objects/treasure.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

using level_test::Bytes;
using level_test::ShippedManifest;

// One row of the table below: the bytes of a record's class-specific tail and what must come out
// of reading them. GoldenFile turns a row into a whole file; the GoldenRecord test reads it,
// compares the fields that all classes share and leaves the tail to the row's check.
struct GoldenCase {
  const char* name;
  int kind;
  const char* templateId;
  // The class expected from templateId alone. It is listed apart from kind because the two can
  // differ: kind 0 appears with a Road template and with a Water template.
  MapObjectClass objectClass;
  Bytes tail;
  // Returns void so that the lambdas can use ASSERT macros. A failed ASSERT leaves only the
  // lambda, and the test goes on to the As and write-back checks.
  std::function<void(const LevelObjectRecord&)> check;
};

// The header (19 bytes) and the object count before the first record.
constexpr std::size_t kBeforeFirstRecord = 19 + 4;

// One record at (2.7, 0.25, -1.5), yaw 90, scale (1, 2, 0.5), parent 7, then the tail.
engine::Bytes GoldenFile(const GoldenCase& c) {
  Bytes file;
  file.PlainHeader().I32(1);
  // The nine placement integers are thousandths: three for position, three for rotation in
  // degrees, three for scale. So 2700 reads as 2.7, 90000 as 90 degrees and 500 as 0.5.
  file.RecordHead(c.kind, c.templateId, "obj", 42, 9, {2700, 250, -1500, 0, 90000, 0, 1000, 2000, 500}, 7);
  file.Raw(c.tail);
  return file;
}

class GoldenRecord : public ::testing::TestWithParam<GoldenCase> {};

// Checks the values on the record, on the component made from it and as the stored integers, then
// writes the level back by two routes, which must both give the bytes that were read.
TEST_P(GoldenRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  const GoldenCase& c = GetParam();
  const engine::Bytes bytes = GoldenFile(c);
  engine::Result<LevelFile> level = ReadLevelFile(bytes, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  ASSERT_EQ(level->objects.size(), 1u);
  const LevelObjectRecord& record = level->objects[0];
  EXPECT_EQ(record.itemtype, c.kind);
  EXPECT_EQ(record.itemid, c.templateId);
  EXPECT_EQ(record.objectClass, c.objectClass);
  const ZRBaseObject& object = *record.object;
  EXPECT_EQ(object.itemtype, c.kind);
  EXPECT_EQ(object.itemid, c.templateId);
  const ZRBaseObjectData& data = *object.myData;
  EXPECT_EQ(data.name, "obj");
  EXPECT_EQ(data.objID, 42);
  EXPECT_EQ(data.instanceID, 9);
  EXPECT_EQ(data.position.x, 2.7f);
  EXPECT_EQ(data.position.y, 0.25f);
  EXPECT_EQ(data.position.z, -1.5f);
  // The cell comes from x and z and leaves out the height. Rounding down would put z = -1.5 in
  // cell -2, not -1.
  EXPECT_EQ(data.gridPos, (GridPos{2, -1}));  // truncated toward zero
  EXPECT_EQ(data.rotation.x, 0.0f);
  EXPECT_EQ(data.rotation.y, 90.0f);
  EXPECT_EQ(data.scale.x, 1.0f);
  EXPECT_EQ(data.scale.y, 2.0f);
  EXPECT_EQ(data.scale.z, 0.5f);
  EXPECT_EQ(object.parent, 7);
  EXPECT_EQ(record.fixed.position, (std::array<std::int32_t, 3>{2700, 250, -1500}));
  EXPECT_EQ(record.fixed.scale, (std::array<std::int32_t, 3>{1000, 2000, 500}));
  // The body starts after the kind (4 bytes) and the template id (a 2-byte length and its text).
  // For the Door row that leaves 57 bytes: 5 for the name, 8 for the two ids, 36 for the
  // placement, 4 for the parent and 4 for the tail.
  EXPECT_EQ(record.body.size(), bytes.size() - kBeforeFirstRecord - 4 - 2 - std::string_view(c.templateId).size());
  c.check(record);
  // Only the record's own class answers As.
  const std::pair<MapObjectClass, bool> answers[] = {
      {MapObjectClass::Road, record.As<Road>() != nullptr},
      {MapObjectClass::Door, record.As<Door>() != nullptr},
      {MapObjectClass::Treasure, record.As<Treasure>() != nullptr},
      {MapObjectClass::StoryPoint, record.As<StoryPoint>() != nullptr},
      {MapObjectClass::RandomObj, record.As<RandomObj>() != nullptr},
      {MapObjectClass::Enemy, record.As<Enemy>() != nullptr},
      {MapObjectClass::GroundLayer, record.As<GroundLayer>() != nullptr},
      {MapObjectClass::Water, record.As<Water>() != nullptr},
  };
  // The Player row matches none of the eight entries, so for it every As must give null. Each of
  // the other rows must have exactly one hit.
  for (const auto& [objectClass, answered] : answers)
    EXPECT_EQ(answered, objectClass == c.objectClass) << MapObjectClassName(objectClass);

  EXPECT_EQ(WriteLevelFile(*level), bytes);
  // The second route goes through the authoring source and the compiler, so the source form must
  // keep everything the file holds.
  EXPECT_EQ(CompileLevelSource(SourceFromLevelFile(*level)), bytes);
}

// The Bytes calls in a row spell out that class's tail in file order. Widths matter as much as
// order: an Enemy tail is three I32, one I16 and one I32, 18 bytes, and a field read at the wrong
// width would shift those after it.
INSTANTIATE_TEST_SUITE_P(
    EveryTail, GoldenRecord,
    ::testing::Values(
        GoldenCase{"GroundKindWithRoadTemplate", 0, "1_1_Road", MapObjectClass::Road,
                   Bytes().Str("passLevel").Str("10002"),
                   [](const LevelObjectRecord& r) {
                     const Road* road = r.As<Road>();
                     ASSERT_NE(road, nullptr);
                     EXPECT_EQ(road->triggerName, "passLevel");
                     EXPECT_EQ(road->triggerParam, "10002");
                   }},
        GoldenCase{"Road", 1, "1_1_Road", MapObjectClass::Road, Bytes().Str("").Str(""),
                   [](const LevelObjectRecord& r) {
                     ASSERT_NE(r.As<Road>(), nullptr);
                     // An empty text still takes its two length bytes, so this tail is 4 bytes
                     // long, not absent.
                     EXPECT_EQ(r.As<Road>()->triggerName, "");
                   }},
        GoldenCase{"Door", 5, "1_1_Door", MapObjectClass::Door, Bytes().Str("02"),
                   [](const LevelObjectRecord& r) {
                     ASSERT_NE(r.As<Door>(), nullptr);
                     EXPECT_EQ(r.As<Door>()->needKeyId, "02");
                   }},
        GoldenCase{"Treasure", 4, "1_1_Treasure", MapObjectClass::Treasure, Bytes().Str("3").U16(0),
                   [](const LevelObjectRecord& r) {
                     const Treasure* chest = r.As<Treasure>();
                     ASSERT_NE(chest, nullptr);
                     EXPECT_EQ(chest->dropId, "3");
                     EXPECT_EQ(chest->isNeedKey, 0);
                   }},
        GoldenCase{"StoryPoint", 7, "1_1_StoryPoint", MapObjectClass::StoryPoint, Bytes().Str("101"),
                   [](const LevelObjectRecord& r) {
                     ASSERT_NE(r.As<StoryPoint>(), nullptr);
                     EXPECT_EQ(r.As<StoryPoint>()->storyId, "101");
                   }},
        GoldenCase{"RandomObj", 6, "1_1_Random", MapObjectClass::RandomObj,
                   Bytes().Str("1_1_Treasure,1_1_Treasure").Str("1,2").U16(1).Str("1_1_Enemy").I32(2).I32(3).I32(0).I16(4),
                   [](const LevelObjectRecord& r) {
                     const RandomObj* p = r.As<RandomObj>();
                     ASSERT_NE(p, nullptr);
                     // This text and dropId are comma-separated lists, each kept as one text. The
                     // reader wants as many drops as chests, so this row has two of each.
                     EXPECT_EQ(p->treasureItemId, "1_1_Treasure,1_1_Treasure");
                     EXPECT_EQ(p->dropId, "1,2");
                     EXPECT_EQ(p->isNeedKey, 1);
                     EXPECT_EQ(p->enemyItemId, "1_1_Enemy");
                     EXPECT_EQ(p->minLevel, 2);
                     EXPECT_EQ(p->maxLevel, 3);
                     EXPECT_EQ(p->fixLevel, 0);
                     EXPECT_EQ(p->dropDoorKeyId, 4);
                   }},
        GoldenCase{"Enemy", 3, "1_1_Enemy", MapObjectClass::Enemy, Bytes().I32(1).I32(3).I32(10).I16(-2).I32(30),
                   [](const LevelObjectRecord& r) {
                     const Enemy* e = r.As<Enemy>();
                     ASSERT_NE(e, nullptr);
                     EXPECT_EQ(e->minLevel, 1);
                     EXPECT_EQ(e->maxLevel, 3);
                     EXPECT_EQ(e->fixLevel, 10);
                     // The 16-bit field is signed: read as unsigned, the same two bytes would come
                     // out as 65534.
                     EXPECT_EQ(e->dropDoorKeyId, -2);
                     EXPECT_EQ(e->rebornTime, 30);
                     EXPECT_NE(dynamic_cast<const Role*>(e), nullptr);
                   }},
        GoldenCase{"GroundLayerHasNoTail", 1000, "GroundLayer", MapObjectClass::GroundLayer, Bytes(),
                   [](const LevelObjectRecord& r) { EXPECT_NE(r.As<GroundLayer>(), nullptr); }},
        GoldenCase{"WaterAsGround", 0, "1_1_Water", MapObjectClass::Water, Bytes(),
                   [](const LevelObjectRecord& r) { EXPECT_NE(r.As<Water>(), nullptr); }},
        GoldenCase{"PlayerReadsAsPlainObject", 2, "1_1_Player", MapObjectClass::Player, Bytes(),
                   [](const LevelObjectRecord& r) { EXPECT_EQ(typeid(*r.object), typeid(ZRBaseObject)); }}),
    [](const ::testing::TestParamInfo<GoldenCase>& p) { return std::string(p.param.name); });

TEST(LevelFileHeader, VersionIsStoredTimesTenThousand) {
  for (const auto& [stored, version] : {std::pair{12345, 1.2345f}, std::pair{0, 0.0f}, std::pair{10000, 1.0f}}) {
    engine::Result<LevelFile> level =
        ReadLevelFile(Bytes().I32(stored).Str("v").I32(1).I32(2).I32(0).I32(0), ShippedManifest());
    ASSERT_TRUE(level.ok()) << level.error();
    EXPECT_EQ(level->header.version, version);
    EXPECT_EQ(level->storedVersion, stored);
  }
}

TEST(LevelFileHeader, MissionsAndNoObjectsGiveALevelWithOnlyItsHeader) {
  Bytes file;
  // Version 1.0, the name, width 9, height 14, then the count of the two missions that follow. The
  // name is three characters but nine bytes of UTF-8, and the stored length counts bytes.
  file.I32(10000).Str("第一层").I32(9).I32(14).I32(2);
  file.I32(7).I32(3).Str("kill");
  file.I32(8).I32(0).Str("");
  file.I32(0);
  engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  EXPECT_EQ(level->header.levelName, "第一层");
  EXPECT_EQ(level->header.mapWidth, 9);
  EXPECT_EQ(level->header.mapHeight, 14);
  ASSERT_EQ(level->header.missionList->size(), 2u);
  EXPECT_EQ((*level->header.missionList)[0], (LevelMessionData{7, 3, "kill"}));
  EXPECT_EQ((*level->header.missionList)[1], (LevelMessionData{8, 0, ""}));
  EXPECT_TRUE(level->objects.empty());
  EXPECT_EQ(WriteLevelFile(*level), file.get());
}

// A negative count is taken as an empty list and not as a size: -5 missions and -1 objects leave
// nothing more to read, and the file rightly ends there.
TEST(LevelFileHeader, ACountOfZeroOrLessMeansNone) {
  engine::Result<LevelFile> level =
      ReadLevelFile(Bytes().I32(10000).Str("").I32(0).I32(0).I32(-5).I32(-1), ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  EXPECT_TRUE(level->header.missionList->empty());
  EXPECT_TRUE(level->objects.empty());
}

// Two ground tiles, one a road: their tails differ in length, and the record after them
// still reads from the right place.
TEST(LevelFileRecords, TheTemplateClassNotTheKindChoosesTheTail) {
  Bytes file;
  file.PlainHeader().I32(3);
  // This tail takes 14 bytes: 2 + 10 for "checkPoint" and 2 for the empty text. The Ground record
  // after it has no tail, though both are kind 0.
  file.RecordHead(0, "1_1_Road", "a", 1, 1, {0, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0).Str("checkPoint").Str("");
  file.RecordHead(0, "1_1_Ground", "b", 2, 2, {1000, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0);
  // If the Ground record were read with a Road's tail, the first bytes of this record would be
  // taken for its texts and the read would go wrong from here on.
  file.RecordHead(3, "1_1_Enemy", "c", 3, 3, {2000, 0, 0, 0, 180000, 0, 1000, 1000, 1000}, 1)
      .I32(4).I32(5).I32(0).I16(0).I32(0);
  engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  ASSERT_EQ(level->objects.size(), 3u);
  ASSERT_NE(level->objects[0].As<Road>(), nullptr);
  EXPECT_EQ(level->objects[0].As<Road>()->triggerName, "checkPoint");
  EXPECT_NE(level->objects[1].As<Ground>(), nullptr);
  ASSERT_NE(level->objects[2].As<Enemy>(), nullptr);
  EXPECT_EQ(level->objects[2].As<Enemy>()->maxLevel, 5);
  EXPECT_EQ(level->objects[2].object->parent, 1);
  // The lookup gives the address of the record inside objects, not a copy, and null for an id that
  // no record has.
  EXPECT_EQ(level->FindByInstanceId(2), &level->objects[1]);
  EXPECT_EQ(level->FindByInstanceId(99), nullptr);
}

// The component is made once, from the stored record: a change made through it is what every
// later reader sees and what the file writes back, while the stored body stays as read.
TEST(LevelFileRecords, ChangesMadeThroughTheComponentStayAndWriteBack) {
  Bytes file;
  file.PlainHeader().I32(1);
  file.RecordHead(1, "1_1_Road", "road", 5, 6, {3000, 0, 4000, 0, 0, 0, 1000, 1000, 1000}, 0).Str("passLevel").Str("10002");
  engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  const LevelObjectRecord& record = level->objects[0];
  const engine::Bytes bodyAsRead(record.body.begin(), record.body.end());

  // The record is const here, but the component it points to is not, so it can be changed in
  // place.
  auto* road = dynamic_cast<Road*>(record.object.get());
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(record.object.get(), road) << "made once";
  road->triggerParam = "10003";
  // The id goes from 6 to 8 after the read, so FindByInstanceId has to go by the component's
  // present value; an index filled while reading would still say 6.
  road->myData->instanceID = 8;
  EXPECT_EQ(record.As<Road>()->triggerParam, "10003");
  EXPECT_EQ(level->FindByInstanceId(8), &record);
  EXPECT_EQ(engine::Bytes(record.body.begin(), record.body.end()), bodyAsRead);

  Bytes changed;
  changed.PlainHeader().I32(1);
  changed.RecordHead(1, "1_1_Road", "road", 5, 8, {3000, 0, 4000, 0, 0, 0, 1000, 1000, 1000}, 0).Str("passLevel").Str("10003");
  EXPECT_EQ(WriteLevelFile(*level), changed.get());

  // A level moved elsewhere keeps its records' bytes.
  LevelFile moved = std::move(*level);
  EXPECT_EQ(engine::Bytes(moved.objects[0].body.begin(), moved.objects[0].body.end()), bodyAsRead);
  EXPECT_EQ(moved.objects[0].As<Road>()->triggerParam, "10003");
}

// A template id stored with ill-formed UTF-8 reads with U+FFFD in its place, like every text;
// the record keeps that reading, not the stored bytes, wherever the level goes.
TEST(LevelFileRecords, ATemplateIdOfIllFormedBytesReadsReplaced) {
  // The manifest knows the id only in its replaced form, where EF BF BD is U+FFFD in UTF-8. The
  // file stores "g\xFF", so the template is found only if the replacing comes before the lookup.
  TemplateManifest manifest = ShippedManifest();
  MapTemplateInfo odd;
  odd.id = "g\xEF\xBF\xBD";
  odd.objectClass = MapObjectClass::Ground;
  manifest.Add(odd);
  Bytes file;
  file.PlainHeader().I32(2);
  file.RecordHead(0, "g\xFF", "a", 1, 1, {0, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0);
  file.RecordHead(0, "g\xFF", "b", 2, 2, {1000, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0);
  engine::Result<LevelFile> level = ReadLevelFile(file, manifest);
  ASSERT_TRUE(level.ok()) << level.error();
  // The ids are checked after the move, when a record still pointing into storage left behind
  // would show it.
  LevelFile moved = std::move(*level);
  for (const LevelObjectRecord& record : moved.objects) {
    EXPECT_EQ(record.itemid, "g\xEF\xBF\xBD");
    EXPECT_EQ(record.object->itemid, "g\xEF\xBF\xBD");
    EXPECT_EQ(record.objectClass, MapObjectClass::Ground);
  }
  Bytes written;
  written.PlainHeader().I32(2);
  // Each id is now 4 bytes where the file had 2, so the written file is 4 bytes longer than the
  // one read.
  written.RecordHead(0, "g\xEF\xBF\xBD", "a", 1, 1, {0, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0);
  written.RecordHead(0, "g\xEF\xBF\xBD", "b", 2, 2, {1000, 0, 0, 0, 0, 0, 1000, 1000, 1000}, 0);
  EXPECT_EQ(WriteLevelFile(moved), written.get());
}

TEST(LevelFileRecords, TheStoredBodyReadsIntoTheTemplatesOwnComponent) {
  Bytes file;
  file.PlainHeader().I32(1);
  file.RecordHead(4, "1_1_Treasure", "chest", 5, 6, {3000, 0, 4000, 0, 0, 0, 1000, 1000, 1000}, 2).Str("2").U16(1);
  engine::Result<LevelFile> level = ReadLevelFile(file, ShippedManifest());
  ASSERT_TRUE(level.ok()) << level.error();
  engine::Bytes body(level->objects[0].body.begin(), level->objects[0].body.end());
  DataStream stream(body, true);
  // A component made directly, without the manifest: Deserialize takes the shared fields and then
  // the tail from one stream.
  Treasure chest;
  chest.Deserialize(stream);
  EXPECT_TRUE(stream.ok());
  // Ending exactly at the end shows that the component reads as many bytes as the level reader set
  // aside for the record; a skipped field would leave some over.
  EXPECT_EQ(stream.Position(), stream.Length());
  EXPECT_EQ(chest.myData->name, "chest");
  EXPECT_EQ(chest.myData->gridPos, (GridPos{3, 4}));
  EXPECT_EQ(chest.dropId, "2");
  EXPECT_EQ(chest.parent, 2);
}

}  // namespace
