// The interface drawn offscreen: what a player would see of a panel, a radial fill, a Chinese
// label and a hidden child, read back as pixels.
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/backend/sdl/text_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

using nlohmann::json;

// Canvas units are screen pixels here (720 x 1280 against a 720 x 1280 reference).
// Boxes are placed by their centre from the lower-left corner of their parent.
json Box(const char* name, Vec2 centre, Vec2 size, json components, json children = json::array()) {
  return {{"name", name},
          {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"anchoredPosition", {centre.x, centre.y}},
                    {"sizeDelta", {size.x, size.y}}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

json Fixture() {
  json hidden = Box("Hidden", {100, 100}, {120, 120}, json::array({{{"type", "Image"}, {"color", "#00ff00"}}}));
  hidden["active"] = false;
  json title = Box("Title", {300, 320}, {560, 80},
                   json::array({{{"type", "Text"}, {"text", "勇者之剑 Lv.3"}, {"fontSize", 48}, {"color", "#ffffff"},
                                 {"alignment", "MiddleCenter"}}}));
  json panel = Box("Panel", {360, 900}, {600, 400}, json::array({{{"type", "Image"}, {"color", "#3366cc"}}}),
                   json::array({title, hidden}));
  json cooldown = Box("Cooldown", {360, 350}, {300, 300},
                      json::array({{{"type", "Image"},
                                    {"color", "#e03030"},
                                    {"imageType", "Filled"},
                                    {"fillMethod", "Radial360"},
                                    {"fillOrigin", 0},
                                    {"fillAmount", 0.25}}}));
  return {{"name", "Canvas"}, {"rect", json::object()}, {"components", json::array({{{"type", "Canvas"}}})},
          {"children", json::array({panel, cooldown})}};
}

class OffscreenUi : public OffscreenFixture {};

TEST_F(OffscreenUi, PanelFillTextAndHiddenChild) {
  Build(Fixture());
  RgbImage image = Picture("ui_fixture");
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 1280);
  const Rgb blue{0x33, 0x66, 0xcc}, red{0xe0, 0x30, 0x30}, green{0, 255, 0};

  // The panel's colour at its centre, and well inside its corners.
  EXPECT_EQ(image.AtScreen({360, 900}), blue);
  EXPECT_EQ(image.AtScreen({80, 720}), blue);
  EXPECT_EQ(image.AtScreen({640, 1080}), blue);

  // The hidden child (at panel (100, 100): screen (160, 800)) leaves no pixel anywhere.
  EXPECT_EQ(CountLike(image, {0, 0, 720, 1280}, green, 60), 0);
  EXPECT_EQ(image.AtScreen({160, 800}), blue);

  // A quarter pie from the bottom, clockwise: the lower-left quarter of the square.
  EXPECT_EQ(image.AtScreen({300, 290}), red) << "inside the filled quarter";
  EXPECT_EQ(image.AtScreen({260, 250}), red);
  EXPECT_NE(image.AtScreen({420, 410}), red) << "upper-right: empty";
  EXPECT_NE(image.AtScreen({420, 290}), red) << "lower-right: empty";
  EXPECT_NE(image.AtScreen({300, 410}), red) << "upper-left: empty";

  // Glyph pixels where the title stands (panel (300, 320) -> screen (360, 1020)), none in the
  // empty band below it.
  int ink = CountUnlike(image, {100, 990, 520, 60}, blue);
  EXPECT_GT(ink, 400) << "the title's glyphs";
  EXPECT_EQ(CountUnlike(image, {100, 760, 520, 60}, blue), 0);
}

TEST_F(OffscreenUi, ChineseTextIsDrawnWithTheCjkFont) {
  // Without a CJK font every character would come out as the same box: two different
  // characters must make different pixels.
  auto label = [&](const char* name, const char* text, Vec2 centre) {
    return Box(name, centre, {200, 200},
               json::array({{{"type", "Text"}, {"text", text}, {"fontSize", 120}, {"color", "#ffffff"},
                             {"alignment", "MiddleCenter"}}}));
  };
  Build({{"name", "Canvas"}, {"rect", json::object()}, {"components", json::array({{{"type", "Canvas"}}})},
         {"children", json::array({label("A", "剑", {200, 640}), label("B", "金", {520, 640})})}});
  RgbImage image = Picture("cjk_glyphs");
  int differ = 0, inkA = 0;
  for (int y = 560; y < 720; ++y)
    for (int x = 0; x < 160; ++x) {
      Rgb a = image.AtScreen({120.0f + x, static_cast<float>(y)}), b = image.AtScreen({440.0f + x, static_cast<float>(y)});
      if (a != b) ++differ;
      if (a.r > 128) ++inkA;
    }
  EXPECT_GT(inkA, 500);
  EXPECT_GT(differ, 500);
  ASSERT_NE(renderer.frameRenderer(), nullptr);
  EXPECT_TRUE(renderer.frameRenderer()->text().hasTextFont());
}

TEST_F(OffscreenUi, PlaceholderSpritesShowTheirShapeAndGlyph) {
  world.Get<SpriteLibrary>().SetLoader([](std::string_view path) -> std::optional<json> {
    if (path != "UI/icons") return std::nullopt;
    return json::parse(R"({"sprites": {
        "gem": {"placeholder": {"shape": "diamond", "color": "#40c0ff", "glyph": "💎"}},
        "coin": {"placeholder": {"shape": "circle", "color": "#ffc000", "glyph": "金"}}}})");
  });
  Build({{"name", "Canvas"},
         {"rect", json::object()},
         {"components", json::array({{{"type", "Canvas"}}})},
         {"children", json::array({Box("Gem", {200, 640}, {240, 240}, json::array({{{"type", "Image"}, {"sprite", "UI/icons/gem"}}})),
                                   Box("Coin", {520, 640}, {240, 240}, json::array({{{"type", "Image"}, {"sprite", "UI/icons/coin"}}})),
                                   Box("Missing", {360, 300}, {200, 200}, json::array({{{"type", "Image"}, {"sprite", "UI/icons/nothing"}}}))})}});
  RgbImage image = Picture("placeholders");
  // The diamond's colour near its tips, the circle's near its rim, nothing at the square's
  // corners that a diamond or circle leaves out.
  EXPECT_EQ(image.AtScreen({200, 740}), (Rgb{0x40, 0xc0, 0xff}));
  EXPECT_EQ(image.AtScreen({520, 750}), (Rgb{0xff, 0xc0, 0x00}));
  EXPECT_NE(image.AtScreen({90, 530}), (Rgb{0x40, 0xc0, 0xff}));
  EXPECT_NE(image.AtScreen({405, 525}), (Rgb{0xff, 0xc0, 0x00}));
  // The glyphs sit on the shapes' centres: the colour there is no longer the shape's alone.
  EXPECT_GT(CountUnlike(image, {160, 600, 80, 80}, {0x40, 0xc0, 0xff}), 300) << "the emoji";
  EXPECT_GT(CountUnlike(image, {480, 600, 80, 80}, {0xff, 0xc0, 0x00}), 300) << "the character";
  // A sprite nobody could find is a magenta square.
  EXPECT_EQ(image.AtScreen({280, 220}), (Rgb{255, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
