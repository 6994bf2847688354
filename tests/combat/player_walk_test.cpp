// The hero's walk: on by itself along a corridor, back from a dead end, waiting at a fork with
// the arrows shown, swipes that move it one cell, and the speed while a finger is held.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/config/game_setting.hpp"
#include "data/records/record_util.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/strength_tips_panel.hpp"

namespace {

using namespace hero_walk_test;

// A corridor north from (2, 0) to a fork at (2, 5) with short arms west and east; grass north
// of the fork.
nlohmann::json CorridorToFork() {
  nlohmann::json objects = Roads({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 5}, {3, 5}});
  // Something that is no road lies ahead of a hero reaching (2, 5) from the south, so the fork
  // leaves it the two arms and not a straight way on.
  objects.push_back(GroundAt({2, 6}));
  return objects;
}

class PlayerWalkTest : public HeroWalkTest {};

TEST_F(PlayerWalkTest, ACorridorWalksTheHeroOnToTheForkWhereTheArrowsShowTheRoads) {
  Play({2, 0}, CorridorToFork());
  // Walk gives the cells the hero stood in during that many seconds, the starting cell first and a
  // stay listed once. A hero that never moves therefore gives a path of one cell, which other
  // tests here use to prove it stood still.
  const std::vector<GridPos> path = Walk(4);
  EXPECT_EQ(path.back(), (GridPos{2, 5}));
  EXPECT_EQ(HeroCell(), (GridPos{2, 5}));
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(Chooser()->Tager.get(), Hero()->gameObject()) << "the arrows follow the hero";
  EXPECT_EQ(Hero()->transform()->position().x, 2.0f);
  EXPECT_EQ(Hero()->transform()->position().z, 5.0f);
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(2, 5), Hero()) << "filed under its new cell";
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(2, 0), nullptr) << "and no longer under the old one";
  // A cell from the middle of the corridor: (2, 0) alone would show just that the first step
  // cleaned up after itself.
  EXPECT_EQ(manager_->GetZRObjectFromGameLayer(2, 3), nullptr);
}

TEST_F(PlayerWalkTest, TheArrowsGoWithTheHero) {
  Play({2, 0}, CorridorToFork());
  Walk(4);
  ASSERT_TRUE(ChooserShown());
  // Taken before the hero is destroyed, and used after it: the chooser is not part of the hero's
  // object, so hiding the arrows is a separate act that this test checks.
  MoveChoosePanel* chooser = Chooser();
  d_.world().Destroy(Hero()->gameObject());
  d_.Frames(1);
  EXPECT_FALSE(chooser->IsShown());
}

TEST_F(PlayerWalkTest, ASwipeBackwardsAtAForkWalksBackToTheDeadEndAndTheHeroTurnsRoundThere) {
  Play({2, 0}, CorridorToFork());
  Walk(4);
  ASSERT_TRUE(Waiting());
  Swipe(FaceDir::Down);
  EXPECT_FALSE(ChooserShown()) << "a step hides the arrows";
  const std::vector<GridPos> path = Walk(8);
  // Ten steps: five down to (2, 0), where the one road is the one it came by, and five back up.
  // The corridor cells have one way on in either direction, so a single swipe is enough for the
  // whole trip.
  const std::vector<GridPos> expected{{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0},
                                      {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}};
  EXPECT_EQ(path, expected);
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Up);
  // Back at the fork facing Up, the hero has Down behind it, so the corridor is left out although
  // it is a road.
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(PlayerWalkTest, AtTheEndOfAnArmTheHeroComesBackAndTheWayItCameIsNoLongerOffered) {
  Play({2, 0}, CorridorToFork());
  Walk(4);
  Swipe(FaceDir::Left);
  const std::vector<GridPos> path = Walk(3);
  EXPECT_EQ(path, (std::vector<GridPos>{{2, 5}, {1, 5}, {2, 5}}));
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Right);
  // Coming from (1, 5) it faces Right, so Left is now the way behind. Of the other three sides Up
  // is grass, which leaves the corridor and the eastern arm.
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Down", "Right"}));
}

TEST_F(PlayerWalkTest, ASwipeTowardsWhatIsNoRoadLeavesTheHeroWaiting) {
  // North of the fork is grass, south a locked door (tried once, then passed over), and
  // nothing at all to the east.
  nlohmann::json objects = Roads({{2, 2}, {1, 2}, {3, 2}, {4, 2}});
  objects.push_back(GroundAt({2, 3}));
  objects.push_back(DoorAt({2, 1}, "02"));
  objects.push_back(KeyCarrier(2));
  Play({2, 2}, objects);
  // Long enough for the door to be tried and for Player::kRetryDelay to pass; until then the
  // arrows are not shown.
  Walk(2);
  ASSERT_TRUE(Waiting());
  ASSERT_EQ(Arrows(), (std::vector<std::string>{"Left", "Right"}));
  for (FaceDir dir : {FaceDir::Up, FaceDir::Down}) {
    SCOPED_TRACE(FaceDirName(dir));
    Swipe(dir);
    EXPECT_EQ(Walk(1), (std::vector<GridPos>{{2, 2}}));
    EXPECT_TRUE(Waiting());
  }
}

TEST_F(PlayerWalkTest, WithNoRoadOnwardAndNoneBackTheHeroWaitsForASwipe) {
  nlohmann::json objects = Roads({{2, 2}});
  // The grass lies behind a hero facing Up. A dead end turns the hero round when there is a road
  // to go back on, and here there is none.
  objects.push_back(GroundAt({2, 1}));
  Play({2, 2}, objects);
  EXPECT_EQ(Walk(2), (std::vector<GridPos>{{2, 2}}));
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Up) << "it does not turn towards the grass";
  EXPECT_TRUE(Waiting());
  // Waiting and showing arrows are two different things: with no road on any side there is no
  // direction to offer.
  EXPECT_FALSE(ChooserShown());
}

TEST_F(PlayerWalkTest, OnePressMovesOneCellHowEverFarTheFingerGoes) {
  Play({2, 2}, RoadField({0, 0}, {4, 4}));
  ASSERT_TRUE(Waiting());
  engine::Input& input = d_.input();
  input.PushPointerDown(Centre());
  d_.Frames(1);
  // The finger ends 400 from where it went down, in moves of 20, one a frame. Any of these frames
  // could start a second step if the press were not used up by the first.
  for (int i = 1; i <= 20; ++i) {
    input.PushPointerMove(Centre() + Towards(FaceDir::Left, 20.0f * i));
    d_.Frames(1);
  }
  // The step to (1, 2) was completed during the frames above, so the path recorded from here on
  // holds that cell alone.
  EXPECT_EQ(Walk(2), (std::vector<GridPos>{{1, 2}})) << "the finger is still down";
  EXPECT_TRUE(Waiting());
  input.PushPointerUp(Centre() + Towards(FaceDir::Left, 400));
  d_.Frames(1);
  Swipe(FaceDir::Left);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{{1, 2}, {0, 2}})) << "a new press moves again";
}

TEST_F(PlayerWalkTest, ASwipeDuringAStepTurnsTheHeroToTheNeighbourOfTheCellItLeaves) {
  Play({2, 2}, RoadField({0, 0}, {4, 4}));
  ASSERT_TRUE(Waiting());
  Swipe(FaceDir::Up);
  // Two frames bring the hero between the cells: it has left the middle of (2, 2) but is still
  // filed there, as the two checks and the path below show.
  d_.Frames(2);
  ASSERT_TRUE(Hero()->isMoving);
  ASSERT_GT(Hero()->transform()->position().z, 2.0f);
  // Counted from (2, 2), the cell being left, Right means (3, 2). Counted from the cell ahead it
  // would have meant (3, 3).
  Swipe(FaceDir::Right);
  const std::vector<GridPos> path = Walk(2);
  EXPECT_EQ(path, (std::vector<GridPos>{{2, 2}, {3, 2}})) << "never in (2, 3)";
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Right);
  // The stretch already walked north has to be undone, or the hero would arrive beside the middle
  // of its new cell.
  EXPECT_EQ(Hero()->transform()->position().z, 2.0f);
}

TEST_F(PlayerWalkTest, AHeldFingerDoublesTheSpeedUntilItLiftsOrTheHeroStopsAtAFork) {
  const float base = GameSetting::Instance().moveSpd;
  Play({2, 0}, CorridorToFork());
  engine::Input& input = d_.input();
  // The finger goes down and stays in place: holding changes the speed, and it takes a movement to
  // make a swipe.
  input.PushPointerDown(Centre());
  d_.Frames(1);
  EXPECT_EQ(Hero()->_moveSpd, 2 * base);
  EXPECT_EQ(Hero()->_rotateTime, 0.0f) << "turns are instant";
  const std::vector<GridPos> walked = Walk(0.5f);
  // Three entries are the starting cell and two steps, so the speed read next has outlasted at
  // least one change of cell.
  ASSERT_GE(walked.size(), 3u) << "several cells walked on by itself";
  EXPECT_EQ(Hero()->_moveSpd, 2 * base) << "walking on keeps the speed";
  Walk(2);
  ASSERT_TRUE(Waiting());
  // The finger has not been lifted yet. The stop itself resets speed and turning time, and it
  // takes a fresh press, as below, to double the speed again.
  EXPECT_EQ(Hero()->_moveSpd, base) << "stopping at the fork returns to the base speed";
  EXPECT_EQ(Hero()->_rotateTime, GameSetting::Instance().rotateTime);
  input.PushPointerUp(Centre());
  d_.Frames(1);
  input.PushPointerDown(Centre());
  d_.Frames(1);
  EXPECT_EQ(Hero()->_moveSpd, 2 * base);
  input.PushPointerUp(Centre());
  d_.Frames(1);
  EXPECT_EQ(Hero()->_moveSpd, base);
}

TEST_F(PlayerWalkTest, WhileTheTutorialHoldsTheInputASwipeOnlySpeedsTheHeroUp) {
  Play({2, 2}, RoadField({0, 0}, {4, 4}));
  ASSERT_TRUE(Waiting());
  manager_->isInGuide = true;
  Swipe(FaceDir::Left);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{{2, 2}}));
  // Held without a swipe, so that the speed can be read while the finger is down.
  d_.input().PushPointerDown(Centre());
  d_.Frames(1);
  EXPECT_EQ(Hero()->_moveSpd, 2 * GameSetting::Instance().moveSpd);
  d_.input().PushPointerUp(Centre());
  d_.Frames(1);
  manager_->isInGuide = false;
  // The same swipe as before, now with the flag off: it was the flag, and not the road, that held
  // the hero.
  Swipe(FaceDir::Left);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{{2, 2}, {1, 2}}));
}

TEST_F(PlayerWalkTest, APausedLevelHoldsTheHeroMidStep) {
  Play({2, 0}, CorridorToFork());
  ASSERT_TRUE(Hero()->isMoving);
  manager_->isPause = true;
  // Read after the pause is set and while a step is under way, so the comparison after 30 frames
  // is exact and would catch even a small drift.
  const engine::Vec3 at = Hero()->transform()->position();
  d_.Frames(30);
  EXPECT_EQ(Hero()->transform()->position(), at);
  manager_->isPause = false;
  Walk(4);
  EXPECT_EQ(HeroCell(), (GridPos{2, 5}));
}

TEST_F(PlayerWalkTest, WithNoFingerDownATurnTakesTheTurningTimeBeforeTheHeroSetsOff) {
  Play({2, 2}, RoadField({0, 0}, {4, 4}));
  ASSERT_TRUE(Waiting());
  Hero()->MoveOneGrid(FaceDir::Left);  // as the tutorial script moves it
  // The facing changes at once, while the model needs the turning time to come round; code that
  // reads curFaceDir sees the new direction during the turn.
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Left);
  Walk(GameSetting::Instance().rotateTime - 0.1f);
  EXPECT_FALSE(Hero()->isMoving) << "still turning";
  EXPECT_EQ(Hero()->transform()->position().x, 2.0f);
  // The two walks add up to 0.05 s more than the turning time: enough to set off, too little to
  // reach the next cell.
  Walk(0.15f);
  EXPECT_TRUE(Hero()->isMoving);
  // DeltaYaw compares angles round the circle, so 270 and -90 count as the same heading, west.
  EXPECT_NEAR(engine::DeltaYaw(Hero()->transform()->eulerAngles().y, 270.0f), 0.0f, 0.1f);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{{2, 2}, {1, 2}}));
}

TEST_F(PlayerWalkTest, WithoutEnergyTheOfferOpensOnArrivalAndTheHeroWaitsForEnergy) {
  Play({2, 2}, RoadField({0, 0}, {4, 4}));
  ASSERT_TRUE(Waiting());
  RecordUtil::energy() = 0;
  Swipe(FaceDir::Left);
  // The step already begun is finished without energy. The lack of it is met on arrival, in the
  // look-around, and holds the hero there.
  EXPECT_EQ(Walk(3), (std::vector<GridPos>{{2, 2}, {1, 2}}));
  EXPECT_EQ(PanelsNamed("StrengthTipsPanel"), 1);
  EXPECT_FALSE(ChooserShown());
  EXPECT_FALSE(Hero()->enableMoveHandle) << "swipes do nothing meanwhile";
  Swipe(FaceDir::Up);
  EXPECT_EQ(Walk(1), (std::vector<GridPos>{{1, 2}}));

  RecordUtil::energy() = 5;
  engine::GameObject* offer = d_.world().Find("Canvas")->transform()->Find("StrengthTipsPanel")->gameObject();
  auto* panel = offer->GetComponent<StrengthTipsPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->onReceiveCallback);
  // Called directly in place of the player's receiving energy. The next line checks without a
  // frame between, so the callback must resume the look-around before it returns.
  panel->onReceiveCallback();
  EXPECT_TRUE(Waiting()) << "energy received: the look-around goes on";
  // Having come west, the hero has Right behind it; the other three sides of (1, 2) are roads.
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Up", "Down", "Left"}));
}

}  // namespace
