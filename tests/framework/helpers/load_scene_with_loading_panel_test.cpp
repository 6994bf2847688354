// Moving between scenes behind the loading overlay, one run at a time.
#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/loading_panel.hpp"

namespace {

// Serves as the unit of tolerance: 1.5 * kFrame is 0.025 s, so a wait of one second passes between
// 0.975 and 1.025 s.
constexpr double kFrame = 1.0 / 60.0;

// Adds nothing to Component. It exists so that a routine has an owner that can be created, and
// destroyed, apart from everything else in the scene.
class Runner : public engine::Component {};

class LoadWithPanelTest : public ::testing::Test {
 protected:
  // The order matters: the component types are registered before HomeScene is loaded, and the log
  // is cleared last, because several tests require it to be completely empty after their own
  // steps.
  LoadWithPanelTest() {
    // The scenes carry the game's own components, and the application object plays their
    // music, as in the game (it loads no scene of its own here).
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    world().Get<AppEnvironment>().switchGameLogOff = false;  // the tests read its lines
    world().prefs().SetInt("curGuideState", 12);
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    world().Get<engine::SceneManager>().LoadScene("HomeScene");
    d_.Frames(1);
    log_.Clear();
  }
  engine::World& world() { return d_.world(); }
  double real() { return world().time().realtimeSinceStartup; }
  // A component of the current scene that runs the routine.
  Runner* Start(const char* scene) {
    // Each call makes a new object, so two calls give two separate owners. The returned pointer
    // lets a test destroy the owner or start another routine on it.
    Runner* runner = world().CreateGameObject("Runner")->AddComponent<Runner>();
    runner->StartRoutine(GameHelper::LoadSceneWithLoadingPanel(scene));
    return runner;
  }
  size_t overlays() { return world().FindObjectsOfType<LoadingPanel>(true).size(); }
  bool Reach(const char* scene, float limit = 5.0f) {
    return d_.RunUntil([&] { return world().activeSceneName() == scene; }, limit);
  }

  // Declared before log_, whose initializer reads this driver's world. Destruction runs in
  // reverse, so the capture goes before the world it listens to.
  engine::testing::Driver d_;
  engine::LogCapture log_{d_.world().log()};
};

TEST_F(LoadWithPanelTest, TheSceneComesInOneSecondAfterItsLoadHeldAndTheOverlayGoesWithTheOldScene) {
  // No frame passes between this call and the three checks below, so the routine has to put up the
  // overlay and raise its running flag inside StartRoutine.
  Start("LevelScene");
  EXPECT_NE(d_.Find("Canvas/loading"), nullptr) << "the overlay is on the home scene's canvas at once";
  EXPECT_FALSE(GameHelper::preloadLevelSceneDone());
  EXPECT_TRUE(GameHelper::loadingSceneRunning());

  ASSERT_TRUE(d_.RunUntil([] { return GameHelper::preloadLevelSceneDone(); }));
  // Taken when the load reports done while HomeScene is still active. The one-second hold is
  // measured from here, not from the start of the run.
  const double heldAt = real();
  EXPECT_EQ(world().activeSceneName(), "HomeScene");
  ASSERT_TRUE(Reach("LevelScene"));
  EXPECT_NEAR(real() - heldAt, 1.0, 1.5 * kFrame);
  EXPECT_TRUE(d_.animator().HasEntered("loading", "loading_out")) << "let in as the overlay starts playing out";
  EXPECT_EQ(overlays(), 0u) << "gone with the home scene";
  EXPECT_FALSE(GameHelper::loadingSceneRunning());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(LoadWithPanelTest, ASecondRunWhileOneIsGoingIsRefused) {
  Start("LevelScene");
  d_.Frames(1);
  Start("HomeScene");
  EXPECT_EQ(log_.Count("LoadSceneWithLoadingPanel: a scene load is already running; \"HomeScene\" refused"), 1);
  EXPECT_EQ(overlays(), 1u) << "no second overlay";
  ASSERT_TRUE(Reach("LevelScene")) << "the first run goes on undisturbed";
  d_.Frames(2);

  // Drops the refusal logged above, which would otherwise fail the empty check after the next
  // start.
  log_.Clear();
  Start("HomeScene");
  EXPECT_TRUE(log_.lines().empty()) << "once the first run is over, a new one is taken";
  ASSERT_TRUE(Reach("HomeScene"));
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadWithPanelTest, TheRunLastsUntilTheNewSceneHasComeIn) {
  Runner* first = Start("LevelScene");
  ASSERT_TRUE(d_.RunUntil([] { return GameHelper::preloadLevelSceneDone(); }));
  d_.Frames(3);  // the routine has ended; the scene comes in about a second later
  ASSERT_EQ(world().activeSceneName(), "HomeScene");
  EXPECT_TRUE(GameHelper::loadingSceneRunning());

  // A second run in that second, from another object or from the first one's own.
  Start("HomeScene");
  first->StartRoutine(GameHelper::LoadSceneWithLoadingPanel("HomeScene"));
  // One line for each refused start: a fresh owner and the owner of the first run are turned away
  // alike.
  EXPECT_EQ(log_.Count("LoadSceneWithLoadingPanel: a scene load is already running; \"HomeScene\" refused"), 2);
  EXPECT_EQ(overlays(), 1u);
  EXPECT_TRUE(GameHelper::preloadLevelSceneDone()) << "the refused runs touch nothing";

  ASSERT_TRUE(Reach("LevelScene")) << "the held scene still comes in";
  EXPECT_FALSE(GameHelper::loadingSceneRunning());
  // Leaves time for a wrongly accepted HomeScene load to show itself by switching the scene back.
  d_.Frames(60);
  EXPECT_EQ(world().activeSceneName(), "LevelScene");
}

TEST_F(LoadWithPanelTest, AnUnknownSceneLogsRemovesTheOverlayAndEnds) {
  // The checks up to the running flag follow without a frame in between, so the failed load must
  // be reported and cleaned up during the start itself.
  Start("NoSuchScene");
  EXPECT_TRUE(log_.Contains("no scene 'NoSuchScene'")) << "the scene manager's refusal";
  EXPECT_EQ(log_.Count("LoadSceneWithLoadingPanel: the load of \"NoSuchScene\" ended without the scene"), 1);
  EXPECT_EQ(overlays(), 0u);
  EXPECT_FALSE(GameHelper::loadingSceneRunning());
  // Well past the one-second hold, so a switch that was merely delayed would be seen here.
  d_.Frames(120);
  EXPECT_EQ(world().activeSceneName(), "HomeScene");

  Start("LevelScene");
  EXPECT_TRUE(Reach("LevelScene")) << "a later run works";
}

TEST_F(LoadWithPanelTest, ALoadReplacedByAnotherSceneLoadEndsTheRun) {
  Start("LevelScene");
  d_.Frames(1);
  // The replacing scene has the name of the one already active, so the name could not reveal the
  // change. The logged line and the cleared flag show that the run noticed it.
  world().Get<engine::SceneManager>().LoadScene("HomeScene");  // someone else switches first
  d_.Frames(3);
  EXPECT_EQ(log_.Count("LoadSceneWithLoadingPanel: the load of \"LevelScene\" ended without the scene"), 1);
  EXPECT_FALSE(GameHelper::loadingSceneRunning());
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(LoadWithPanelTest, ARunWhoseOwnerIsDestroyedStopsAndFreesTheNextOne) {
  Runner* runner = Start("LevelScene");
  d_.Frames(1);
  // The routine goes with its owner and never reaches its own end, yet the running flag must drop,
  // or each later run would be refused.
  world().Destroy(runner->gameObject());
  d_.Frames(2);
  EXPECT_FALSE(GameHelper::loadingSceneRunning());
  // Its overlay, never told to leave, stays; the new run brings its own.
  log_.Clear();
  Start("LevelScene");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_TRUE(Reach("LevelScene"));
}

}  // namespace
