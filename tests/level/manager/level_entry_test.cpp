// Where a level load puts the hero, by each entry rule, and whether the random-event mark
// follows.
#include <functional>
#include <string>
#include <vector>

#include "tests/level/manager/level_scene_fixture.hpp"
#include "level/objects/road.hpp"

namespace {

using namespace level_scene_test;

// StartScene and the later LoadLevel both use this id, so the load under test rebuilds the level
// the hero already stands in.
constexpr int kLevel = 10002;  // a main level: its row gives the mark's range

// One row of the table: the state to set up, the rule to load by, and what must hold afterwards.
struct EntryCase {
  std::string name;
  std::function<void(LevelManager&, PlayerData&)> before;  // the state the load meets
  PlayerEnterPosType rule;
  GridPos cell;
  FaceDir facing;
  // Whether lastEventRoad is set after the load. In the rows below it is set for MapDefault and
  // Record, and empty for MainLevelTransport.
  bool marked;
};

class LevelEntry : public LevelSceneTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LevelEntry, PlacesTheHeroByItsRule) {
  const EntryCase& c = GetParam();
  // The hero's own start in this level is (2, 2), so a row that expects another cell proves that
  // the rule moved the hero.
  UseSource(kLevel, LevelSource({2, 2}, RoadField({0, 0}, {6, 6})));
  StartScene(kLevel);
  RunUntilShown();
  // This runs after the first entry has finished, so that entry cannot overwrite the state it
  // sets.
  c.before(*manager_, *RecordUtil::playerData());
  // Drops what the first entry logged, so the check of Errors() at the end covers the second load
  // alone.
  log_.Clear();

  ASSERT_TRUE(manager_->LoadLevel(kLevel, false, c.rule, true));
  ASSERT_NE(Hero(), nullptr);
  EXPECT_EQ(HeroCell(), c.cell);
  EXPECT_EQ(Hero()->curFaceDir, c.facing);
  // The game layer must also hold the hero under the cell, not just report the position.
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(c.cell.x, c.cell.y), Hero());
  EXPECT_EQ(static_cast<bool>(manager_->lastEventRoad), c.marked);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Leaves the manager and the record as the first entry left them.
const auto kNothing = [](LevelManager&, PlayerData&) {};

INSTANTIATE_TEST_SUITE_P(
    Rules, LevelEntry,
    ::testing::Values(
        EntryCase{"FileStart", kNothing, PlayerEnterPosType::MapDefault, {2, 2}, FaceDir::Up, true},
        EntryCase{"SavedCell",
                  [](LevelManager&, PlayerData& p) {
                    p.lastGridPos = {5, 4};
                    p.lastFaceDir = FaceDir::Left;
                  },
                  PlayerEnterPosType::Record, {5, 4}, FaceDir::Left, true},
        EntryCase{"SavedNoneKeepsTheStartButTheFacing",
                  [](LevelManager&, PlayerData& p) {
                    // (0, 0) in the record means that no cell was saved. The start (2, 2) stands,
                    // yet the saved facing is still applied.
                    p.lastGridPos = {0, 0};
                    p.lastFaceDir = FaceDir::Down;
                  },
                  PlayerEnterPosType::Record, {2, 2}, FaceDir::Down, true},
        EntryCase{"SavedCellOffTheRoadsKeepsTheStart",
                  [](LevelManager&, PlayerData& p) {
                    // (9, 9) lies beyond the field laid from {0, 0} and {6, 6}. The hero falls
                    // back to (2, 2) but turns to the saved Right.
                    p.lastGridPos = {9, 9};
                    p.lastFaceDir = FaceDir::Right;
                  },
                  PlayerEnterPosType::Record, {2, 2}, FaceDir::Right, true},
        EntryCase{"BackOnTheTransportRoad",
                  [](LevelManager& m, PlayerData&) {
                    // The transport rule reads these three fields together: the cell, the flag
                    // that says it is set, and the main level it belongs to.
                    m.curTransportEnterPos = {4, 1};
                    m.hasTransportEnterPos = true;
                    m.curTransportMainLevelId = kLevel;
                  },
                  PlayerEnterPosType::MainLevelTransport, {4, 1}, FaceDir::Up, false},
        EntryCase{"BackOnTheTransportRoadAtTheOrigin",
                  [](LevelManager& m, PlayerData&) {
                    // Here the flag decides, not the cell: with hasTransportEnterPos set, (0, 0)
                    // is a real target, unlike (0, 0) in the saved record.
                    m.curTransportEnterPos = {0, 0};
                    m.hasTransportEnterPos = true;
                    m.curTransportMainLevelId = kLevel;
                  },
                  PlayerEnterPosType::MainLevelTransport, {0, 0}, FaceDir::Up, false}),
    [](const auto& param) { return param.param.name; });

// The return point is used up by one entry: the flag, the cell and the level id all go back to
// their unset values.
TEST_F(LevelSceneTest, TransportEntryForgetsTheRoadItCameBackTo) {
  UseSource(kLevel, LevelSource({2, 2}, RoadField({0, 0}, {6, 6})));
  StartScene(kLevel);
  RunUntilShown();
  manager_->curTransportEnterPos = {4, 1};
  manager_->hasTransportEnterPos = true;
  manager_->curTransportMainLevelId = kLevel;
  ASSERT_TRUE(manager_->LoadLevel(kLevel, false, PlayerEnterPosType::MainLevelTransport, true));
  EXPECT_FALSE(manager_->hasTransportEnterPos);
  EXPECT_EQ(manager_->curTransportEnterPos, (GridPos{0, 0}));
  // -1 stands for no main level, so a later entry cannot take the old id for a current one.
  EXPECT_EQ(manager_->curTransportMainLevelId, -1);
}

TEST_F(LevelSceneTest, ALevelWithoutAHeroLogsAndStaysWithoutOne) {
  UseSource(kLevel, LevelSource({2, 2}, RoadField({0, 0}, {3, 3})), [](LevelFile& file) {
    // Takes the hero's record out of the built level, so the load meets a file with roads but no
    // Player object.
    std::erase_if(file.objects, [](const LevelObjectRecord& r) { return r.itemtype == static_cast<int>(MapItemType::Player); });
  });
  StartScene(kLevel);
  EXPECT_EQ(Hero(), nullptr);
  EXPECT_TRUE(Logged("not set player!"));
}

}  // namespace
