// What the hero sees: the diamond of cells in view, the pop-ins and pop-outs in order of
// distance with their delays, and the group operations of the cameras and fights.
#include <map>

#include "data/config/game_setting.hpp"
#include "engine/anim/animator.hpp"
#include "tests/level/manager/grid_fixture.hpp"

namespace grid_test {
namespace {

// Game seconds from now until each watched object is first switched on, over `seconds`.
std::map<const ZRBaseObject*, double> FirstShown(engine::testing::Driver& d, const std::vector<ZRBaseObject*>& watched,
                                                 float seconds) {
  // An object that never switches on in the given time gets no entry, and at() on it then throws
  // and fails the test.
  std::map<const ZRBaseObject*, double> at;
  const double start = d.world().time().time;
  const auto look = [&] {
    // The first sighting is kept. Later frames do not overwrite it, even if the object is switched
    // off and on again.
    for (const ZRBaseObject* obj : watched)
      if (!at.contains(obj) && obj->gameObject()->activeSelf()) at[obj] = d.world().time().time - start;
  };
  // Looks once before a frame passes, so objects shown by the call itself are recorded at 0.
  look();
  while (d.world().time().time - start < seconds) {
    d.Frames(1);
    look();
  }
  return at;
}

// Comparing the stored object as well as the key matters, since another object could be listed
// under the same cell.
bool IsListed(const LevelManager::ObjectDic& shown, const ZRBaseObject* obj) {
  const auto found = shown.find(obj->groupKey);
  return found != shown.end() && found->second.get() == obj;
}

class ViewTest : public GridTest {
 protected:
  // Every listed object is on at full size, every other one off: nothing left half-popped.
  void ExpectSettled(const std::vector<ZRBaseObject*>& objects) {
    // Long enough for pending pops, in or out, to finish before the state is compared.
    d_.Advance(2.0f);
    for (const ZRBaseObject* obj : objects) {
      // An object can be listed in either of the two shown maps, depending on its layer.
      const bool listed = IsListed(manager_->curActiveGroundObjDic, obj) || IsListed(manager_->curActiveGameObjDic, obj);
      EXPECT_EQ(Shown(obj), listed) << obj->myData->gridPos.x << "," << obj->myData->gridPos.y;
      if (listed) {
        EXPECT_FLOAT_EQ(Scale(obj), 1.0f);
      }
    }
  }
};

TEST_F(ViewTest, TheViewIsADiamondAroundTheHero) {
  Hero({0, 0});
  EXPECT_TRUE(manager_->CheckPosIsInRange(2, 2, 4));
  // The distance is the sum of both axes: (2, 2) gives 4 and is inside, (3, 2) gives 5 and is
  // outside. The border itself counts as in view.
  EXPECT_FALSE(manager_->CheckPosIsInRange(3, 2, 4));
  EXPECT_TRUE(manager_->CheckPosIsInRange(4, 0, 4));
  EXPECT_TRUE(manager_->CheckPosIsInRange(0, -4, 4));
  EXPECT_FALSE(manager_->CheckPosIsInRange(-5, 0, 4));
}

TEST_F(ViewTest, AWideObjectIsInViewWhenAnyOfItsCellsIs) {
  Hero({0, 0});
  ZRBaseObject* rock = File(MapItemType::Ground, "2_1_Rock", {5, 0});  // (5, 0) and (6, 0)
  ZRBaseObject* turned = File(MapItemType::Ground, "2_1_Rock", {5, 1}, 180);  // (5, 1) and (4, 1)
  // The key is set by hand here, as no refresh runs in this test to work it out.
  rock->groupKey = {5, 0};
  turned->groupKey = {5, 1};
  // The rock's cells are 5 and 6 away, so range 4 misses both and range 5 catches the nearer.
  EXPECT_FALSE(manager_->CheckObjectInRange(*rock, 4));
  EXPECT_TRUE(manager_->CheckObjectInRange(*rock, 5));
  EXPECT_TRUE(manager_->CheckObjectInRange(*turned, 5)) << "(4, 1) is 5 away";
  // The turned rock's cells are 6 and 5 away, so range 4 reaches neither.
  EXPECT_FALSE(manager_->CheckObjectInRange(*turned, 4));
}

TEST_F(ViewTest, TheFirstRefreshPopsTheTilesInByDistanceAndTheTileUnderTheHeroAtOnce) {
  Hero({0, 0});
  std::vector<ZRBaseObject*> tiles;
  for (int y = 0; y <= 3; ++y) tiles.push_back(RoadAt({0, y}));
  ZRBaseObject* enemy = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {1, 1});
  // The enemy at (1, 1) is 2 away and the chest at (1, 2) is 3 away, which puts the enemy first in
  // the game layer.
  ZRBaseObject* chest = File<Treasure>(MapItemType::Treasure, "1_1_Treasure", {1, 2});
  // 5 away with a range of 4, so this tile must stay off throughout.
  ZRBaseObject* farAway = RoadAt({0, 5});

  manager_->RefreshPlayerAroundObj(4, true);
  // The hero stands on this tile, so it may not wait for a delay or grow from nothing.
  EXPECT_TRUE(Shown(tiles[0])) << "the tile under the hero, before any frame";
  EXPECT_FLOAT_EQ(Scale(tiles[0]), 1.0f) << "no pop under the hero";
  EXPECT_FALSE(manager_->curActiveGameObjDic.contains({0, 0})) << "the hero is never listed";

  std::vector<ZRBaseObject*> watched = tiles;
  watched.push_back(enemy);
  watched.push_back(chest);
  const std::map<const ZRBaseObject*, double> at = FirstShown(d_, watched, 0.5f);
  // One and a half frames of tolerance, since an object can be seen to switch on only at a frame's
  // end.
  const double frame = d_.step() * 1.5;
  // Ground tiles follow each other by 0.08 s, counted from the tile under the hero: 0.08, 0.16 and
  // 0.24 for the next three.
  EXPECT_NEAR(at.at(tiles[1]), 0.08, frame);
  EXPECT_NEAR(at.at(tiles[2]), 0.16, frame);
  EXPECT_NEAR(at.at(tiles[3]), 0.24, frame);
  EXPECT_NEAR(at.at(enemy), 0.0, frame);
  // The game layer has its own count and a step of 0.1 s. The enemy is first at 0 and the chest
  // second at 0.1.
  EXPECT_NEAR(at.at(chest), 0.1, frame);
  EXPECT_FALSE(Shown(farAway));

  // Mid-pop the tile overshoots to 1.2, then settles at 1.
  d_.Advance(0.0f);
  // A tile added after the first refresh is new to the second one, so it alone pops in while the
  // others stay as they are.
  ZRBaseObject* last = RoadAt({-1, 0});
  manager_->RefreshPlayerAroundObj(4, true);
  // Caught in the middle of the pop, when the scale is above its final value of 1.
  d_.Advance(0.32f);
  EXPECT_GT(Scale(last), 1.1f);
  d_.Advance(0.35f);
  EXPECT_FLOAT_EQ(Scale(last), 1.0f);
}

TEST_F(ViewTest, OnALaterStepTheNearestNewTilePopsInAtOnce) {
  Hero({0, 0});
  // From (0, 0) with range 4 the tiles up to y 4 are shown. Those at y 5 and 6 are not.
  for (int y = 0; y <= 6; ++y) RoadAt({0, y});
  manager_->RefreshPlayerAroundObj(4, true);
  d_.Advance(1.0f);

  // From (0, 1) the tile at (0, 5) is 4 away and comes into view.
  MoveHero({0, 1});
  manager_->RefreshPlayerAroundObj(4, true);
  ZRBaseObject* revealed = manager_->GetZRObjectFromGroundLayer(0, 5);
  const std::map<const ZRBaseObject*, double> at = FirstShown(d_, {revealed}, 0.2f);
  // The delay counts from the nearest of the newly shown tiles, not from the hero. A tile 4 away
  // therefore waits for nothing when it is the first new one.
  EXPECT_NEAR(at.at(revealed), 0.0, d_.step() * 1.5);
}

TEST_F(ViewTest, TilesLeftBehindPopOutAndSwitchOff) {
  Hero({0, 0});
  std::vector<ZRBaseObject*> tiles;
  for (int y = 0; y <= 8; ++y) tiles.push_back(RoadAt({0, y}));
  // Range 2 from (0, 0) shows the tiles at y 0, 1 and 2.
  manager_->RefreshPlayerAroundObj(2, true);
  d_.Advance(1.0f);

  // Range 2 from (0, 4) covers y 2 to 6. Tiles 0 and 1 drop out, tile 2 stays, and 3 to 6 are new.
  MoveHero({0, 4});
  manager_->RefreshPlayerAroundObj(2, true);
  // The list changes at once while the object itself follows later, so the list is the place to
  // ask what is in view.
  EXPECT_FALSE(manager_->curActiveGroundObjDic.contains({0, 0})) << "unlisted at once";
  EXPECT_TRUE(Shown(tiles[0])) << "it pops out later";
  d_.Advance(1.5f);
  for (int y : {0, 1}) EXPECT_FALSE(Shown(tiles[y])) << y;
  for (int y = 2; y <= 6; ++y) EXPECT_TRUE(Shown(tiles[y])) << y;
}

TEST_F(ViewTest, WithPassedRoadsKeptNothingIsEverHidden) {
  // The settings are copied, changed and set back as a whole.
  GameSetting setting = GameSetting::Instance();
  setting.isHidePassRoad = false;
  GameSetting::SetInstance(setting);
  Hero({0, 0});
  std::vector<ZRBaseObject*> tiles;
  for (int y = 0; y <= 8; ++y) tiles.push_back(RoadAt({0, y}));
  manager_->RefreshPlayerAroundObj(2, true);
  d_.Advance(1.0f);
  MoveHero({0, 8});
  manager_->RefreshPlayerAroundObj(2, true);
  d_.Advance(2.0f);
  // Tiles 3 to 5 are left out, as the hero jumps from y 0 to y 8 and they never come into view.
  for (int y : {0, 1, 2, 6, 7, 8}) EXPECT_TRUE(Shown(tiles[y])) << y;
}

TEST_F(ViewTest, SteppingAwayAndBackLeavesNoListedObjectHidden) {
  Hero({0, 0});
  std::vector<ZRBaseObject*> objects;
  for (int y = 0; y <= 8; ++y) objects.push_back(RoadAt({0, y}));
  // Enemies on the odd rows put both layers through the same back and forth.
  for (int y = 1; y <= 8; y += 2) objects.push_back(File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {1, y}));
  manager_->RefreshPlayerAroundObj(2, true);
  d_.Advance(1.0f);

  // Pop-outs and pop-ins still pending when the hero turns round.
  for (GridPos cell : {GridPos{0, 4}, GridPos{0, 0}, GridPos{0, 4}, GridPos{0, 1}}) {
    MoveHero(cell);
    manager_->RefreshPlayerAroundObj(2, true);
    // Three frames are far fewer than a pop takes, so each move meets animations that are still
    // running or waiting.
    d_.Frames(3);
  }
  // A late pop-out of an object that has come back into view would switch it off while it is
  // listed, and this check would catch it.
  ExpectSettled(objects);
}

TEST_F(ViewTest, ARefreshWithoutAnimationSwitchesAtOnce) {
  Hero({0, 0});
  ZRBaseObject* near = RoadAt({0, 1});
  ZRBaseObject* enemy = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {1, 0});
  manager_->RefreshPlayerAroundObj(4, false);
  EXPECT_TRUE(Shown(near));
  EXPECT_TRUE(Shown(enemy));
  MoveHero({0, 9});
  // No frame is advanced before the checks, so the switching must happen inside the call.
  manager_->RefreshPlayerAroundObj(4, false);
  EXPECT_FALSE(Shown(near));
  EXPECT_FALSE(Shown(enemy));
}

struct RightHandCase {
  const char* name;
  FaceDir facing;
  // Given as an offset from the hero at (0, 0), so it is also the cell of the enemy on that side.
  GridPos right;  // of the four neighbours, the one on the hero's right
};

class RightHand : public ViewTest, public ::testing::WithParamInterface<RightHandCase> {};

TEST_P(RightHand, HidingTheRightHandSideAtOnceAndBackLeavesItAtFullSize) {
  const RightHandCase& c = GetParam();
  Hero({0, 0}, c.facing);
  std::vector<ZRBaseObject*> tiles;
  std::vector<ZRBaseObject*> standing;
  for (GridPos cell : {GridPos{1, 0}, GridPos{-1, 0}, GridPos{0, 1}, GridPos{0, -1}}) {
    // The tile lies two cells out and the enemy one cell out in the same direction, so index i
    // means the same side in both lists.
    tiles.push_back(RoadAt({cell.x * 2, cell.y * 2}));
    standing.push_back(File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", cell));
  }
  manager_->RefreshPlayerAroundObj(4, true);
  d_.Frames(2);  // pop-ins still pending: hiding must cancel them

  // The first argument is the state wanted and the second asks for animation. Here the side goes
  // off at once.
  manager_->SetRightObjectActive(false, false);
  // If a pending pop-in had survived, it would switch its object back on during this second.
  d_.Advance(1.0f);
  for (std::size_t i = 0; i < standing.size(); ++i) {
    const bool right = standing[i]->myData->gridPos == c.right;
    EXPECT_EQ(Shown(standing[i]), !right) << i;
    EXPECT_EQ(Shown(tiles[i]), !right) << i;
  }
  // Hiding a side does not change the list, which is how the next call knows what to bring back.
  EXPECT_EQ(manager_->curActiveGameObjDic.size(), 4u) << "they stay listed";

  manager_->SetRightObjectActive(true, false);
  for (ZRBaseObject* obj : tiles) EXPECT_TRUE(Shown(obj));
  for (ZRBaseObject* obj : standing) {
    EXPECT_TRUE(Shown(obj));
    // Full size at once, even though the pop-in was cut off before it had finished.
    EXPECT_FLOAT_EQ(Scale(obj), 1.0f);
  }
  d_.Advance(1.0f);
  for (ZRBaseObject* obj : standing) EXPECT_FLOAT_EQ(Scale(obj), 1.0f) << "no pop left running";
}

// The right-hand side turns with the hero: facing up it is +x, facing right -y, facing down -x and
// facing left +y.
INSTANTIATE_TEST_SUITE_P(Facings, RightHand,
                         ::testing::Values(RightHandCase{"up", FaceDir::Up, {1, 0}},
                                           RightHandCase{"right", FaceDir::Right, {0, -1}},
                                           RightHandCase{"down", FaceDir::Down, {-1, 0}},
                                           RightHandCase{"left", FaceDir::Left, {0, 1}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ViewTest, TheRightHandSidePopsBackInWithDelays) {
  Hero({0, 0}, FaceDir::Up);
  ZRBaseObject* nearer = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {1, 0});
  ZRBaseObject* farther = File<Enemy>(MapItemType::EnemySpawn, "1_1_Enemy", {2, 0});
  // Shown without animation, so the delays measured later belong to SetRightObjectActive alone.
  manager_->RefreshPlayerAroundObj(4, false);
  manager_->SetRightObjectActive(false, false);
  manager_->SetRightObjectActive(true, true);
  const std::map<const ZRBaseObject*, double> at = FirstShown(d_, {nearer, farther}, 0.3f);
  EXPECT_NEAR(at.at(nearer), 0.0, d_.step() * 1.5);
  // 0.08 s is the step of the ground tiles. A normal refresh spaces the game layer by 0.1 s, but
  // this call uses one step for both.
  EXPECT_NEAR(at.at(farther), 0.08, d_.step() * 1.5) << "the ground delay, in both layers";
}

TEST_F(ViewTest, FightsHideAndShowTheModelsOfTheShownDoors) {
  Hero({0, 0});
  Door* door = File<Door>(MapItemType::Door, "1_1_Door", {0, 1});
  // The model is a child object named "door". The door's own object is not the one that is
  // switched.
  engine::GameObject* model = d_.world().CreateGameObject("door", door->transform());
  // 9 cells away with a range of 4, so this door is not in the shown map.
  Door* farDoor = File<Door>(MapItemType::Door, "1_1_Door", {0, 9});
  engine::GameObject* farModel = d_.world().CreateGameObject("door", farDoor->transform());
  manager_->RefreshPlayerAroundObj(4, false);

  manager_->SetAllDoorActive(false);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_TRUE(farModel->activeSelf()) << "only the shown doors";
  manager_->SetAllDoorActive(true);
  EXPECT_TRUE(model->activeSelf());
  // Hiding and showing the model must leave the door's kind as it was.
  EXPECT_EQ(door->itemtype, static_cast<int>(MapItemType::Door)) << "a closed door stays a door";
}

TEST_F(ViewTest, HidingTheWholeLevelGoesFarthestFirstAndTakesTheHeroWithTheLastTile) {
  Player* hero = Hero({0, 0});
  std::vector<ZRBaseObject*> tiles;
  for (int y = 0; y <= 2; ++y) tiles.push_back(RoadAt({0, y}));
  // Everything is on at full size before hiding starts, so the times below belong to
  // HideAllLevelObj.
  manager_->RefreshPlayerAroundObj(4, false);
  int called = 0;
  manager_->HideAllLevelObj([&] { ++called; });
  // The callback runs inside the call and does not wait for the tiles to vanish.
  EXPECT_EQ(called, 1) << "at once";
  EXPECT_EQ(manager_->curActiveGroundObjDic.size(), 3u) << "the shown maps stay";

  // Tile 2 starts at 0 and is gone at 0.6. Tile 1 starts at 0.08 and tile 0 at 0.16, so tile 0
  // ends at 0.76 and is still on at 0.65.
  d_.Advance(0.65f);  // the farthest tile's pop-out (0.6 s) is over; the nearest started at 0.16
  EXPECT_FALSE(Shown(tiles[2]));
  EXPECT_TRUE(Shown(tiles[0]));
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  // Now at 0.85 s, past the 0.76 at which the last tile ends and the hero is switched off with it.
  d_.Advance(0.2f);
  EXPECT_FALSE(Shown(tiles[0]));
  EXPECT_FALSE(hero->gameObject()->activeSelf());
}

TEST_F(ViewTest, HidingALevelWithNothingShownCallsNothing) {
  Player* hero = Hero({0, 0});
  int called = 0;
  // No refresh has run, so both shown maps are empty. With no last tile to tie them to, neither
  // the callback nor the hiding of the hero takes place.
  manager_->HideAllLevelObj([&] { ++called; });
  d_.Advance(1.0f);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
}

}  // namespace
}  // namespace grid_test
