// A backdrop renderer fills the screen behind the world with the vertical gradient of its
// own colour properties, at the heights its float properties give.
#include <gtest/gtest.h>

#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/renderer.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

class OffscreenBackdrop : public OffscreenFixture {
 protected:
  OffscreenBackdrop() : OffscreenFixture(FontSettings::FromEnvironment(), 100, 200) {
    // The style names the properties the renderer reads: colours from _Top and _Bot, heights from
    // _TopAt and _BotAt. The property blocks in the tests must use the same names.
    renderer.SetWorldStyles(WorldStyleTable::FromJson(nlohmann::json::parse(R"({"styles": [
        {"match": ["backdrop"], "kind": "backdrop", "gradient": ["_Top", "_Bot"], "stops": ["_TopAt", "_BotAt"]}]})")));
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    backdrop = cam->AddComponent<Renderer>();
    backdrop->model = "Backdrop";
  }
  // AtScreen counts y from the bottom and the cases count from the top, so 10 becomes 190 on this
  // 200-high screen. x is the middle column.
  Rgb At(float yFromTop, const RgbImage& image) const { return image.AtScreen({50, 200 - yFromTop}); }

  Renderer* backdrop = nullptr;
};

TEST_F(OffscreenBackdrop, TheGradientRunsBetweenItsStopsAndHoldsItsEndsBeyond) {
  MaterialPropertyBlock block;
  block.SetColor("_Top", {1, 0, 0, 1});
  block.SetColor("_Bot", {0, 0, 1, 1});
  block.SetFloat("_TopAt", 0.25f);
  block.SetFloat("_BotAt", 0.75f);
  backdrop->SetPropertyBlock(block);
  const RgbImage image = Picture("backdrop_gradient");
  // The stops lie at 50 and 150 from the top. 10 is above the first and keeps pure red, 190 is
  // below the second and keeps pure blue, and 100 is halfway: (100 - 50) / 100 = 0.5.
  const struct {
    float y;
    Rgb colour;
  } cases[] = {{10, {255, 0, 0}}, {100, {128, 0, 127}}, {190, {0, 0, 255}}};
  for (const auto& c : cases) {
    const Rgb seen = At(c.y, image);
    EXPECT_LE(ColourDistance(seen, c.colour), 8)
        << c.y << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  }

  // Only the top colour is replaced; the block still holds the other colour and both stops.
  block.SetColor("_Top", {0, 1, 0, 1});  // a fade shows on the next picture
  backdrop->SetPropertyBlock(block);
  EXPECT_LE(ColourDistance(At(10, Picture("backdrop_faded")), {0, 255, 0}), 8);
}

TEST_F(OffscreenBackdrop, AnInvisibleBackdropLeavesTheCamerasBackground) {
  backdrop->visible = false;
  // No tolerance is needed, as a flat background involves no blending.
  EXPECT_EQ(ColourDistance(At(100, Picture("backdrop_hidden")), {0, 0, 0}), 0);
}

TEST_F(OffscreenBackdrop, EveryPictureRepaintsEveryPixelWhetherTheBackdropIsOpaqueOrNot) {
  // A white picture first, so whatever a later one fails to paint shows.
  Camera* camera = world.Find("Main Camera")->GetComponent<Camera>();
  camera->backgroundColor = Color::white();
  backdrop->visible = false;
  const Rect whole{0, 0, 100, 200};
  EXPECT_EQ(CountUnlike(Picture("backdrop_before"), whole, {255, 255, 255}, 0), 0);
  backdrop->visible = true;
  // Blue, so that it shows through a half-transparent red: half of each gives 128, 0, 127. An
  // opaque backdrop must hide it completely.
  camera->backgroundColor = {0, 0, 1, 1};
  const struct {
    float alpha;
    Rgb everywhere;
  } cases[] = {{1, {255, 0, 0}}, {0.5f, {128, 0, 127}}};  // over nothing, or over the blue background
  for (const auto& c : cases) {
    // A new block without stops. Both ends have the same colour, so the heights make no difference
    // and one expected colour covers the whole picture.
    MaterialPropertyBlock block;
    block.SetColor("_Top", {1, 0, 0, c.alpha});
    block.SetColor("_Bot", {1, 0, 0, c.alpha});
    backdrop->SetPropertyBlock(block);
    EXPECT_EQ(CountUnlike(Picture("backdrop_repainted"), whole, c.everywhere, 3), 0) << "alpha " << c.alpha;
  }
}

}  // namespace
}  // namespace engine::testing
