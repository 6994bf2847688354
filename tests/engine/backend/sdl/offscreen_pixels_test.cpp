// Pixels made at run time (an animation's frames) are drawn in their image the right way up,
// and the next frame's pixels replace them.
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

using nlohmann::json;

// 8 x 8 pixels, rows from the top: the upper half `top`, the lower half `bottom`.
SpritePtr TwoHalves(Rgb top, Rgb bottom) {
  constexpr int kSide = 8;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const Rgb c = y < kSide / 2 ? top : bottom;
      rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {kSide, kSide};
  sprite->pixelsWidth = kSide;
  sprite->pixelsHeight = kSide;
  sprite->pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
  return sprite;
}

class OffscreenPixels : public OffscreenFixture {};

TEST_F(OffscreenPixels, RunTimePixelsAreDrawnUprightAndReplacedFrameByFrame) {
  GameObject* canvas = Build(
      {{"name", "Canvas"}, {"rect", json::object()}, {"components", json::array({{{"type", "Canvas"}}})},
       {"children", json::array({{{"name", "Gif"},
                                  {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"anchoredPosition", {360, 640}},
                                            {"sizeDelta", {400, 400}}}},
                                  {"components", json::array({{{"type", "Image"}, {"color", "#ffffff"}}})}}})}});
  Image* image = canvas->transform()->FindDeep("Gif")->gameObject()->GetComponent<Image>();
  const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
  image->SetSprite(TwoHalves(red, blue));
  RgbImage first = Picture("pixels_first");
  EXPECT_EQ(first.AtScreen({360, 760}), red) << "the top row on top";
  EXPECT_EQ(first.AtScreen({360, 520}), blue);
  image->SetSprite(TwoHalves(green, green));
  RgbImage second = Picture("pixels_second");
  EXPECT_EQ(second.AtScreen({360, 760}), green);
  EXPECT_EQ(second.AtScreen({360, 520}), green);
}

}  // namespace
}  // namespace engine::testing
