// The random-event mark: on a free plain road near the hero, in a range that shrinks with each
// new mark; none in the tutorial or the counter hall.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"
#include "level/objects/road.hpp"

namespace {

using namespace level_scene_test;

// Plays scenes and follows the random-event mark from its placing to its removal. StartScene
// places the first mark, GenerateOneEventPoint moves it to another road and RemoveEvent takes it
// off; the manager's lastEventRoad and lastEventRange hold the state between these calls. This
// helper counts flagged roads over all objects, because lastEventRoad alone would not reveal a
// flag left behind on an earlier road.
int MarkedRoads(LevelManager& manager) {
  int marked = 0;
  for (const engine::Handle<ZRBaseObject>& obj : manager.allObject)
    if (auto* road = dynamic_cast<Road*>(obj.get()); road && road->isEventTrigger) ++marked;
  return marked;
}

TEST_F(LevelSceneTest, EachNewMarkUsesSeventyPercentOfTheLastRangeButAtLeastThree) {
  UseSource(10002, LevelSource({10, 10}, RoadField({0, 0}, {20, 20})));  // the row's range is 10
  StartScene(10002);
  std::vector<int> ranges{manager_->lastEventRange};
  for (int i = 0; i < 4; ++i) {
    manager_->GenerateOneEventPoint();
    ranges.push_back(manager_->lastEventRange);
    ASSERT_TRUE(manager_->lastEventRoad);
    const GridPos mark = manager_->lastEventRoad->myData->gridPos;
    // The range is checked on each axis by itself, so it bounds a square around the hero's cell,
    // not a circle.
    EXPECT_LE(std::abs(mark.x - 10), ranges.back());
    EXPECT_LE(std::abs(mark.y - 10), ranges.back());
    EXPECT_FALSE(mark == (GridPos{10, 10}));
    EXPECT_EQ(MarkedRoads(*manager_), 1) << "the old mark goes as the new one comes";
  }
  // Each step truncates: 7 times 0.7 is 4.9 and gives 4, then 2.8 gives 2, which is raised to 3.
  EXPECT_EQ(ranges, (std::vector<int>{10, 7, 4, 3, 3}));
  // Taken before the removal, because lastEventRoad is cleared at once while the mark object lives
  // on for about a second. The handle turns false when the object is gone.
  engine::Handle<engine::GameObject> markObject = manager_->lastEventRoad->eventMarkGo;
  ASSERT_TRUE(markObject);
  manager_->lastEventRoad->RemoveEvent();
  EXPECT_FALSE(manager_->lastEventRoad);
  d_.Advance(1.1f);
  EXPECT_FALSE(markObject) << "gone a second after its removal";
}

TEST_F(LevelSceneTest, TheMarkAvoidsTriggersTheHeroAndWhatStandsBesideIt) {
  // Every road near the hero has a trigger, an enemy on it or beside it, or is the hero's.
  const nlohmann::json objects = Join(
      RoadField({1, 1}, {5, 2}, {{{1, 1}, "checkPoint", ""}, {{2, 1}, "checkPoint", ""}, {{1, 2}, "checkPoint", ""},
                                 {{5, 2}, "checkPoint", ""}}),
      nlohmann::json::array({{{"kind", "EnemySpawn"}, {"template", "1_1_Enemy"}, {"cell", {3, 1}},
                              {"tail", {{"minLevel", 1}, {"maxLevel", 1}}}},
                             {{"kind", "EnemySpawn"}, {"template", "1_1_Enemy"}, {"cell", {4, 1}},
                              {"tail", {{"minLevel", 1}, {"maxLevel", 1}}}}}));
  // Of the ten roads, four have triggers, {2, 2} is the hero's, {3, 1} and {4, 1} hold enemies,
  // and {5, 1}, {3, 2} and {4, 2} each lie beside an enemy, so none is left.
  UseSource(10002, LevelSource({2, 2}, objects));
  StartScene(10002);
  EXPECT_FALSE(manager_->lastEventRoad);
  EXPECT_EQ(manager_->lastEventRange, 10) << "the range is used though no road was free";
}

TEST_F(LevelSceneTest, ARemovedMarkGoesOnTimeEvenWhenItsRoadIsHidden) {
  UseSource(10002, LevelSource({10, 10}, RoadField({0, 0}, {20, 20})));
  StartScene(10002);
  Road* road = manager_->lastEventRoad.get();
  ASSERT_NE(road, nullptr);
  engine::Handle<engine::GameObject> mark = road->eventMarkGo;
  ASSERT_TRUE(mark);
  road->RemoveEvent();
  EXPECT_FALSE(road->isEventTrigger);
  EXPECT_FALSE(manager_->lastEventRoad);
  EXPECT_EQ(mark->GetComponent<engine::Animator>()->currentStateName(), "marki_in");
  // The mark's end must not depend on its road staying active.
  road->gameObject()->SetActive(false);  // walked out of sight meanwhile
  d_.Advance(1.1f);
  EXPECT_FALSE(mark);
  road->RemoveEvent();  // no mark left: nothing to do
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class NoMarkLevel : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoMarkLevel, PlacesNone) {
  StartScene(GetParam());
  // Waits for the level to be shown, so a mark placed late in the start would be caught too.
  RunUntilShown();
  EXPECT_FALSE(manager_->lastEventRoad);
  EXPECT_EQ(MarkedRoads(*manager_), 0);
}

INSTANTIATE_TEST_SUITE_P(TutorialAndCounterHall, NoMarkLevel, ::testing::Values(10000, 9001));

}  // namespace
