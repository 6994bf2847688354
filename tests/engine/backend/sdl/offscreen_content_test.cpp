// Drawing what the content holds: sprite textures loaded from PNG files below the content
// root, and the demonstration scene the program boots.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

using nlohmann::json;

// A world whose content root is a scratch folder the test fills.
class ContentWorld : public ::testing::Test {
 protected:
  // All three roots lie below one scratch folder, so a test sees just the content it wrote itself.
  ContentWorld()
      : world(Services::ForTests(Paths{dir.path() / "content", dir.path() / "streaming", dir.path() / "data"}),
              std::make_unique<ManualClock>()),
        renderer(world.log()) {
    world.Get<Screen>().SetSize(720, 1280);
  }
  void WriteText(const std::string& relative, const std::string& text) {
    std::filesystem::path file = dir.path() / "content" / relative;
    // ofstream does not create folders, so the parents of a nested name such as
    // resources/UI/Art.json have to exist first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  GameObject* ImageAt(const char* sprite, Vec2 centre, Vec2 size, GameObject* canvas) {
    GameObject* o = world.CreateGameObject<RectTransform>(sprite, canvas->transform());
    auto* rt = static_cast<RectTransform*>(o->transform());
    // Both anchors sit on the canvas's lower-left corner, which makes sizeDelta the full size and
    // centre a plain offset from that corner.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    // The id is the sheet's path below resources plus the entry's name: UI/Art/whole is "whole" in
    // resources/UI/Art.json. Write the sheet before calling this.
    o->AddComponent<Image>()->SetSprite(world.Get<SpriteLibrary>().GetSprite(sprite));
    return o;
  }

  // Declaration order matters: world's paths come from dir and renderer takes world's log.
  // Destruction runs backwards, so the folder outlives both.
  TempDirectory dir{"offscreen_content"};
  World world;
  OffscreenRenderer renderer;
};

TEST_F(ContentWorld, SpriteTexturesComeFromPngFilesAndFallBackToTheirPlaceholder) {
  // A 4 x 2 texture: the left half red, the right half blue.
  RgbImage tex;
  tex.width = 4;
  tex.height = 2;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      bool left = x < 2;
      // Three bytes a pixel, row by row: each row is 255,0,0 twice, then 0,0,255 twice, 24 bytes
      // in all.
      tex.rgb.insert(tex.rgb.end(), {static_cast<std::uint8_t>(left ? 255 : 0), 0, static_cast<std::uint8_t>(left ? 0 : 255)});
    }
  ASSERT_TRUE(SaveRgbPng(tex, dir.path() / "content" / "art" / "ui" / "halves.png", world.log()));
  WriteText("resources/UI/Art.json", R"({"sprites": {
      "whole": {"texture": "art/ui/halves.png"},
      "right": {"texture": "art/ui/halves.png", "rect": [2, 0, 2, 2]},
      "lost": {"texture": "art/ui/nowhere.png", "placeholder": {"shape": "rect", "color": "#00ff00"}}}})");
  GameObject* canvas = world.CreateGameObject<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  // Spans x 100 to 300, so the colours meet at x = 200 and the samples at 130 and 270 fall on
  // either side.
  ImageAt("UI/Art/whole", {200, 900}, {200, 100}, canvas);
  ImageAt("UI/Art/right", {520, 900}, {200, 100}, canvas);
  ImageAt("UI/Art/lost", {360, 500}, {200, 100}, canvas);
  LogCapture capture(world.log());
  world.Frame();
  RgbImage image = renderer.RenderToPixels(world);
  // Drawn again just to give the missing texture a second chance to log; the pixels are not
  // needed.
  renderer.RenderToPixels(world);

  EXPECT_EQ(image.AtScreen({130, 900}).r, 255) << "the texture's left half";
  EXPECT_EQ(image.AtScreen({270, 900}).b, 255) << "its right half";
  // This image spans x 420 to 620. If its rect were ignored, x = 450 would show the texture's red
  // half.
  EXPECT_EQ(image.AtScreen({450, 900}).b, 255) << "a region of the right half only";
  EXPECT_EQ(image.AtScreen({590, 900}).b, 255);
  EXPECT_EQ(image.AtScreen({360, 500}), (Rgb{0, 255, 0})) << "no file: the placeholder";
  EXPECT_EQ(capture.Count("texture art/ui/nowhere.png not found; drawing the sprite's placeholder"), 1)
      << "once, however many frames";
}

TEST(DemoScene, BootsAndDrawsTheWorldAndTheInterface) {
  TempDirectory data("demo_scene");
  Paths paths{std::filesystem::path(GRIDBLADE_SOURCE_DIR) / "content", data.path() / "streaming", data.path() / "data"};
  World world(Services::ForTests(paths), std::make_unique<ManualClock>());
  world.Get<Screen>().SetSize(720, 1280);
  // Opened before the scene loads, so that messages from loading, the 30 frames and the drawing
  // are all collected. A captured line fails the test below.
  LogCapture capture(world.log());
  ASSERT_TRUE(world.Get<SceneManager>().LoadScene("Demo"));
  world.RunFrames(30);
  OffscreenRenderer renderer(world.log());
  RgbImage image = renderer.RenderToPixels(world);
  // ADD_FAILURE does not stop the test, so one run lists all the captured lines.
  for (const LogLine& line : capture.lines()) ADD_FAILURE() << "logged: " << line.text;
  ASSERT_FALSE(image.empty());
  const SdlFrameRenderer& frame = *renderer.frameRenderer();
  EXPECT_TRUE(frame.worldList().hasCamera);
  // A lower bound rather than an exact count, so small edits to the scene do not break the test.
  EXPECT_GT(frame.worldList().items.size(), 100u) << "tiles, figures, sparkles and the path line";
  EXPECT_GT(frame.uiList().size(), 20u);
  if (const char* dir = std::getenv("GRIDBLADE_PICTURES_DIR"); dir && *dir)
    SaveRgbPng(image, std::filesystem::path(dir) / "demo_scene.png", world.log());
}

}  // namespace
}  // namespace engine::testing
