// The start-up content as built: the scenes and the overlay hold what the code looks for, and
// every clip of the sound table plays something.
#include <gtest/gtest.h>

#include "data/config/sound_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_library.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "framework/ui/loading_panel.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

// Every label below `root` fits its rectangle on one line (the titles are short).
void ExpectLabelsFit(engine::GameObject* root) {
  // Passing `true` takes a wider search than the default call would. An ASSERT in this helper
  // leaves only the helper: the remaining labels go unchecked, while the calling test carries on
  // and is still marked as failed.
  for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
    auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
    ASSERT_NE(rect, nullptr);
    SCOPED_TRACE(text->text);
    // Checked apart from the sizes, since a label without text could meet both upper bounds below
    // and go unnoticed.
    EXPECT_FALSE(text->text.empty());
    EXPECT_LE(text->preferredWidth(), rect->width());
    EXPECT_LE(text->preferredHeight(), rect->height());
  }
}

TEST(StartupContent, TheScenesOfPlayHaveTheirCanvasOverlayAndCamera) {
  for (const char* name : {"HomeScene", "LevelScene"}) {
    SCOPED_TRACE(name);
    // A new world for each name, so the second scene cannot pass on objects that the first one
    // left behind.
    app_test::AppWorld a;
    engine::LogCapture& log = a.log;
    a.StartWithoutScene();  // the sound keys the scenes' music is played by
    log.Clear();
    ASSERT_TRUE(a.world().Get<engine::SceneManager>().LoadScene(name));
    a.driver.Frames(1);
    // Whatever is logged by the load and its first frame fails the test, at any level. ADD_FAILURE
    // does not stop the test, so all the lines are reported together.
    for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << line.text;

    engine::GameObject* canvas = a.driver.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Canvas* c = canvas->GetComponent<engine::Canvas>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->referenceResolution.x, 720);
    EXPECT_FLOAT_EQ(c->referenceResolution.y, 1280);

    engine::Transform* cut = canvas->transform()->Find("CutScreen");
    ASSERT_NE(cut, nullptr);
    EXPECT_NE(cut->gameObject()->GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(cut->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FALSE(cut->gameObject()->activeSelf()) << "off until a transition needs it: it would take every press";
    // Sibling indexes start at 0, so with four children the last one has index 3.
    EXPECT_EQ(cut->GetSiblingIndex(), static_cast<int>(canvas->transform()->childCount()) - 1)
        << "drawn over the rest of the canvas";

    engine::Camera* camera = engine::Camera::main(a.world());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->tag(), "MainCamera");
    EXPECT_NE(camera->gameObject()->GetComponent<engine::CameraBrain>(), nullptr);
    EXPECT_NE(a.world().activeSceneName(), "Boot");
    ExpectLabelsFit(canvas);
  }
}

TEST(StartupContent, TheBootSceneHoldsOnlyTheApplicationObject) {
  app_test::AppWorld a;
  a.world().prefs().SetInt("curGuideState", 12);
  GameApplication::StartupScene() = "";
  // Read through the template library and not loaded by the scene manager: the checks below look
  // at the described children and the type names of their components.
  auto scene = a.world().Get<engine::TemplateLibrary>().LoadScene("Scenes/Boot");
  ASSERT_NE(scene, nullptr);
  // The two size assertions also guard the `[0]` lookups that follow them.
  ASSERT_EQ(scene->children.size(), 1u);
  ASSERT_EQ(scene->children[0].components.size(), 1u);
  EXPECT_EQ(scene->children[0].components[0].type, "GameApplication");
}

TEST(StartupContent, TheLoadingOverlayHasItsOutState) {
  app_test::AppWorld a;
  a.StartWithoutScene();
  a.log.Clear();
  a.world().Get<engine::SceneManager>().LoadScene("HomeScene");
  a.driver.Frames(1);
  // The panel hangs below the canvas of HomeScene, so the scene has to be loaded first. The path
  // used for the title further down starts at that canvas as well.
  LoadingPanel* panel = PanelManager::Create<LoadingPanel>(LoadingPanel::kPath, a.driver.Find("Canvas")->transform());
  ASSERT_NE(panel, nullptr);
  engine::Animator* animator = panel->mAnimator.get();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->HasState("loading_out"));
  // The constant and the length of the clip are kept in two places; changing one without the other
  // fails here.
  EXPECT_FLOAT_EQ(animator->GetClipLength("loading_out"), LoadingPanel::kOutSeconds);
  EXPECT_EQ(a.driver.Text("Canvas/loading/Frame/Title"), "格刃之塔");
  a.driver.Frames(1);
  ExpectLabelsFit(panel->gameObject());
  for (const engine::LogLine& line : a.log.lines()) ADD_FAILURE() << line.text;
}

TEST(StartupContent, EveryClipOfTheSoundTablePlaysSomething) {
  app_test::AppWorld a;
  auto& clips = a.world().Get<engine::AudioLibrary>();
  int count = 0;
  for (const SoundTemplate& row : SoundTemplate::Dic()) {
    SCOPED_TRACE(row.ClipPath);
    engine::AudioClipRef clip = clips.Load(row.ClipPath);
    ASSERT_NE(clip, nullptr);
    // `rfind` with position 0 can match only at the start, which makes this a prefix test:
    // "Audio/BGM/homeBgm" counts as music, "Audio/UI/click" does not.
    const bool music = row.ClipPath.rfind("Audio/BGM/", 0) == 0;
    // Two bands of length: a clip of 3 s is right for music but too long for an effect, and one of
    // 0.3 s is the reverse.
    EXPECT_GE(clip->length, music ? 2.0f : 0.1f);
    EXPECT_LE(clip->length, music ? 4.0f : 0.5f);
    ++count;
  }
  // An empty table would pass the loop without a single check, so at least 51 rows must have been
  // visited.
  EXPECT_GT(count, 50);
}

}  // namespace
