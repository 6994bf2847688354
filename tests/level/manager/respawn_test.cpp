// The respawn queue: a killed enemy comes back on its cell once its time is over, not beside
// the hero nor onto a taken cell, and a record that can never succeed is dropped.
#include <string>
#include <vector>

#include "combat/enemy.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"

namespace {

using namespace level_scene_test;

// Plays each case on a level written in code, a 9 by 5 field of roads with the hero on {2, 2}.
// Records go straight into the manager's queue, with no fight before them, and the queue is then
// checked through the hero's CheckAround or by calling CheckRebornEnemy. The outcome is read from
// what stays queued, what stands on the cell and what was logged.
class RespawnTest : public LevelSceneTest {
 protected:
  void Start() {
    UseSource(10002, LevelSource({2, 2}, RoadField({0, 0}, {8, 4})));
    StartScene(10002);
    RunUntilShown();
  }
  RebornEnemyInfo Record(GridPos cell, int rebornTime, std::string templateName = "1_1_Enemy") {
    RebornEnemyInfo info;
    info.x = cell.x;
    info.y = cell.y;
    info.minLevel = 2;
    info.maxLevel = 4;
    info.fixLevel = 3;
    info.templateName = std::move(templateName);
    info.rebornTime = rebornTime;
    // Stamped with the current world time, so the wait counts from this call and a rebornTime of 0
    // is due at once.
    info.lastDisappearTime = d_.world().time().time;
    return info;
  }
};

TEST_F(RespawnTest, AnEnemyDueBesideTheHeroWaitsForTheHeroToWalkOn) {
  Start();
  manager_->AddNeedRebornEnemy(Record({3, 3}, 0));
  Hero()->CheckAround(false);
  EXPECT_EQ(manager_->needRebornEnemyList.size(), 1u) << "the hero's 3 x 3 square is kept free";
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(3, 3), nullptr);

  MoveHero({5, 2});  // two cells away now
  Hero()->CheckAround(false);
  EXPECT_TRUE(manager_->needRebornEnemyList.empty());
  auto* enemy = dynamic_cast<Enemy*>(manager_->GetZRObjectFromGameLayer(3, 3));
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->myData->gridPos, (GridPos{3, 3}));
  EXPECT_EQ(enemy->transform()->parent(), manager_->_gameObjRoot->transform());
  // The three levels differ, so fields swapped while copying the record would show.
  EXPECT_EQ(enemy->minLevel, 2);
  EXPECT_EQ(enemy->maxLevel, 4);
  EXPECT_EQ(enemy->fixLevel, 3);
  EXPECT_EQ(enemy->rebornTime, 0);
  EXPECT_TRUE(enemy->gameObject()->activeSelf()) << "it pops in even outside the view";
  EXPECT_EQ(manager_->curActiveGameObjDic.at({3, 3}).get(), enemy);
}

// `queued` is the state expected after one check, and an empty `logged` leaves the log unchecked.
// `name` ends up in the test's name, so it must be unique and hold only letters and digits.
struct WaitCase {
  std::string name;
  GridPos cell;
  int rebornTime;
  std::string templateName;
  bool queued;
  std::string logged;
};

class RespawnWait : public RespawnTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RespawnWait, WaitsOrIsDropped) {
  const WaitCase& c = GetParam();
  Start();
  manager_->AddNeedRebornEnemy(Record(c.cell, c.rebornTime, c.templateName));
  d_.Advance(1.0f);
  // Emptied after the wait, so a text found below was logged by the check itself.
  log_.Clear();
  manager_->CheckRebornEnemy();
  EXPECT_EQ(manager_->needRebornEnemyList.size(), c.queued ? 1u : 0u);
  if (!c.logged.empty()) {
    EXPECT_TRUE(Logged(c.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RespawnWait,
    ::testing::Values(WaitCase{"NotDueYet", {6, 4}, 30, "1_1_Enemy", true, ""},
                      WaitCase{"OntoTheHero", {2, 2}, 0, "1_1_Enemy", true, ""},
                      WaitCase{"MissingTemplate", {6, 4}, 0, "1_1_Ghost", false, "no enemy template 1_1_Ghost"},
                      WaitCase{"Due", {6, 4}, 1, "1_1_Enemy", false, ""}),
    [](const auto& param) { return param.param.name; });

TEST_F(RespawnTest, ANewLevelForgetsTheQueue) {
  Start();
  // With 30 seconds to wait the record is not due, so only the load can empty the queue.
  manager_->AddNeedRebornEnemy(Record({6, 4}, 30));
  ASSERT_TRUE(manager_->LoadLevel(10002, false, PlayerEnterPosType::MapDefault, true));
  EXPECT_TRUE(manager_->needRebornEnemyList.empty());
}

}  // namespace
