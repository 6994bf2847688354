// The game booted headless exactly as the program boots it: BootGame on a fresh world.
//
// The creation step switches the game's log channel off first, so in the real game the line
// "Application Awake done" goes nowhere. The test keeps the channel on through the world's
// AppEnvironment (switchGameLogOff = false) to see it; the second test boots with the real
// setting and sees the channel off.
#include "app/boot/boot_game.hpp"

#include <gtest/gtest.h>

#include "data/records/record_util.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"

namespace {

TEST(BootGame, AFreshStoreBootsIntoTheTutorialsLevelScene) {
  engine::testing::Driver d;
  d.world().Get<AppEnvironment>().switchGameLogOff = false;
  engine::LogCapture log(d.world().log());
  ASSERT_TRUE(BootGame(d.world()));
  ASSERT_TRUE(d.RunUntil([&] { return d.world().activeSceneName() == "LevelScene"; }, 1.0f));

  EXPECT_EQ(log.Count("Application Awake done"), 1);
  for (const engine::LogLine& line : log.lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  GameApplication* app = GameApplication::Instance();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(d.Find("__qjapplication__"), app->gameObject());
  EXPECT_EQ(d.world().FindObjectsOfType<GameApplication>().size(), 1u);
  EXPECT_NE(RecordUtil::levelData(), nullptr) << "a new player's records were loaded";
  EXPECT_EQ(d.platform().Count("AnalyticsCustom"), 1);
  ASSERT_NE(d.Find("Canvas"), nullptr);
  EXPECT_NE(d.Find("Canvas")->transform()->Find("CutScreen"), nullptr);
  EXPECT_EQ(d.world().time().targetFrameRate, 45);

  d.Frames(30);
  EXPECT_EQ(d.world().activeSceneName(), "LevelScene") << "the boot scene is never loaded again";
  EXPECT_EQ(d.world().FindObjectsOfType<GameApplication>().size(), 1u);
}

TEST(BootGame, TheRealSettingSwitchesTheGameLogOff) {
  engine::testing::Driver d;
  engine::LogCapture log(d.world().log());
  ASSERT_TRUE(BootGame(d.world()));
  ASSERT_TRUE(d.RunUntil([&] { return d.world().activeSceneName() == "LevelScene"; }, 1.0f));
  EXPECT_FALSE(d.world().log().enabled());
  EXPECT_EQ(log.Count("Application Awake done"), 0);
}

TEST(BootGame, AFinishedTutorialBootsIntoTheHomeScene) {
  engine::testing::Driver d;
  d.world().prefs().SetInt("curGuideState", 12);
  ASSERT_TRUE(BootGame(d.world()));
  ASSERT_TRUE(d.RunUntil([&] { return d.world().activeSceneName() == "HomeScene"; }, 1.0f));
  // Start-up leaves the records to the home scene, which reads them as it comes in.
  ASSERT_NE(RecordUtil::playerData(), nullptr);
  EXPECT_EQ(RecordUtil::playerData()->level, 1);
}

TEST(BootGame, WithoutABootSceneItSaysSo) {
  engine::testing::Driver d;
  d.world().Get<engine::TemplateLibrary>().SetLoader([](std::string_view) { return std::optional<nlohmann::json>(); });
  engine::LogCapture log(d.world().log());
  EXPECT_FALSE(BootGame(d.world()));
  EXPECT_TRUE(log.Contains("no scene 'Boot'"));
}

}  // namespace
