// Every shipped level files into the two grid layers without a refusal, and the hero starts
// on a tile with the view around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/testing/driver.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/footprint.hpp"
#include "level/manager/level_manager.hpp"
#include "level/map_item_type.hpp"
#include "tests/level/level_test_support.hpp"

namespace {

using level_test::ShippedLevelIds;

// Files the objects of one level straight into the manager's grid, without starting the scene, and
// then compares the ground layer with what was filed. The log is captured from before the level is
// read, so a complaint from reading or filing fails the test too.
class ShippedLevelGrid : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelGrid, FilesIntoTheLayersWithoutARefusal) {
  engine::testing::Driver d;
  engine::LogCapture log(d.world().log());
  std::optional<LevelFile> level = MapDataTools::LoadLevelFile(GetParam());
  ASSERT_TRUE(level.has_value()) << "built into the content root";
  LevelManager* manager = LevelManager::Instance();

  const ZRBaseObject* hero = nullptr;
  std::size_t groundCells = 0;
  for (const LevelObjectRecord& record : level->objects) {
    ZRBaseObject* obj = record.object.get();
    // The tile check at the end reads itemtype from the object, so the record's value has to be on
    // it by then.
    obj->itemtype = record.itemtype;
    obj->itemid = record.itemid;
    if (record.itemtype == static_cast<int>(MapItemType::Player)) hero = obj;
    const GridPos key = KeyCellOf(obj->myData->Position());
    manager->FileObjectByKind(obj, key);
    if (LevelManager::IsGroundLayerType(record.itemtype)) {
      groundCells += obj->areaPosList.size();
      EXPECT_EQ(manager->GetZRObjectFromGroundLayer(key.x, key.y), obj) << obj->myData->Name();
    }
  }
  for (const engine::LogLine& line : log.lines())
    if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;
  // Holds only if no two ground objects claim the same cell: a 2 by 2 piece laid over a single
  // tile would count 5 cells but fill 4.
  EXPECT_EQ(manager->groundLayerObjDic.size(), groundCells);
  // Stays null when the level has no Player record, and the lines below dereference it.
  ASSERT_NE(hero, nullptr);
  const GridPos start = KeyCellOf(hero->myData->Position());
  const ZRBaseObject* tile = manager->GetZRObjectFromGroundLayer(start.x, start.y);
  ASSERT_NE(tile, nullptr) << "the hero starts on a tile";
  EXPECT_EQ(tile->itemtype, static_cast<int>(MapItemType::Road));
  EXPECT_EQ(manager->GetZRObjectFromGameLayer(start.x, start.y), nullptr) << "the hero is not filed by kind";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelGrid, ::testing::ValuesIn(ShippedLevelIds()),
                         [](const auto& param) { return "level" + std::to_string(param.param); });

}  // namespace
