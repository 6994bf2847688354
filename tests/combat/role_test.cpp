// The actor's hit points: writes are kept between 0 and the maximum, and a hit never takes the
// hero below 1 while the tutorial runs, nor anyone below 0 otherwise.
#include "combat/role.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform_recorder.hpp"
#include "level/manager/level_manager.hpp"
#include "tests/combat/actor_test_world.hpp"

namespace {

using actor_test::ActorWorld;

struct HpWrite {
  int maxHp;
  int written;
  int stored;
};

class RoleHpWrite : public ::testing::TestWithParam<HpWrite> {};

TEST_P(RoleHpWrite, StaysBetweenZeroAndTheMaximum) {
  Role role;
  role.SetMaxHp(GetParam().maxHp);
  role.SetHp(GetParam().written);
  EXPECT_EQ(role.Hp(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleHpWrite,
                         ::testing::Values(HpWrite{500, 600, 500}, HpWrite{500, 500, 500}, HpWrite{500, 499, 499},
                                           HpWrite{500, -5, 0}, HpWrite{500, 0, 0}, HpWrite{80, 120, 80}));

struct HurtCase {
  std::string name;
  bool hero;
  bool inGuide;
  int hp;
  int damage;
  int after;
};

class RoleHurt : public ::testing::TestWithParam<HurtCase> {};

TEST_P(RoleHurt, TakesTheDamageWithItsFloorAndVibratesHeavily) {
  const HurtCase& c = GetParam();
  ActorWorld w(c.hero);
  w.driver.Frames(1);
  LevelManager* manager = LevelManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->isInGuide = c.inGuide;
  w.role->_hp = c.hp;
  EXPECT_EQ(w.role->_isPlayer, c.hero);

  auto& platform = w.world().Get<engine::PlatformRecorder>();
  const size_t before = platform.calls().size();
  w.role->Hurt(c.damage, 1, 0);

  EXPECT_EQ(w.role->Hp(), c.after);
  ASSERT_EQ(platform.calls().size(), before + 1) << "one vibration per hit, even of 0";
  EXPECT_EQ(platform.calls().back().name, "TapticImpact");
  EXPECT_EQ(platform.calls().back().args, std::vector<std::string>{"Heavy"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoleHurt,
    ::testing::Values(HurtCase{"HeroOutsideTheTutorialDropsToZero", true, false, 100, 150, 0},
                      HurtCase{"HeroInTheTutorialKeepsOne", true, true, 100, 150, 1},
                      HurtCase{"HeroInTheTutorialExactKillKeepsOne", true, true, 100, 100, 1},
                      HurtCase{"HeroInTheTutorialTakesASmallHit", true, true, 100, 30, 70},
                      HurtCase{"HeroOutsideTheTutorialExactKill", true, false, 100, 100, 0},
                      HurtCase{"EnemyDuringTheTutorialStillDropsToZero", false, true, 100, 150, 0},
                      HurtCase{"EnemyTakesAHit", false, false, 100, 40, 60},
                      HurtCase{"DamageZeroChangesNothing", false, false, 100, 0, 100}),
    [](const ::testing::TestParamInfo<HurtCase>& p) { return p.param.name; });

}  // namespace
