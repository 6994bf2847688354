// The stand-alone loading scene and the title sounds.
#include "framework/scene/loading_scene.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_library.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/scene/logo.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

// Tolerances are given in frames, because a timed step can only happen on a frame: 2.5 frames are
// about 0.04 s.
constexpr double kFrame = 1.0 / 60.0;

TEST(LoadingScene, LoadsLevelSceneAfterHalfASecondAndLetsItIn0_8AfterItHeld) {
  app_test::AppWorld a;
  engine::World& world = a.world();
  // Only the loading scene is supplied inline. Other paths still go to the resources, so the
  // LevelScene that gets loaded is the real one.
  world.Get<engine::TemplateLibrary>().SetLoader([&world](std::string_view path) -> std::optional<nlohmann::json> {
    if (path == "Scenes/Loading")
      return nlohmann::json::parse(R"({"name": "Loading", "roots": [
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"name": "loading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "LoadingScene"},
                          {"type": "Animator", "controller": "Animators/loading"}]}]}]})");
    return world.resources().LoadJson(path);
  });
  ASSERT_TRUE(world.Get<engine::SceneManager>().LoadScene("Loading"));
  a.driver.Frames(1);
  // The clock is read after the first frame, once the scene's components are there, so the 0.5 s
  // are counted from about their start.
  const double start = world.time().realtimeSinceStartup;
  LoadingScene* scene = world.FindObjectOfType<LoadingScene>();
  ASSERT_NE(scene, nullptr);

  a.driver.AdvanceReal(0.45f);
  EXPECT_FALSE(world.Get<engine::SceneManager>().switchPending()) << "nothing is loading before 0.5 s";
  ASSERT_TRUE(a.driver.RunUntil([&] { return scene->_preloadLevelSceneDone; }));
  const double heldAt = world.time().realtimeSinceStartup;
  EXPECT_GT(heldAt - start, 0.5);
  // Six frames, or 0.1 s, are allowed for the load to reach its held state after the half second.
  EXPECT_LT(heldAt - start, 0.5 + 6 * kFrame);
  // The leaving animation must already be running when the load is held, since the remaining 0.8 s
  // belong to it.
  EXPECT_TRUE(a.driver.animator().HasEntered("loading", "loading_out"));
  ASSERT_TRUE(a.driver.RunUntil([&] { return world.activeSceneName() == "LevelScene"; }));
  EXPECT_NEAR(world.time().realtimeSinceStartup - heldAt, 0.8, 2.5 * kFrame);
}

TEST(Logo, TheTitleEventPlaysLogo0FollowedByTheIndex) {
  app_test::AppWorld a;
  a.StartWithoutScene();
  engine::GameObject* title = a.world().CreateGameObject("Title");
  title->AddComponent<Logo>();
  // Start-up lines are dropped so that the count below sees only the title's own messages.
  a.log.Clear();
  title->SendMessage("OnPlayTitleSound", 2);
  EXPECT_NE(SampleSound2D::EffectId("logo02"), 0);
  a.driver.Frames(1);
  EXPECT_EQ(a.driver.audio().Count("Audio/UI/logo02"), 1);

  // The index is appended as text and not padded to two digits: 2 gives "logo02", but 10 gives
  // "logo010". That key is not in the sound table, so the call logs a line.
  title->GetComponent<Logo>()->OnPlayTitleSound(10);
  EXPECT_EQ(a.log.Count("确认音效配置表！key不存在logo010"), 1) << "the key \"logo0\" + \"10\"";
}

}  // namespace
