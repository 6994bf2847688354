// The actors of a loaded level: the hero's swing is heard through its model's relay, an enemy's
// is not, and the hero takes hits with the tutorial's floor.
#include <gtest/gtest.h>

#include "combat/enemy.hpp"
#include "combat/enemy_anim_control.hpp"
#include "combat/player.hpp"
#include "combat/player_anim_control.hpp"
#include "tests/level/manager/level_scene_fixture.hpp"

namespace {

using namespace level_scene_test;

constexpr int kLevel = 10002;
constexpr GridPos kFoe{0, 4};

class ActorInLevelTest : public LevelSceneTest {
 protected:
  // Builds a level with one enemy spawn at kFoe, which is the cell the tests later look the enemy
  // up by. The source has to be registered before StartScene asks for the level, and RunUntilShown
  // must finish before a test reads any actor.
  void Start() {
    nlohmann::json objects = RoadField({0, 0}, {5, 4}, {}, {});
    objects.push_back({{"kind", "EnemySpawn"}, {"template", "1_1_Enemy"}, {"cell", {kFoe.x, kFoe.y}},
                       {"tail", {{"minLevel", 1}, {"maxLevel", 1}}}});
    UseSource(kLevel, LevelSource({2, 2}, objects));
    StartScene(kLevel);
    RunUntilShown();
  }
};

TEST_F(ActorInLevelTest, OnlyTheHerosSwingIsHeard) {
  Start();
  ASSERT_NE(Hero(), nullptr);
  Enemy* foe = ObjectAt<Enemy>(kFoe);
  ASSERT_NE(foe, nullptr);
  auto* foeRelay = foe->gameObject()->GetComponentInChildren<EnemyAnimControl>();
  ASSERT_NE(foeRelay, nullptr);
  // The count is compared as a difference, so swings already played while the level came up do not
  // matter.
  const int before = Played("Audio/Fight/Swing");

  // The message goes to the object holding the relay, not to the actor's root, so the relay itself
  // decides whether a sound follows.
  foeRelay->gameObject()->SendMessage("OnAttackSound");
  EXPECT_EQ(Played("Audio/Fight/Swing"), before) << "an enemy's swing plays nothing";

  ASSERT_NE(Hero()->animControl(), nullptr);
  Hero()->animControl()->gameObject()->SendMessage("OnAttackSound");
  EXPECT_EQ(Played("Audio/Fight/Swing"), before + 1);
}

TEST_F(ActorInLevelTest, TheHeroSurvivesHitsOnlyWhileTheTutorialRuns) {
  Start();
  Player* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->_isPlayer);
  EXPECT_FALSE(ObjectAt<Enemy>(kFoe)->_isPlayer);

  manager_->isInGuide = true;
  // Ten more than the remaining health would kill, yet the guide flag holds the hero at 1. With
  // the flag off, 5 damage against that 1 ends at 0, not -4.
  hero->Hurt(hero->Hp() + 10, 1, 0);
  EXPECT_EQ(hero->Hp(), 1);
  manager_->isInGuide = false;
  hero->Hurt(5, 1, 0);
  EXPECT_EQ(hero->Hp(), 0);
}

}  // namespace
