// The hero of the first floor as shipped: from its start past the first story point and the
// first enemy to the fork, then west to the free chest.
#include <gtest/gtest.h>

#include <vector>

#include "level/objects/treasure.hpp"
#include "tests/combat/hero_walk_fixture.hpp"
#include "ui/level/story_panel.hpp"

namespace {

using namespace hero_walk_test;

constexpr int kFirstFloor = 10001;

class ShippedLevelWalk : public HeroWalkTest {
 protected:
  void SetUp() override {
    // The shipped file itself; the random-event mark is taken off so it lies in no one's way.
    StartScene(kFirstFloor);
    if (manager_->lastEventRoad) manager_->lastEventRoad->RemoveEvent();
    RunUntilShown();
  }
};

TEST_F(ShippedLevelWalk, TheFirstFloorWalksFromItsStartThroughTheForkToTheFreeChest) {
  ASSERT_NE(Hero(), nullptr);
  // North from the ford: the story point beside the second road cell opens at once.
  ASSERT_TRUE(d_.RunUntil([&] { return d_.world().FindObjectOfType<StoryPanel>() != nullptr; }, 5));
  EXPECT_EQ(HeroCell(), (GridPos{4, 2}));
  Walk(StoryPanel::kDeafSeconds + 0.1f);
  ASSERT_TRUE(d_.Click("Canvas/StoryPanel"));
  // On to the fork, where the enemy on its west road starts a fight: the hero turns to it.
  ASSERT_TRUE(d_.RunUntil([&] { return Fights().isInFighting; }, 5));
  EXPECT_EQ(HeroCell(), (GridPos{4, 3}));
  EXPECT_EQ(Hero()->curFaceDir, FaceDir::Left);
  ASSERT_TRUE(WinFightByTaps());
  // Still facing west after the fight, it is offered the road on and the way it came.
  ASSERT_TRUE(d_.RunUntil([&] { return Waiting(); }, 15));
  EXPECT_EQ(HeroCell(), (GridPos{4, 3}));
  EXPECT_EQ(Arrows(), (std::vector<std::string>{"Down", "Left"}));

  Treasure* chest = ObjectAt<Treasure>({1, 4});
  ASSERT_NE(chest, nullptr);
  Swipe(FaceDir::Left);
  const std::vector<GridPos> path = Walk(1.3f);
  EXPECT_EQ(path, (std::vector<GridPos>{{4, 3}, {3, 3}, {2, 3}, {2, 4}}));
  EXPECT_TRUE(d_.RunUntil([&] { return chest->isOpen; }, 2)) << "the free chest beside the road opens";
}

}  // namespace
