// Fonts: a missing font is one log line and boxes instead of glyphs, never a crash; the font
// paths come from settings.
#include "engine/backend/sdl/text_painter.hpp"

#include <gtest/gtest.h>

#include "engine/backend/sdl/font_settings.hpp"
#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/backend/sdl/offscreen_fixture.hpp"

namespace engine::testing {
namespace {

// The lookup is passed in as a function, so the test feeds made-up values and the process
// environment plays no part.
TEST(FontSettings, EnvironmentReplacesThePaths) {
  auto env = [](const char* name) -> std::optional<std::string> {
    if (std::string(name) == "GRIDBLADE_FONT") return "/fonts/text.ttf";
    // Set but empty, which differs from the nullopt below: the expectation is that both leave the
    // default path in place.
    if (std::string(name) == "GRIDBLADE_EMOJI_FONT") return "";
    return std::nullopt;
  };
  FontSettings s = FontSettings::FromEnvironment(env);
  EXPECT_EQ(s.textFont, "/fonts/text.ttf");
  EXPECT_EQ(s.emojiFont, FontSettings::kDefaultEmojiFont) << "an empty setting keeps the default";
}

// Both paths lead nowhere, so the text font and the emoji font each fail on their own and each owe
// one log line.
FontSettings NoFonts() {
  FontSettings none;
  none.textFont = "/nonexistent/text.ttf";
  none.emojiFont = "/nonexistent/emoji.ttf";
  return none;
}

class MissingFonts : public OffscreenFixture {
 protected:
  // The fixture takes its fonts at construction, before any test body runs.
  MissingFonts() : OffscreenFixture(NoFonts()) {}
};

TEST_F(MissingFonts, TextIsDrawnAsBoxesAndTheLogSaysSoOnce) {
  LogCapture capture(world.log());
  GameObject* canvas = world.CreateGameObject<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* label = world.CreateGameObject<RectTransform>("Label", canvas->transform());
  auto* rt = static_cast<RectTransform*>(label->transform());
  rt->anchorMin = rt->anchorMax = {0, 0};
  // With a size of 600 by 100 centred on (360, 640), the label spans x 60 to 660 and y 590 to 690,
  // which is the region examined for ink below.
  rt->anchoredPosition = {360, 640};
  rt->sizeDelta = {600, 100};
  Text* text = label->AddComponent<Text>();
  text->text = "勇者 💎 ok";
  text->fontSize = 60;
  text->color = Color::white();
  text->alignment = TextAnchor::MiddleCenter;

  RgbImage first = Picture("missing_fonts");
  RgbImage second = Picture("missing_fonts_again");
  int ink = CountUnlike(first, {60, 590, 600, 100}, {0, 0, 0}, 0);
  EXPECT_GT(ink, 100) << "boxes where the glyphs would be";
  // The same scene drawn twice must give the same bytes, so the boxes may not depend on which
  // frame first met the missing font.
  EXPECT_EQ(first.rgb, second.rgb);
  int fontLines = 0;
  // Filtering by the made-up directory keeps unrelated log lines out of the count.
  for (const LogLine& l : capture.lines())
    if (l.text.find("/nonexistent/") != std::string::npos) ++fontLines;
  EXPECT_EQ(fontLines, 2) << "one line for each missing font, over two frames";
  EXPECT_FALSE(renderer.frameRenderer()->text().hasTextFont());
}

}  // namespace
}  // namespace engine::testing
