// The grid layers: cells and footprints, filing by kind, and the refusals of a taken cell.
#include <algorithm>

#include "engine/platform/log.hpp"
#include "tests/level/manager/grid_fixture.hpp"

namespace grid_test {
namespace {

using Cells = std::vector<GridPos>;

// A yaw and the exact cells, in order, that a two by one object must hold at that yaw.
struct FootprintCase {
  const char* name;
  float yaw;
  Cells cells;
  // How many times the rotation error must be logged. It is 0 for the yaws that are accepted.
  int rotationErrors;
};

class Footprints : public GridTest, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(Footprints, ATwoByOneRockHoldsTheCellsItsYawLaysOut) {
  const FootprintCase& c = GetParam();
  // Starts before the object is filed, as the rotation errors are logged during filing.
  engine::LogCapture log(d_.world().log());
  // The size is read from the front of the template name: "2_1_" means two cells by one.
  ZRBaseObject* rock = File(MapItemType::Ground, "2_1_Rock", {5, 5}, c.yaw);

  Cells held = rock->areaPosList;
  // The order counts too: the object's own cell comes first, then the one its yaw points to.
  EXPECT_EQ(held, c.cells);
  for (const GridPos cell : c.cells) EXPECT_EQ(manager_->GetZRObjectFromGroundLayer(cell.x, cell.y), rock);
  EXPECT_EQ(log.Count("the object:2_1_Rock rotation is error!"), c.rotationErrors);
}

// The second cell starts at +x and turns clockwise with the yaw: (6, 5) at 0, (5, 4) at 90, (4, 5)
// at 180 and (5, 6) at 270. A yaw of -90 equals 270, and 89.9999 counts as 90. At 45 no cell is
// laid out and the error appears twice.
INSTANTIATE_TEST_SUITE_P(
    ByYaw, Footprints,
    ::testing::Values(FootprintCase{"yaw0", 0, {{5, 5}, {6, 5}}, 0},
                      FootprintCase{"yaw90", 90, {{5, 5}, {5, 4}}, 0},
                      FootprintCase{"yaw180", 180, {{5, 5}, {4, 5}}, 0},
                      FootprintCase{"yaw270", 270, {{5, 5}, {5, 6}}, 0},
                      FootprintCase{"yawMinus90", -90, {{5, 5}, {5, 6}}, 0},
                      FootprintCase{"yawAlmost90", 89.9999f, {{5, 5}, {5, 4}}, 0},
                      FootprintCase{"yaw45", 45, {}, 2}),
    [](const auto& param) { return std::string(param.param.name); });

// A kind with a template, the layer it must be filed in and the number of cells it covers.
struct KindCase {
  const char* name;
  MapItemType kind;
  const char* templateId;
  enum Layer { None, GroundLayer, GameLayer } layer;
  // The size of the footprint by its name. For a kind with layer None the object still ends with
  // an empty cell list.
  int cells;
};

class FilingByKind : public GridTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FilingByKind, EachKindGoesToItsLayerUnderEveryCellItCovers) {
  const KindCase& c = GetParam();
  ZRBaseObject* obj = File(c.kind, c.templateId, {2, 3});

  int inGround = 0;
  int inGame = 0;
  // The scan covers 0 to 5 on both axes, which leaves room around (2, 3) for the largest object in
  // the table, two by two.
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      // Adds 1 for each cell that holds this object, so a missing cell and an extra one both
      // change the total.
      inGround += manager_->GetZRObjectFromGroundLayer(x, y) == obj;
      inGame += manager_->GetZRObjectFromGameLayer(x, y) == obj;
    }
  }
  EXPECT_EQ(inGround, c.layer == KindCase::GroundLayer ? c.cells : 0);
  EXPECT_EQ(inGame, c.layer == KindCase::GameLayer ? c.cells : 0);
  EXPECT_EQ(static_cast<int>(obj->areaPosList.size()), c.layer == KindCase::None ? 0 : c.cells);
}

// The kind alone does not settle the layer. A one-cell hero is not filed at all, while a two-cell
// hero goes into the game layer. The two layer kinds are never filed, whatever size their names
// give.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FilingByKind,
    ::testing::Values(KindCase{"ground", MapItemType::Ground, "1_1_Ground", KindCase::GroundLayer, 1},
                      KindCase{"road", MapItemType::Road, "1_1_Road", KindCase::GroundLayer, 1},
                      KindCase{"door", MapItemType::Door, "1_1_Door", KindCase::GroundLayer, 1},
                      KindCase{"wideGround", MapItemType::Ground, "2_1_Rock", KindCase::GroundLayer, 2},
                      KindCase{"hero", MapItemType::Player, "1_1_Player", KindCase::None, 1},
                      KindCase{"wideHero", MapItemType::Player, "2_1_Player", KindCase::GameLayer, 2},
                      KindCase{"groundLayer", MapItemType::GroundLayer, "GroundLayer", KindCase::None, 1},
                      KindCase{"wideGameLayer", MapItemType::GameLayer, "2_2_GameLayer", KindCase::None, 4},
                      KindCase{"enemy", MapItemType::EnemySpawn, "1_1_Enemy", KindCase::GameLayer, 1},
                      KindCase{"boss", MapItemType::EnemySpawn, "2_2_BossKnight", KindCase::GameLayer, 4},
                      KindCase{"chest", MapItemType::Treasure, "1_1_Treasure", KindCase::GameLayer, 1},
                      KindCase{"story", MapItemType::Story, "1_1_StoryPoint", KindCase::GameLayer, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GridTest, ATakenGroundCellKeepsItsObjectAndTheErrorNamesTheNewcomer) {
  engine::LogCapture log(d_.world().log());
  // Place creates the object without filing it, so the test can choose the order in which the two
  // claim the cell.
  ZRBaseObject* first = Place(MapItemType::Road, "1_1_Road", {1, 2}, 0, "first");
  ZRBaseObject* second = Place(MapItemType::Road, "1_1_Road", {1, 2}, 0, "second");
  manager_->AddZRObjectToGroundLayer(1, 2, first);
  manager_->AddZRObjectToGroundLayer(1, 2, second);

  EXPECT_EQ(manager_->GetZRObjectFromGroundLayer(1, 2), first);
  // The refused object must not keep the cell in its list, or removing it later would clear a cell
  // that belongs to the first.
  EXPECT_TRUE(second->areaPosList.empty());
  // The ground layer's message names the object that was turned away. The game layer's message, in
  // the next test, names the one already there.
  EXPECT_EQ(log.Count("set object:second error! the pos:(1, 2) has already set to groundLayer"), 1);
}

TEST_F(GridTest, ATakenGameCellKeepsItsObjectAndTheErrorNamesTheOneThere) {
  engine::LogCapture log(d_.world().log());
  // The negative x shows that cells are looked up by key and need not start at 0.
  ZRBaseObject* first = Place(MapItemType::EnemySpawn, "1_1_Enemy", {-1, 4}, 0, "first");
  ZRBaseObject* second = Place(MapItemType::Treasure, "1_1_Treasure", {-1, 4}, 0, "second");
  manager_->AddZRObjectToGameLayer(-1, 4, first);
  manager_->AddZRObjectToGameLayer(-1, 4, second);

  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(-1, 4), first);
  EXPECT_TRUE(second->areaPosList.empty());
  EXPECT_EQ(log.Count("the obj:firstat pos:(-1, 4) has already set to gameLayer"), 1);
}

TEST_F(GridTest, RemovingFromTheGameLayerClearsItsCellsWhateverIsFiledThere) {
  ZRBaseObject* boss = File(MapItemType::EnemySpawn, "2_2_BossKnight", {0, 0});
  ZRBaseObject* other = Place(MapItemType::EnemySpawn, "1_1_Enemy", {1, 1});
  // Written straight into the map, because the normal way in would refuse a taken cell.
  manager_->gameLayerObjDic[{1, 1}] = other;  // filed over one of the boss's cells
  // The shown map is filled by hand as well, to check that removal clears it along with the layer.
  manager_->curActiveGameObjDic[{0, 0}] = boss;

  manager_->RemoveZRObjectFromGameLayer(boss);

  EXPECT_TRUE(boss->areaPosList.empty());
  // Removal goes by the object's cell list and does not compare who is stored there. Anything
  // filed over one of those cells is lost with it.
  EXPECT_TRUE(manager_->gameLayerObjDic.empty()) << "the cell filed over is cleared too";
  EXPECT_TRUE(manager_->curActiveGameObjDic.empty());
}

TEST_F(GridTest, RemovingFromTheGroundLayerKeepsTheObjectsCellList) {
  ZRBaseObject* rock = File(MapItemType::Ground, "2_1_Rock", {0, 0});
  manager_->RemoveZRObjectFromGroundLayer(rock);
  EXPECT_TRUE(manager_->groundLayerObjDic.empty());
  // Unlike the game layer's removal, this one leaves areaPosList filled. Code that reads the list
  // afterwards must not take it as proof that the object is still filed.
  EXPECT_EQ(rock->areaPosList.size(), 2u);
}

TEST_F(GridTest, AGroundLayerKindIsGroundRoadOrDoor) {
  std::vector<int> kinds;
  // Tries values on both sides of the accepted ones, including the large ones from 1000 up.
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 1000, 1001})
    if (LevelManager::IsGroundLayerType(type)) kinds.push_back(type);
  EXPECT_EQ(kinds, (std::vector<int>{0, 1, 5}));
}

TEST_F(GridTest, AHostileFootprintIsRefusedWithoutLayingOutCells) {
  engine::LogCapture log(d_.world().log());
  // The sizes in the name would give close to 10^16 cells. The limit has to be checked before the
  // loop that lays them out, or the test would never end.
  ZRBaseObject* obj = File(MapItemType::Ground, "99999999_99999999_Huge", {0, 0});
  EXPECT_TRUE(obj->areaPosList.empty());
  EXPECT_TRUE(manager_->groundLayerObjDic.empty());
  // The accepted range for a side is 1 to 16, and the message states it.
  EXPECT_TRUE(log.Contains("outside 1 to 16"));
}

TEST_F(GridTest, ResetEmptiesTheLayersAndTheShownMaps) {
  Hero({0, 0});
  RoadAt({0, 0});
  File(MapItemType::EnemySpawn, "1_1_Enemy", {0, 1});
  // Fills the shown maps without animation, so that ResetGrid has something to clear.
  manager_->RefreshPlayerAroundObj(4, false);
  // Guards the test itself: if nothing were shown, the checks after the reset would pass without
  // proving anything.
  ASSERT_FALSE(manager_->curActiveGroundObjDic.empty());
  manager_->ResetGrid();
  EXPECT_TRUE(manager_->groundLayerObjDic.empty());
  EXPECT_TRUE(manager_->gameLayerObjDic.empty());
  EXPECT_TRUE(manager_->curActiveGroundObjDic.empty());
  EXPECT_TRUE(manager_->curActiveGameObjDic.empty());
}

}  // namespace
}  // namespace grid_test
