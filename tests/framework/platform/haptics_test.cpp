/*
 * Checks that TapticImpact puts one call with the name of the strength into the platform recorder,
 * and none while "is_vibrate_on" is 0. This is tried in a bare world and in one with a running
 * application. The first test builds a new world for each row, while the second moves one world
 * through several states, so its counts add up.
 */
#include "framework/platform/haptics.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

TEST(TapticImpact, RecordsTheStrengthUnlessVibrationIsOff) {
  struct Case {
    std::optional<int> preference;  // "is_vibrate_on"; absent reads as on
    TapticImpactType strength;
    int recorded;
    const char* arg;
  };
  const Case cases[] = {
      {std::nullopt, TapticImpactType::Light, 1, "Light"},
      {1, TapticImpactType::Medium, 1, "Medium"},
      {1, TapticImpactType::Heavy, 1, "Heavy"},
      {0, TapticImpactType::Heavy, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TapticImpactTypeName(c.strength));
    engine::World world;
    // The key is left unset for the first row, which is what tests the default.
    if (c.preference) world.prefs().SetInt("is_vibrate_on", *c.preference);
    TapticImpact(world, c.strength);
    const engine::PlatformRecorder& recorder = world.Get<engine::PlatformRecorder>();
    EXPECT_EQ(recorder.Count("TapticImpact"), c.recorded);
    if (c.recorded) {
      EXPECT_THAT(recorder.Last("TapticImpact")->args, ::testing::ElementsAre(c.arg));
    }
  }
}

TEST(TapticImpact, GoesThroughThePlatformFacadeWhenThereIsOne) {
  app_test::AppWorld a;
  GameApplication* app = a.StartWithoutScene();
  ASSERT_EQ(QJApplication::Current(a.world()), app);
  engine::PlatformRecorder& recorder = a.driver.platform();
  // Starting the application may already have recorded calls, so the counts below begin at zero.
  recorder.Clear();
  TapticImpact(a.world(), TapticImpactType::Medium);
  ASSERT_EQ(recorder.Count("TapticImpact"), 1) << "recorded once, by the facade";
  EXPECT_THAT(recorder.Last("TapticImpact")->args, ::testing::ElementsAre("Medium"));

  a.world().prefs().SetInt("is_vibrate_on", 0);
  TapticImpact(a.world(), TapticImpactType::Heavy);
  EXPECT_EQ(recorder.Count("TapticImpact"), 1);

  a.world().prefs().SetInt("is_vibrate_on", 1);
  a.world().Destroy(app->gameObject());
  // The frame lets the destruction take effect; after it Current() is null and the call takes the
  // route without the application.
  a.driver.Frames(1);
  EXPECT_EQ(QJApplication::Current(a.world()), nullptr);
  TapticImpact(a.world(), TapticImpactType::Light);
  EXPECT_EQ(recorder.Count("TapticImpact"), 2) << "without the facade the call is still recorded";
}

}  // namespace
